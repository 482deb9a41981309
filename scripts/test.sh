#!/usr/bin/env bash
# Runs every test: the native unit tests, the checks of the shipped DLL that need no running, the
# Windows end-to-end tests under Wine and a virtual display, the unit tests once more under
# AddressSanitizer and UBSan, and a short fuzz run (LUMAVAR_FUZZ_SECONDS per target, default 60,
# all targets at once). The end-to-end tests run the shipped 32-bit build where this machine can
# run 32-bit programs, and a 64-bit build of the same sources where it cannot
# (LUMAVAR_WINE_ARCH=win32|win64 chooses instead).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
jobs=$(nproc)
source scripts/lib/wine-arch.sh
LUMAVAR_WINE_ARCH=$(lumavar_wine_arch)
export LUMAVAR_WINE_ARCH

scripts/install-deps.sh test

echo "== native unit tests"
cmake -S . -B build/native -G Ninja -DCMAKE_BUILD_TYPE=Debug
cmake --build build/native -j "$jobs"
ctest --test-dir build/native -j "$jobs" --output-on-failure

echo "== the shipped 32-bit DLL"
windows_configure() {
    cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$2"
}
windows_configure build/windows cmake/toolchain-mingw-i686.cmake
if [[ $LUMAVAR_WINE_ARCH == win32 ]]; then
    cmake --build build/windows -j "$jobs"
else
    cmake --build build/windows -j "$jobs" --target lumavar_product
fi
scripts/check-dll.sh build/windows/bin/LumavarDoc.dll

echo "== Windows end-to-end tests under Wine"
e2e_build=$(lumavar_windows_build "$LUMAVAR_WINE_ARCH")
if [[ $LUMAVAR_WINE_ARCH == win32 ]]; then
    e2e_kind="the shipped 32-bit build ($e2e_build) under 32-bit Wine"
else
    e2e_kind="a 64-bit build of the same sources ($e2e_build) under 64-bit Wine, since this machine cannot run 32-bit programs; the shipped 32-bit DLL is checked above, not run"
fi
echo "*** end-to-end tests: $e2e_kind ***"
if [[ $LUMAVAR_WINE_ARCH == win64 ]]; then
    windows_configure "$e2e_build" "$(lumavar_windows_toolchain win64)"
    cmake --build "$e2e_build" -j "$jobs"
fi
export WINEPREFIX="$PWD/$e2e_build/wineprefix"
# The screen-resolution test runs in a prefix of its own (tests/e2e/dpi).
trap 'for prefix in "$WINEPREFIX" "$WINEPREFIX-144dpi"; do
          WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
      done' EXIT
e2e_log="$e2e_build/e2e.log"
e2e_status=0
xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir "$e2e_build" --output-on-failure -V -j 1 2>&1 | tee "$e2e_log" || e2e_status=$?
e2e_total=$(sed -n 's/.* tests failed out of \([0-9]*\)$/\1/p' "$e2e_log" | tail -1)
e2e_failed=$(sed -n 's/.* tests passed, \([0-9]*\) tests\{0,1\} failed out of .*/\1/p' "$e2e_log" | tail -1)
e2e_summary="end-to-end tests ($LUMAVAR_WINE_ARCH): $((${e2e_total:-0} - ${e2e_failed:-0})) passed, ${e2e_failed:-0} failed"
echo "$e2e_summary"
if [[ $e2e_status -ne 0 || -z $e2e_total || ${e2e_failed:-1} -ne 0 ]]; then
    exit 1
fi

echo "== native unit tests under AddressSanitizer and UBSan"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLUMAVAR_SANITIZE=ON
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build/asan -j "$jobs" --output-on-failure

echo "== short fuzz run"
scripts/fuzz.sh "${LUMAVAR_FUZZ_SECONDS:-60}"

echo "$e2e_summary"
echo "all tests passed"
