#!/usr/bin/env bash
# Builds the IFC reader in release mode, writes a large model and times reading it.
#   bench/ifc/run.sh [megabytes]    (50 by default)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
megabytes=${1:-50}
build=build/bench

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target ifc_make_large ifc_load_bench
model="$build/large-${megabytes}mb.ifc"
if [[ ! -f $model ]]; then
    "$build/bench/ifc/ifc_make_large" "$model" "$megabytes"
fi
"$build/bench/ifc/ifc_load_bench" "$model"
