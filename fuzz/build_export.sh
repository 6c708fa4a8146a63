#!/usr/bin/env bash
# Builds the export fuzzer (tokenizer, RTF and HTML exporters, RTF escaping) with libFuzzer and
# the address and undefined-behaviour sanitizers.
# Usage: fuzz/build_export.sh [output]   then e.g.  ./export_fuzzer -max_total_time=600 corpus/
set -euo pipefail
cd "$(dirname "$0")/.."
output=${1:-build-fuzz/export_fuzzer}
mkdir -p "$(dirname "$output")"
sources=(src/engine/*.cpp src/model/*.cpp src/highlight/*.cpp src/export/*.cpp)
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -DPDF_HELFER_ORDNER='"../libexec/auswerten"' -Isrc fuzz/export_fuzzer.cpp "${sources[@]}" -o "$output"
echo "built $output"
