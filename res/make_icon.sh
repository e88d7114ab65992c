#!/usr/bin/env bash
# Draws r803.ico (16, 32, 48 and 256 pixels; Explorer's large views use the 256): a dimension line with two arrows between two
# extension lines, on the dialog's green. Needs ImageMagick; run it only to change the icon.
set -euo pipefail
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for s in 16 32 48 256; do
  # Strokes of 1 or 2 pixels keep the small images sharp; the large one scales them.
  w=$((s - 1)); m=$((s / 2)); a=$((s / 5)); e=$((s / 8)); sw=$((s >= 96 ? s / 24 : s >= 32 ? 2 : 1))
  convert -size "${s}x${s}" xc:none \
    -fill 'rgb(192,220,192)' -stroke 'rgb(40,90,40)' -draw "roundrectangle 0,0 $w,$w $e,$e" \
    -stroke 'rgb(200,0,0)' -strokewidth "$sw" \
    -draw "line $e,$((s / 4)) $e,$((s * 3 / 4))" -draw "line $((w - e)),$((s / 4)) $((w - e)),$((s * 3 / 4))" \
    -stroke 'rgb(0,0,160)' -draw "line $e,$m $((w - e)),$m" -fill 'rgb(0,0,160)' -stroke none \
    -draw "polygon $e,$m $((e + a)),$((m - a / 2)) $((e + a)),$((m + a / 2))" \
    -draw "polygon $((w - e)),$m $((w - e - a)),$((m - a / 2)) $((w - e - a)),$((m + a / 2))" \
    "PNG32:$tmp/icon$s.png"
done
# ImageMagick stores the 256-pixel image PNG-compressed, as Windows expects.
convert -depth 8 "$tmp/icon16.png" "$tmp/icon32.png" "$tmp/icon48.png" "$tmp/icon256.png" r803.ico
