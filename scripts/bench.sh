#!/usr/bin/env bash
# Benchmarks reading the link table of a large workbook, side by side on the same data:
# - LoadLinkTable on a 100,000-row .xlsx and on a 65,535-row .xls (the most an .xls sheet holds
#   under its header), in the process and as whole processes;
# - the floor: zlib inflate of the .xlsx's sheet and shared strings; and making the table's rows
#   from texts already in memory;
# - the readers a user would otherwise take, as whole processes reading the same three columns
#   of every data row: openpyxl (read-only) and xlrd in Python, FreeXL from C (also in the
#   process), and LibreOffice converting the workbook to CSV.
# Every whole process is timed the same way (bench/timed.py): the median wall time of several
# runs after a warm-up run, and the peak resident memory. The data and the figures stay under
# build/bench. BENCH_RUNS sets the in-process runs (9), BENCH_PROCESS_RUNS the whole-process
# runs of the fast readers (21) and BENCH_SLOW_RUNS those of Python and LibreOffice (5).
# Then the main window's own work (bench/window/): the selection refresh in its worst case with
# the host calls it makes, the header-click sort of the .xlsx's 100,000 rows, and under Wine
# the grid of those rows filled and painted by the Windows build of the window framework.
# Last, a sheet that ends at its last row (1,048,576), as an office suite may save one: the
# link table loaded natively, and the development host under Wine with that workbook remembered
# for the sample model, through the button, three selections and all documents.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/install-deps.sh bench

cmake -S bench -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/bench

data=build/bench/data
xlsx=$data/links.xlsx
xls=$data/links.xls
lo_profile="file://$PWD/build/bench/lo-profile"
mkdir -p "$data"
if [[ ! -f $xlsx || build/bench/make_links_workbook -nt $xlsx ]]; then
    build/bench/make_links_workbook "$xlsx"
    rm -f "$xls"
fi
last_row=$data/last-row.xlsx
if [[ ! -f $last_row || build/bench/make_workbook -nt $last_row ]]; then
    build/bench/make_workbook --end-at-last-row samples/sample-house-documents.tsv "$last_row"
fi
if [[ ! -f $xls ]]; then
    # An .xls sheet ends at row 65,536: its workbook is written at that size on purpose, and
    # converted by LibreOffice, as a user would save one.
    build/bench/make_links_workbook "$data/links-xls.xlsx" 65535
    timeout 600 libreoffice -env:UserInstallation="$lo_profile" --headless --convert-to xls \
        --outdir "$data" "$data/links-xls.xlsx" >/dev/null 2>&1
    mv "$data/links-xls.xls" "$xls"
fi

value() { sed -n "s/^$1=//p" <<<"$2"; }
process_runs=${BENCH_PROCESS_RUNS:-21}
slow_runs=${BENCH_SLOW_RUNS:-5}
timed() { /usr/bin/python3 bench/timed.py "$@"; }
to_csv=(timeout 600 libreoffice -env:UserInstallation="$lo_profile" --headless --convert-to csv
    --outdir build/bench/csv)

echo "== in the process (median of ${BENCH_RUNS:-9} runs)"
in_floor=$(build/bench/bench_links floor "$xlsx")
in_xlsx=$(build/bench/bench_links xlsx "$xlsx")
in_table=$(build/bench/bench_links table "$xlsx")
in_xls=$(build/bench/bench_links xls "$xls")
in_xls_bytes=$(build/bench/bench_links bytes "$xls")
in_freexl=$(build/bench/freexl_links "$xls")

echo "== whole processes (median of $process_runs runs, $slow_runs for Python and LibreOffice)"
rm -f build/bench/timed.log
ours_xlsx=$(BENCH_RUNS=1 timed "$process_runs" 1 build/bench/bench_links xlsx "$xlsx")
ours_xls=$(BENCH_RUNS=1 timed "$process_runs" 1 build/bench/bench_links xls "$xls")
freexl=$(BENCH_RUNS=1 timed "$process_runs" 1 build/bench/freexl_links "$xls")
openpyxl=$(timed "$slow_runs" 1 /usr/bin/python3 bench/read_openpyxl.py "$xlsx")
xlrd=$(timed "$slow_runs" 1 /usr/bin/python3 bench/read_xlrd.py "$xls")
lo_xlsx=$(timed "$slow_runs" 1 "${to_csv[@]}" "$xlsx")
lo_xls=$(timed "$slow_runs" 1 "${to_csv[@]}" "$xls")

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
row() { printf '%-44s %9s ms %8s MiB  %s\n' "$@"; }

