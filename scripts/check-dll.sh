#!/usr/bin/env bash
# Checks the shipped plug-in without running it: a 32-bit (PE32, i386) DLL that exports exactly
# the host's eight entry points under their plain names and imports only Windows' own DLLs.
#   check-dll.sh [path/to/LumavarDoc.dll]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
dll=${1:-build/windows/bin/LumavarDoc.dll}
objdump=i686-w64-mingw32-objdump

headers=$($objdump -p "$dll")
failed=0
fail() {
    echo "$dll: $1" >&2
    failed=1
}

if ! $objdump -f "$dll" | grep -q 'file format pei-i386' ||
    ! grep -qE '^Magic[[:space:]]+010b' <<<"$headers"; then
    fail "not a 32-bit (PE32, i386) file"
fi
if ! sed -n '/^Characteristics/,/^$/p' <<<"$headers" | grep -qx $'\tDLL'; then
    fail "not a DLL"
fi

expected=$'get_api_verion\nget_plugin_info\non_drag_enter\non_drag_over\non_drop\non_gui_colors_change\non_plugin_load\non_plugin_unload'
exports=$(sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/s/^\s*\[ *[0-9]*\] //p' <<<"$headers" | sort)
if [[ $exports != "$expected" ]]; then
    fail "exports $(tr '\n' ' ' <<<"$exports")instead of exactly $(tr '\n' ' ' <<<"$expected")"
fi

# The host loads the DLL alone: it may need nothing but Windows' own DLLs.
imports=$(sed -n 's/^\s*DLL Name: //p' <<<"$headers")
foreign=$(grep -viE '^(kernel32|user32|gdi32|comctl32|comdlg32|shell32|version|msvcrt|advapi32|ole32|msimg32)\.dll$' <<<"$imports" || true)
if [[ -n "$foreign" ]]; then
    fail "imports DLLs that Windows does not ship: $(tr '\n' ' ' <<<"$foreign")"
fi

if [[ $failed -ne 0 ]]; then
    exit 1
fi
echo "$dll: PE32 i386 DLL, exactly the eight exports, only Windows' own DLLs imported"
