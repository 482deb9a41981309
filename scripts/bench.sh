#!/usr/bin/env bash
# Benchmarks the link table's load: writes a workbook of 100,000 data rows as .xlsx and .xls
# (cached under build/bench/data), then times LoadLinkTable on each against the floor (zlib
# inflate of the .xlsx's sheet and shared strings) and reports peak memory.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/install-deps.sh bench

cmake -S bench -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/bench

data=build/bench/data
mkdir -p "$data"
if [[ ! -f $data/links.xlsx || build/bench/make_links_workbook -nt $data/links.xlsx ]]; then
    echo "== writing $data/links.xlsx"
    build/bench/make_links_workbook "$data/links.xlsx"
    rm -f "$data/links.xls"
fi
if [[ ! -f $data/links.xls ]]; then
    echo "== converting to $data/links.xls"
    timeout 600 libreoffice -env:UserInstallation="file://$PWD/build/bench/lo-profile" \
        --headless --convert-to xls --outdir "$data" "$data/links.xlsx" >/dev/null 2>&1
fi

value() { sed -n "s/^$1=//p" <<<"$2"; }

floor=$(build/bench/bench_links floor "$data/links.xlsx")
xlsx=$(build/bench/bench_links xlsx "$data/links.xlsx")
xls=$(build/bench/bench_links xls "$data/links.xls")
xls_bytes=$(build/bench/bench_links bytes "$data/links.xls")

floor_ms=$(value median_ms "$floor")
xlsx_ms=$(value median_ms "$xlsx")
echo
echo "100,000 data rows; median of $(value runs "$xlsx") runs"
printf '%-34s %8s ms  (%s MiB inflated)\n' "floor: inflate sheet + strings" "$floor_ms" \
    "$(value inflated_mb "$floor")"
printf '%-34s %8s ms  (checked on every zip read, not in the floor)\n' \
    "CRC-32 of the same data" "$(value crc_ms "$floor")"
printf '%-34s %8s ms  peak %s MiB, %s rows\n' "LoadLinkTable .xlsx" "$xlsx_ms" \
    "$(value peak_mb "$xlsx")" "$(value rows "$xlsx")"
awk -v a="$xlsx_ms" -v b="$floor_ms" 'BEGIN { printf "%-34s %8.2f    (target 2.00 or less)\n", ".xlsx / floor", a / b }'
if grep -q '^not readable yet' <<<"$xls"; then
    echo "LoadLinkTable .xls                 $xls"
else
    xls_ms=$(value median_ms "$xls")
    reference=$(awk -v a="$(value median_ms "$xls_bytes")" -v b="$xlsx_ms" 'BEGIN { print a + b }')
    printf '%-34s %8s ms  peak %s MiB, %s rows\n' "LoadLinkTable .xls" "$xls_ms" \
        "$(value peak_mb "$xls")" "$(value rows "$xls")"
    awk -v a="$xls_ms" -v b="$reference" 'BEGIN { printf "%-34s %8.2f    (target 1.50 or less)\n", ".xls / (file read + .xlsx)", a / b }'
fi
