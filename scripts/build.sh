#!/usr/bin/env bash
# Builds the product: dist/LumavarDoc/LumavarDoc.dll with its LumavarDocData folder, and
# dist/LumavarDoc.zip.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/install-deps.sh build

cmake -S . -B build/windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-i686.cmake
cmake --build build/windows --target lumavar_product

scripts/check-dll.sh build/windows/bin/LumavarDoc.dll

rm -rf dist
cmake --install build/windows --prefix dist --component product
(cd dist && zip -qr LumavarDoc.zip LumavarDoc)
echo "built $(pwd)/dist/LumavarDoc/LumavarDoc.dll and $(pwd)/dist/LumavarDoc.zip"
