#!/usr/bin/env bash
# Typesets one help source (groff, ms macros, UTF-8) into a PDF.
set -euo pipefail
mkdir -p "$(dirname "$2")"
groff -k -ms -Tpdf "$1" > "$2.tmp"
mv "$2.tmp" "$2"
