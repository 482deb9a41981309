# Which Wine runs the Windows programs of the tests and the demo (sourced by the scripts).
#   win32: the shipped 32-bit build, where this machine can run 32-bit programs
#   win64: a 64-bit build of the same sources, where its kernel cannot (no 32-bit emulation)
# LUMAVAR_WINE_ARCH=win32|win64 overrides the probe.

# A kernel with its 32-bit emulation switched off may still show it on in its configuration,
# so the probe runs a tiny i386 program (exit code 42). It is written into the build folder,
# since /tmp may be mounted without exec.
lumavar_runs_i386() {
    local dir probe
    dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/build/probe"
    probe="$dir/exit42-i386"
    if [[ ! -x $probe ]]; then
        mkdir -p "$dir"
        printf '\x7f\x45\x4c\x46\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00\x01\x00\x00\x00\x54\x80\x04\x08\x34\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x34\x00\x20\x00\x01\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x80\x04\x08\x00\x80\x04\x08\x60\x00\x00\x00\x60\x00\x00\x00\x05\x00\x00\x00\x00\x10\x00\x00\xb8\x01\x00\x00\x00\xbb\x2a\x00\x00\x00\xcd\x80' \
            >"$probe.new" && chmod +x "$probe.new" && mv "$probe.new" "$probe"
    fi
    local status=0
    "$probe" 2>/dev/null || status=$?
    [[ $status -eq 42 ]]
}

lumavar_wine_arch() {
    case "${LUMAVAR_WINE_ARCH:-}" in
        win32 | win64) echo "$LUMAVAR_WINE_ARCH" ;;
        "") if lumavar_runs_i386; then echo win32; else echo win64; fi ;;
        *)
            echo "LUMAVAR_WINE_ARCH must be win32 or win64, not '$LUMAVAR_WINE_ARCH'" >&2
            return 2
            ;;
    esac
}

# The build folder and the toolchain of that Wine's programs.
lumavar_windows_build() {
    if [[ $1 == win64 ]]; then echo build/windows64; else echo build/windows; fi
}
lumavar_windows_toolchain() {
    if [[ $1 == win64 ]]; then echo cmake/toolchain-mingw-x86_64.cmake; else echo cmake/toolchain-mingw-i686.cmake; fi
}
