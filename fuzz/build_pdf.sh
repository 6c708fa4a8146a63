#!/usr/bin/env bash
# Builds the PDF reader's fuzz target (the helper program's reading code, poppler's C++ binding)
# with libFuzzer and the address and undefined-behaviour sanitizers. Run it within the helper's
# memory limit, with the sample PDFs as seeds:
#   build-fuzz/pdf_fuzzer -rss_limit_mb=1024 -malloc_limit_mb=1024 -max_total_time=600 \
#     fuzz/pdf-korpus examples tests/fixtures/pdf
set -euo pipefail
cd "$(dirname "$0")/.."
output=${1:-build-fuzz/pdf_fuzzer}
mkdir -p "$(dirname "$output")"
# shellcheck disable=SC2046  # pkg-config prints several words
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -Isrc fuzz/pdf_fuzzer.cpp src/pdf/pdf_reader.cpp $(pkg-config --cflags --libs poppler-cpp) -o "$output"
echo "built $output"
