#!/usr/bin/env bash
# Builds the product: dist/LumavarDoc/LumavarDoc.dll with its LumavarDocData folder, and
# dist/LumavarDoc.zip.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/install-deps.sh build

cmake -S . -B build/windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-i686.cmake
cmake --build build/windows --target lumavar_product

# The host loads the DLL alone: it may need nothing but Windows' own DLLs.
imports=$(i686-w64-mingw32-objdump -p build/windows/bin/LumavarDoc.dll | sed -n 's/^\s*DLL Name: //p')
foreign=$(grep -viE '^(kernel32|user32|gdi32|comctl32|comdlg32|shell32|version|msvcrt|advapi32|ole32|msimg32)\.dll$' <<<"$imports" || true)
if [[ -n "$foreign" ]]; then
    echo "LumavarDoc.dll imports DLLs that Windows does not ship: $foreign" >&2
    exit 1
fi

rm -rf dist
cmake --install build/windows --prefix dist --component product
(cd dist && zip -qr LumavarDoc.zip LumavarDoc)
echo "built $(pwd)/dist/LumavarDoc/LumavarDoc.dll and $(pwd)/dist/LumavarDoc.zip"
