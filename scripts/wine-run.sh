#!/usr/bin/env bash
# Runs one Windows program of the build under Wine: its own prefix under the build folder, no
# debug noise, no Mono or Gecko prompts, a virtual display when there is none, and a time limit.
# LUMAVAR_WINE_ARCH (win32 or win64, as scripts/lib/wine-arch.sh tells) picks the Wine.
set -euo pipefail

if [[ $# -lt 1 ]]; then
    echo "usage: wine-run.sh program.exe [arguments...]" >&2
    exit 2
fi

if [[ -z "${DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

script_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$script_dir/lib/wine-arch.sh"
arch=$(lumavar_wine_arch)
: "${WINEPREFIX:=$script_dir/../$(lumavar_windows_build "$arch")/wineprefix}"
export WINEPREFIX
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=$arch
# The wine and wineboot wrappers take the 32-bit loader whenever it is installed, even where the
# kernel cannot run it: the 64-bit one is called by its own name.
wine=(wine)
if [[ $arch == win64 ]]; then
    export WINELOADER=/usr/lib/wine/wine64
    wine=("$WINELOADER")
fi

# Several tests may start at once; only the first one creates the prefix.
mkdir -p "$(dirname "$WINEPREFIX")"
(
    flock 9
    if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
        timeout 300 "${wine[@]}" wineboot.exe -i >/dev/null 2>&1 || true
        timeout 60 wineserver -w || true
    fi
    # A virtual display has no window manager: Wine draws every window's frame itself, so that
    # screenshots show captions and borders.
    if ! grep -q '"Decorated"="N"' "$WINEPREFIX/user.reg" 2>/dev/null; then
        timeout 60 "${wine[@]}" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f \
            >/dev/null 2>&1 || true
        timeout 60 wineserver -w || true
    fi
    # A prefix of its own may give another screen resolution (LUMAVAR_WINE_DPI, dots per inch):
    # Wine reads it from the desktop's settings when a program starts.
    if [[ -n "${LUMAVAR_WINE_DPI:-}" ]] &&
        ! awk -v want="$(printf '"LogPixels"=dword:%08x' "$LUMAVAR_WINE_DPI")" \
            '/^\[/ { desktop = index($0, "[Control Panel\\\\Desktop]") == 1 }
             desktop && $0 == want { found = 1 } END { exit !found }' "$WINEPREFIX/user.reg"; then
        timeout 60 "${wine[@]}" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
            /d "$LUMAVAR_WINE_DPI" /f >/dev/null 2>&1 || true
        timeout 60 wineserver -w || true
    fi
) 9>"$WINEPREFIX.lock"

exec timeout --kill-after=10 "${LUMAVAR_WINE_TIMEOUT:-180}" "${wine[@]}" "$@"
