#!/usr/bin/env bash
# Shows LumavarDoc at work: builds the plug-in and the development host, then starts the host
# with the plug-in, the sample house model and the sample workbook, the plug-in's window open
# and the front door selected.
#   scripts/demo.sh [devhost options]      e.g. scripts/demo.sh --lang es
# Linux: under Wine, on the display in $DISPLAY; without one, on a virtual display, which saves
# a screenshot to build/demo-screenshot.png and quits. On a machine that cannot run 32-bit
# programs, a 64-bit build of the host and the plug-in runs in 64-bit Wine instead.
# Windows (Git Bash): natively, from a build/windows/bin made on Linux or with a MSYS2 MINGW32
# toolchain on the PATH.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
root=$PWD

case "$(uname -s)" in
    MINGW* | MSYS* | CYGWIN*) on_windows=1 ;;
    *) on_windows=0 ;;
esac

windows_build=build/windows
if [[ $on_windows -eq 0 ]]; then
    source scripts/lib/wine-arch.sh
    LUMAVAR_WINE_ARCH=$(lumavar_wine_arch)
    export LUMAVAR_WINE_ARCH
    windows_build=$(lumavar_windows_build "$LUMAVAR_WINE_ARCH")
    if [[ $LUMAVAR_WINE_ARCH == win32 ]]; then
        echo "*** the 32-bit development host and plug-in, under 32-bit Wine ***"
    else
        echo "*** this machine cannot run 32-bit programs: a 64-bit build of the development host and plug-in, under 64-bit Wine ***"
    fi
fi

build() {
    local toolchain=()
    if [[ $on_windows -eq 0 ]]; then
        scripts/install-deps.sh demo
        toolchain=(-DCMAKE_TOOLCHAIN_FILE="$(lumavar_windows_toolchain "$LUMAVAR_WINE_ARCH")")
    fi
    cmake -S . -B "$windows_build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${toolchain[@]}"
    cmake --build "$windows_build" --target devhost
}

# The host's paths: Wine sees the Linux root as drive Z:.
host_path() {
    if [[ $on_windows -eq 1 ]]; then
        cygpath -w "$1"
    else
        printf 'Z:%s' "$(realpath -m "$1" | tr / '\\')"
    fi
}

if [[ $on_windows -eq 0 ]] || command -v g++ >/dev/null 2>&1 || [[ ! -x $windows_build/bin/devhost.exe ]]; then
    build
fi

host=$windows_build/bin/devhost.exe
# The workbook is remembered for the model in the plug-in's own settings (the common
# application data folder) before the model opens, so the plug-in loads it at once.
steps=(--model "$(host_path tests/fixtures/ifc/sample-house.ifc)"
    --workbook "$(host_path samples/sample-house-documents.xlsx)"
    --click-button --select "Front door D-01")

if [[ $on_windows -eq 1 ]]; then
    exec "$host" "$@" "${steps[@]}"
fi

export WINEPREFIX="$root/$windows_build/wineprefix"
if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
    echo "preparing a Wine prefix in $WINEPREFIX (once, about a minute)"
fi
if [[ -n "${DISPLAY:-}" ]]; then
    echo "starting the development host on $DISPLAY; close its window to end"
    LUMAVAR_WINE_TIMEOUT=0 exec scripts/wine-run.sh "$root/$host" "$@" "${steps[@]}"
fi

shot="$root/build/demo-screenshot.png"
echo "no display (DISPLAY is not set): running the demo on a virtual display"
xvfb-run -a -s "-screen 0 1024x720x24" scripts/wine-run.sh \
    explorer /desktop=LumavarDevHost,1024x720 "$(host_path "$host")" --maximized "$@" \
    "${steps[@]}" --wait 500 --screenshot "$(host_path "$shot")" --exit >/dev/null 2>&1 || true
if [[ -f "$shot" ]]; then
    echo "saved what it showed to $shot"
    echo "to use the host yourself, run this command again in a desktop session (DISPLAY set)"
else
    echo "the development host did not run; see the messages above" >&2
    exit 1
fi
