#!/usr/bin/env bash
# Renders the PNG icons in the hicolor sizes from auswerten.svg (needs rsvg-convert, Debian
# librsvg2-bin). The PNGs are kept in git so that a build needs no SVG renderer.
set -euo pipefail
cd "$(dirname "$0")"
for n in 16 22 24 32 48 64 128 256; do
  mkdir -p "${n}x${n}"
  rsvg-convert -w "$n" -h "$n" auswerten.svg -o "${n}x${n}/auswerten.png"
done
cp 256x256/auswerten.png ../auswerten.png
