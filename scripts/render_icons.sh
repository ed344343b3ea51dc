#!/usr/bin/env bash
# Renders the committed PNG icons from their SVG sources in data/icons/ and data/icons/toolbar/
# (run after changing an SVG; needs rsvg-convert from librsvg2-bin). The PNGs are committed so
# that a build needs no renderer.
set -euo pipefail
cd "$(dirname "$0")/../data/icons"
for name in morvane application-x-vba-cheat-list; do
  for size in 48 256; do
    rsvg-convert --width "$size" --height "$size" --output "$name-$size.png" "$name.svg"
  done
done
# The toolbar's pictures, at the toolbar's size and twice it for high-density screens; the
# build compiles these PNGs in as pixels.
for svg in toolbar/*.svg; do
  for size in 16 32; do
    rsvg-convert --width "$size" --height "$size" --output "${svg%.svg}-$size.png" "$svg"
  done
done
