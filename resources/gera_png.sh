#!/usr/bin/env bash
# Draws the committed PNGs from their SVG sources (needs rsvg-convert from librsvg2-bin
# and ImageMagick's convert). The build uses the PNGs and needs neither tool.
set -euo pipefail
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The program icon: opaque, 24-bit colour; 32x32 for the windows, every size for the theme.
for s in 16 32 48 64 128 256; do
  mkdir -p "hicolor/${s}x${s}/apps"
  rsvg-convert -w "$s" -h "$s" vereda.svg -o "$tmp/v.png"
  convert "$tmp/v.png" -alpha off -strip "PNG24:hicolor/${s}x${s}/apps/vereda.png"
done
cp hicolor/32x32/apps/vereda.png vereda.png
# Its double size beside it: Qt takes "name@2x.png" on a screen at scale factor 2.
cp hicolor/64x64/apps/vereda.png vereda@2x.png

# The two menu images keep their transparent background; 16x16, and 32x32 for scale 2.
for f in copiar ajuda; do
  for escala in 1 2; do
    s=$((16 * escala))
    sufixo=$([ "$escala" -eq 1 ] && echo "" || echo "@${escala}x")
    rsvg-convert -w "$s" -h "$s" "$f.svg" -o "$tmp/$f.png"
    convert "$tmp/$f.png" -strip "PNG32:$f$sufixo.png"
  done
done

# The manual's header shows the icon too.
cp hicolor/48x48/apps/vereda.png ../help/vereda.png
