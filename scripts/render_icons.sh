#!/usr/bin/env bash
# Renders the committed PNG icons from their SVG sources in data/icons/ (run after changing
# an SVG; needs rsvg-convert from librsvg2-bin). The PNGs are committed so that a build needs
# no renderer.
set -euo pipefail
cd "$(dirname "$0")/../data/icons"
for name in morvane application-x-vba-cheat-list; do
  for size in 48 256; do
    rsvg-convert --width "$size" --height "$size" --output "$name-$size.png" "$name.svg"
  done
done
