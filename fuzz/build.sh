#!/usr/bin/env bash
# Builds the fuzz target run_fuzzer (libFuzzer with AddressSanitizer and UBSan) from the Qt-free
# engine sources. Usage: fuzz/build.sh [output]   then e.g.
#   build-fuzz/run_fuzzer -max_total_time=600 -max_len=65536 fuzz/korpus examples
set -euo pipefail
cd "$(dirname "$0")/.."
CXX=${CXX:-clang++}
output=${1:-build-fuzz/run_fuzzer}
mkdir -p "$(dirname "$output")"
sources=(fuzz/run_fuzzer.cpp src/engine/*.cpp src/model/*.cpp)
# The engine looks for the PDF helper relative to the running program; this target never reads a PDF.
# The contract checks are on: the target compares a streamed run with a whole one.
"$CXX" -std=c++20 -O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined \
  -fno-sanitize-recover=undefined -DAUSWERTEN_PRUEFUNGEN -DPDF_HELFER_ORDNER='"../libexec/auswerten"' -Isrc "${sources[@]}" -o "$output"
echo "built $output"