echo
echo "Data: $xlsx, header + $(value rows "$in_xlsx") data rows;"
echo "      $xls, header + $(value rows "$in_xls") data rows (an .xls sheet holds no more)."
echo
echo "In the process                                  median     peak"
row "floor: inflate sheet + strings (.xlsx)" "$(value median_ms "$in_floor")" \
    "$(value peak_mb "$in_floor")" "$(value inflated_mb "$in_floor") MiB inflated"
row "  CRC-32 of the same data (checked, not floor)" "$(value crc_ms "$in_floor")" "" \
    "$(value zlib_crc_ms "$in_floor") ms with zlib's crc32"
row "floor: making the table's rows (no reading)" "$(value median_ms "$in_table")" "" ""
row "LoadLinkTable .xlsx" "$(value median_ms "$in_xlsx")" "$(value peak_mb "$in_xlsx")" \
    "$(ratio "$(value median_ms "$in_xlsx")" "$(value median_ms "$in_floor")")x the inflate floor (target 2)"
row "LoadLinkTable .xls" "$(value median_ms "$in_xls")" "$(value peak_mb "$in_xls")" \
    "$(ratio "$(value median_ms "$in_xls")" "$(awk -v a="$(value median_ms "$in_xls_bytes")" \
        -v b="$(value median_ms "$in_xlsx")" 'BEGIN { print a + b }')")x (file read + .xlsx load) (target 1.5)"
row "FreeXL .xls" "$(value median_ms "$in_freexl")" "$(value peak_mb "$in_freexl")" \
    "ours is $(ratio "$(value median_ms "$in_freexl")" "$(value median_ms "$in_xls")")x faster"
echo
echo "Whole processes                                 median     peak"
row "LoadLinkTable .xlsx" "$(value median_ms "$ours_xlsx")" "$(value peak_mb "$ours_xlsx")" ""
row "openpyxl read-only .xlsx" "$(value median_ms "$openpyxl")" "$(value peak_mb "$openpyxl")" \
    "ours is $(ratio "$(value median_ms "$openpyxl")" "$(value median_ms "$ours_xlsx")")x faster (target 20)"
row "LibreOffice to CSV .xlsx" "$(value median_ms "$lo_xlsx")" "$(value peak_mb "$lo_xlsx")" \
    "ours is $(ratio "$(value median_ms "$lo_xlsx")" "$(value median_ms "$ours_xlsx")")x faster"
row "LoadLinkTable .xls" "$(value median_ms "$ours_xls")" "$(value peak_mb "$ours_xls")" ""
row "FreeXL .xls" "$(value median_ms "$freexl")" "$(value peak_mb "$freexl")" \
    "ours is $(ratio "$(value median_ms "$freexl")" "$(value median_ms "$ours_xls")")x faster (target above 1)"
row "xlrd .xls" "$(value median_ms "$xlrd")" "$(value peak_mb "$xlrd")" \
    "ours is $(ratio "$(value median_ms "$xlrd")" "$(value median_ms "$ours_xls")")x faster"
row "LibreOffice to CSV .xls" "$(value median_ms "$lo_xls")" "$(value peak_mb "$lo_xls")" \
    "ours is $(ratio "$(value median_ms "$lo_xls")" "$(value median_ms "$ours_xls")")x faster"
echo
echo "Peak memory target: under 120 MB (114.4 MiB)."

