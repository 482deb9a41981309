#!/usr/bin/env bash
# Drives devhost.exe under Wine through its command line, as a person would use it: opens a
# model (first a damaged one), has the plug-in remember a workbook for it, clicks the plug-in's
# button, selects elements by name and reads the plug-in's grid through the grid's private
# messages. Also takes the screenshot of the sample model that the README shows.
#   devhost-test.sh DEVHOST.EXE SOURCE_DIR ARTIFACTS_DIR
set -uo pipefail

exe=$1
source_dir=$2
artifacts=$3
here="$source_dir/tests/e2e/devhost"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$artifacts"

passed=0
failed=0
pass() {
    passed=$((passed + 1))
    echo "ok: $1"
}
fail() {
    failed=$((failed + 1))
    echo "FAILED: $1"
}

# Wine sees the Linux root as drive Z:.
windows_path() {
    printf 'Z:%s' "$(realpath -m "$1" | tr / '\\')"
}

# A virtual desktop of Wine's own, so that windows get their frames without a window manager.
run_host() {
    local log=$1
    shift
    xvfb-run -a -s "-screen 0 1024x720x24" "$source_dir/scripts/wine-run.sh" \
        explorer /desktop=LumavarDevHost,1024x720 "$(windows_path "$exe")" \
        --log "$(windows_path "$log")" --close-dialogs "$@" >/dev/null 2>&1
    echo "--- $(basename "$log")"
    cat "$log" 2>/dev/null
}

check_grid() {
    local name=$1
    if diff -u "$here/expected/$name.txt" "$work/$name.txt"; then
        pass "the plug-in's grid: $name"
    else
        fail "the plug-in's grid: $name"
        cp "$work/$name.txt" "$artifacts/devhost-$name.txt" 2>/dev/null
    fi
}

check_log() {
    local log=$1 pattern=$2 what=$3
    if grep -qE -- "$pattern" "$log" 2>/dev/null; then
        pass "$what"
    else
        fail "$what"
    fi
}

# The hand-written model with every string escape and every parent relationship.
log="$work/escapes.log"
run_host "$log" --lang en \
    --model "$(windows_path "$here/broken.ifc")" \
    --model "$(windows_path "$source_dir/tests/fixtures/ifc/escapes-and-tree.ifc")" \
    --workbook "$(windows_path "$here/escapes-and-tree-documents.xlsx")" \
    --click-button \
    --select "Door D-01" --dump-grid "$(windows_path "$work/door-d-01.txt")" \
    --select "Gusset plate" --dump-grid "$(windows_path "$work/gusset-plate.txt")" \
    --select "Room 1" --add "Lonely chair" --dump-grid "$(windows_path "$work/room-and-chair.txt")" \
    --dump-selection "$(windows_path "$work/selection.txt")" \
    --exit
check_log "$log" '^dialog: .*The IFC model cannot be opened\..*broken\.ifc: line [0-9]+: ' \
    "a damaged model is told in a message box that names the file and the line"
check_log "$log" '^1 step\(s\) failed$' "after it the host goes on, and only that step failed"
check_grid door-d-01
check_grid gusset-plate
check_grid room-and-chair
if [[ "$(cat "$work/selection.txt" 2>/dev/null)" == $'Room 1\nLonely chair' ]]; then
    pass "the host's list shows both selected elements"
else
    fail "the host's list shows both selected elements"
fi

# The sample model and workbook of the demo, in English, with the README's screenshot.
log="$work/sample.log"
run_host "$log" --lang en --maximized \
    --model "$(windows_path "$source_dir/tests/fixtures/ifc/sample-house.ifc")" \
    --workbook "$(windows_path "$source_dir/samples/sample-house-documents.xlsx")" \
    --click-button --select "Front door D-01" \
    --dump-grid "$(windows_path "$work/sample-front-door.txt")" \
    --screenshot "$(windows_path "$artifacts/devhost-sample-house.png")" \
    --exit
check_log "$log" '^done$' "the sample run's steps all work"
check_grid sample-front-door
if [[ "$(head -c 8 "$artifacts/devhost-sample-house.png" 2>/dev/null | od -An -tx1 | tr -d ' \n')" == \
    89504e470d0a1a0a ]]; then
    pass "the screenshot is a PNG picture (artifacts/devhost-sample-house.png)"
else
    fail "the screenshot is a PNG picture"
fi

# The host's language reaches the plug-in: its texts come from lang.es.
log="$work/spanish.log"
run_host "$log" --lang es \
    --model "$(windows_path "$source_dir/tests/fixtures/ifc/sample-house.ifc")" \
    --workbook "$(windows_path "$source_dir/samples/sample-house-documents.xlsx")" \
    --click-button --select "Kitchen" \
    --dump-grid "$(windows_path "$work/sample-kitchen-es.txt")" \
    --exit
check_log "$log" '^done$' "the Spanish run's steps all work"
check_grid sample-kitchen-es

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
