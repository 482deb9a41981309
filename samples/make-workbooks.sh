#!/usr/bin/env bash
# Writes the development host's workbooks again from their tab-separated sources: the sample
# workbook here and the end-to-end test's workbook. Run it after changing a .tsv file.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

cmake -S . -B build/native -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build/native --target make_workbook
for base in samples/sample-house-documents tests/e2e/devhost/escapes-and-tree-documents; do
    build/native/tools/devhost/make_workbook "$base.tsv" "$base.xlsx"
    echo "wrote $base.xlsx"
done