echo
echo "== window and grid (median of ${BENCH_RUNS:-9} runs)"
refresh=$(build/bench/window/bench_window refresh)
sort=$(build/bench/window/bench_window sort "$xlsx")
# The 32-bit build where this machine runs 32-bit programs, else a 64-bit one.
source scripts/lib/wine-arch.sh
LUMAVAR_WINE_ARCH=$(lumavar_wine_arch)
export LUMAVAR_WINE_ARCH
bench_windows=build/bench-$(basename "$(lumavar_windows_build "$LUMAVAR_WINE_ARCH")")
cmake -S bench -B "$bench_windows" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/$(lumavar_windows_toolchain "$LUMAVAR_WINE_ARCH")" >/dev/null
cmake --build "$bench_windows" --target bench_grid
export WINEPREFIX=${WINEPREFIX:-$PWD/$bench_windows/wineprefix}
trap 'wineserver -k 2>/dev/null || true' EXIT
grid=$(scripts/wine-run.sh "$bench_windows/window/bench_grid.exe" "Z:$PWD/$xlsx" | tr -d '\r')

echo
printf '%-44s %9s ms  %s\n' "RefreshSelection, worst case" "$(value median_ms "$refresh")" \
    "$(value links "$refresh") links x $(value selected "$refresh") elements x $(value depth "$refresh") ancestors (target 100)"
echo "  host calls of one refresh: get_selected $(value calls_get_selected "$refresh"), get_object_info $(value calls_get_object_info "$refresh"), get_text $(value calls_get_text "$refresh")"
printf '%-44s %9s ms  %s\n' "header click, text, ascending" "$(value text_ascending_ms "$sort")" \
    "$(value rows "$sort") rows, sort and refill (target 300)"
printf '%-44s %9s ms\n' "header click, text, descending" "$(value text_descending_ms "$sort")"
printf '%-44s %9s ms\n' "header click, document, ascending" "$(value doc_ascending_ms "$sort")"
printf '%-44s %9s ms\n' "all-documents fill (headless grid)" "$(value fill_ms "$sort")"
printf '%-44s %9s ms  %s\n' "Wine: fill the grid" "$(value fill_ms "$grid")" \
    "$(value rows "$grid") rows, a grid of $(value grid_width "$grid") x $(value grid_height "$grid") pixels"
printf '%-44s %9s ms\n' "Wine: paint one screen of it" "$(value paint_ms "$grid")"
printf '%-44s %9s ms  peak %s MiB\n' "Wine: header click (sort, refill, paint)" \
    "$(value click_ms "$grid")" "$(value peak_mb "$grid")"

echo
echo "== a sheet that ends at row 1,048,576 ($last_row)"
in_last=$(build/bench/bench_links xlsx "$last_row")
row "LoadLinkTable .xlsx, in the process" "$(value median_ms "$in_last")" \
    "$(value peak_mb "$in_last")" "$(value rows "$in_last") link rows (target: peak 200 MiB)"
devhost_build=build/bench-devhost-$LUMAVAR_WINE_ARCH
cmake -S . -B "$devhost_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/$(lumavar_windows_toolchain "$LUMAVAR_WINE_ARCH")" >/dev/null
cmake --build "$devhost_build" --target devhost
windows_path() { printf 'Z:%s' "$(realpath -m "$1" | tr / '\\')"; }
devhost_log=$PWD/build/bench/devhost-last-row.log
rm -f "$devhost_log"
devhost_status=0
LUMAVAR_WINE_TIMEOUT=600 scripts/wine-run.sh "$devhost_build/bin/devhost.exe" --lang en \
    --log "$(windows_path "$devhost_log")" --close-dialogs \
    --model "$(windows_path tests/fixtures/ifc/sample-house.ifc)" \
    --workbook "$(windows_path "$last_row")" --click-button \
    --select "Front door D-01" --select "Kitchen" --select "Ground floor" \
    --click "All documents" --exit >/dev/null 2>&1 || devhost_status=$?
# The step lines and their costs, as the host logged them ($devhost_log).
echo "Wine ($LUMAVAR_WINE_ARCH): the development host, sample model, that workbook remembered"
awk '/^step / { step = substr($0, index($0, ":") + 2) }
     /^selection told:/ { printf "  %-42s %s\n", "  refreshed by the plug-in", substr($0, index($0, "took ")) }
     /^took / { printf "  %-42s %s\n", step, $0 }
     /^(error|failed|dialog|done)/ { print "  " $0 }' "$devhost_log" 2>/dev/null ||
    echo "  the host wrote no log"
echo "  exit code $devhost_status"
echo "Targets: peak working set under 512 MiB; each selection refreshed in under 1 s."
