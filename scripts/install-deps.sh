#!/usr/bin/env bash
# Installs what a step needs on Debian 12, as root; does nothing when all of it is there.
#   install-deps.sh build   the product build (mingw-w64 cross compiler and friends)
#   install-deps.sh test    everything the test command runs (native tests, Wine, fuzzing)
#   install-deps.sh bench   the benchmarks and the readers they are compared with
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/wine-arch.sh"

build_packages=(cmake ninja-build make g++-mingw-w64-i686 mingw-w64-i686-dev binutils-mingw-w64-i686
    libz-mingw-w64-dev zip groff ghostscript)
native_packages=(g++ libgtest-dev libgmock-dev googletest zlib1g-dev libxlsxwriter-dev
    libfreexl-dev pkgconf clang libclang-rt-14-dev)
# The Windows programs run in 32-bit Wine where the machine can run 32-bit programs, else a 64-bit
# build of them runs in 64-bit Wine.
wine_packages=(wine xvfb xauth x11-apps imagemagick)
if [[ "${1:-}" != build ]]; then
    if [[ $(lumavar_wine_arch) == win64 ]]; then
        wine_packages+=(wine64 g++-mingw-w64-x86-64 mingw-w64-x86-64-dev binutils-mingw-w64-x86-64)
    else
        wine_packages+=(wine32:i386)
    fi
fi
bench_packages=(python3 python3-openpyxl python3-xlrd libreoffice-calc-nogui valgrind)

case "${1:-}" in
    build) wanted=("${build_packages[@]}") ;;
    test) wanted=("${build_packages[@]}" "${native_packages[@]}" "${wine_packages[@]}") ;;
    demo) wanted=("${build_packages[@]}" "${wine_packages[@]}") ;;
    bench) wanted=("${build_packages[@]}" "${native_packages[@]}" "${wine_packages[@]}"
        "${bench_packages[@]}") ;;
    *)
        echo "usage: install-deps.sh build|test|demo|bench" >&2
        exit 2
        ;;
esac

missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
if [[ ${#missing[@]} -eq 0 ]]; then
    exit 0
fi

if [[ $(id -u) -ne 0 ]]; then
    echo "missing packages: ${missing[*]}; run this as root to install them" >&2
    exit 1
fi

echo "installing: ${missing[*]}"
if printf '%s\n' "${missing[@]}" | grep -q ':i386$' &&
    ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
