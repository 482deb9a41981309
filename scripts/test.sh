#!/usr/bin/env bash
# Runs every test: the native unit tests, the Windows end-to-end tests under Wine and a virtual
# display, the unit tests once more under AddressSanitizer and UBSan, and a short fuzz run
# (LUMAVAR_FUZZ_SECONDS per target, default 60, all targets at once).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
jobs=$(nproc)

scripts/install-deps.sh test

echo "== native unit tests"
cmake -S . -B build/native -G Ninja -DCMAKE_BUILD_TYPE=Debug
cmake --build build/native -j "$jobs"
ctest --test-dir build/native -j "$jobs" --output-on-failure

echo "== Windows end-to-end tests under Wine"
cmake -S . -B build/windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-i686.cmake
cmake --build build/windows -j "$jobs"
export WINEPREFIX="$PWD/build/windows/wineprefix"
# The screen-resolution test runs in a prefix of its own (tests/e2e/dpi).
trap 'for prefix in "$WINEPREFIX" "$WINEPREFIX-144dpi"; do
          WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
      done' EXIT
xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir build/windows --output-on-failure -V -j 1

echo "== native unit tests under AddressSanitizer and UBSan"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLUMAVAR_SANITIZE=ON
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build/asan -j "$jobs" --output-on-failure

echo "== short fuzz run"
scripts/fuzz.sh "${LUMAVAR_FUZZ_SECONDS:-60}"

echo "all tests passed"
