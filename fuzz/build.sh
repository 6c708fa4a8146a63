#!/usr/bin/env bash
# Builds the fuzz target fuzz/run_fuzzer (libFuzzer with AddressSanitizer and UBSan) from the
# Qt-free engine sources. Run it with, for example:
#   fuzz/run_fuzzer -max_total_time=600 -max_len=65536 fuzz/korpus examples
set -euo pipefail
cd "$(dirname "$0")/.."
CXX=${CXX:-clang++}
output=fuzz/run_fuzzer
sources=(fuzz/run_fuzzer.cpp src/engine/*.cpp src/model/*.cpp)
"$CXX" -std=c++20 -O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined \
  -fno-sanitize-recover=undefined -Isrc "${sources[@]}" -o "$output"
echo "built $output"
