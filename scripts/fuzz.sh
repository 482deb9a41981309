#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under ASan and UBSan and runs each for a while
# (seconds, default 60), all at once. Seeds come from the fixtures, tokens from
# tests/fuzz/<target>.dict; inputs that once broke a reader are kept in
# tests/fuzz/regressions/<target>/ and always run first.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds=${1:-60}

CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLUMAVAR_FUZZ=ON >/dev/null
cmake --build build/fuzz

seeds_of() {
    case "$1" in
        fuzz_ooxml) echo tests/fixtures/xlsx ;;
        fuzz_biff) echo tests/fixtures/xls ;;
        fuzz_ini) echo tests/fixtures/ini ;;
        fuzz_ifc) echo tests/fixtures/ifc ;;
    esac
}

pids=()
names=()
for program in build/fuzz/tests/fuzz/fuzz_*; do
    [[ -x "$program" ]] || continue
    name=$(basename "$program")
    corpus=build/fuzz/corpus/$name
    mkdir -p "$corpus" "tests/fuzz/regressions/$name"
    seeds=$(seeds_of "$name")
    dirs=("$corpus" "tests/fuzz/regressions/$name")
    [[ -n "$seeds" && -d "$seeds" ]] && dirs+=("$seeds")
    dict=()
    [[ -f "tests/fuzz/$name.dict" ]] && dict=(-dict="tests/fuzz/$name.dict")
    "$program" "${dict[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=1048576 \
        -artifact_prefix="build/fuzz/$name-" -print_final_stats=1 "${dirs[@]}" \
        > "build/fuzz/$name.log" 2>&1 &
    pids+=($!)
    names+=("$name")
done

status=0
for i in "${!pids[@]}"; do
    if wait "${pids[$i]}"; then
        echo "${names[$i]}: $(grep -m1 -E 'stat::number_of_executed_units' "build/fuzz/${names[$i]}.log" | awk '{print $2}') runs, no failure"
    else
        echo "${names[$i]}: FAILED (see build/fuzz/${names[$i]}.log)"
        tail -40 "build/fuzz/${names[$i]}.log"
        status=1
    fi
done
exit $status
