#!/usr/bin/env bash
# Draws the plug-in's pictures with ImageMagick; the PNG files beside this script are its output.
#   glyph-*.png     button glyphs of the main window, 32 x 32, 24 bits (no alpha)
#   mode-*.png      the two pictures of the mode button (0: selection mode, 1: all documents)
#   logo-32.png     the host button's large image, 32 x 32 RGBA
#   logo-16.png     the host button's small image, 16 x 16 RGB
#   about-256.png   the about window's picture, 256 x 256 RGBA
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
im=/usr/bin/convert-im6.q16
face='#F0F0F0'   # the button face the glyphs sit on

glyph() {  # output, draw arguments...
    local out=$1
    shift
    "$im" -size 32x32 "xc:$face" "$@" -alpha off -depth 8 -define png:color-type=2 "$out"
}

# Close: a red disc with a white cross.
glyph glyph-close.png -fill '#C62828' -stroke '#8E1B1B' -draw 'circle 16,16 16,3' \
    -stroke white -strokewidth 3.5 -draw 'line 10,10 22,22' -draw 'line 22,10 10,22'

# Choose workbook: a green sheet with a grid and a folded corner.
glyph glyph-workbook.png -fill white -stroke '#1B5E20' -strokewidth 1.5 \
    -draw 'polygon 6,3 21,3 27,9 27,29 6,29' -fill '#A5D6A7' -draw 'polygon 21,3 21,9 27,9' \
    -stroke '#2E7D32' -strokewidth 1 -draw 'line 9,13 24,13' -draw 'line 9,18 24,18' \
    -draw 'line 9,23 24,23' -draw 'line 14,10 14,26' -draw 'line 19,10 19,26' \
    -fill '#2E7D32' -stroke none -draw 'rectangle 9,10 24,12'

# Mode 0 (selection mode; the button offers every document): a stack of pages.
page() {  # x offset, y offset
    echo "polygon $(( $1 + 0 )),$(( $2 + 0 )) $(( $1 + 13 )),$(( $2 + 0 )) $(( $1 + 18 )),$(( $2 + 5 )) $(( $1 + 18 )),$(( $2 + 21 )) $(( $1 + 0 )),$(( $2 + 21 ))"
}
glyph mode-0.png -fill white -stroke '#37474F' -strokewidth 1.2 \
    -draw "$(page 11 2)" -draw "$(page 7 6)" -draw "$(page 3 10)" \
    -stroke '#1565C0' -draw 'line 6,17 16,17' -draw 'line 6,21 16,21' -draw 'line 6,25 13,25'

# Mode 1 (all documents; the button goes back to the selection's documents): an arrow on a box.
glyph mode-1.png -fill '#FFE082' -stroke '#F57F17' -strokewidth 1.2 -draw 'rectangle 4,12 20,28' \
    -fill white -stroke '#212121' -strokewidth 1.2 \
    -draw 'polygon 14,4 14,24 18,20 21,27 24,26 21,19 27,19'

# About: a blue disc with a white "i".
glyph glyph-about.png -fill '#1565C0' -stroke '#0D47A1' -draw 'circle 16,16 16,3' \
    -fill white -stroke none -draw 'circle 16,9.5 16,7.5' -draw 'roundrectangle 14,13 18,24 1,1'

# Help: a teal disc with a white question mark.
glyph glyph-help.png -fill '#00838F' -stroke '#006064' -draw 'circle 16,16 16,3' \
    -fill none -stroke white -strokewidth 3 -draw 'arc 11,7 21,17 180,45' \
    -draw 'line 18,16 16,19' -draw 'line 16,19 16,20' \
    -fill white -stroke none -draw 'circle 16,24.5 16,23'

# The logo: a page with a folded corner and a small house on it.
logo() {  # size, output, extra options...
    local size=$1 out=$2
    shift 2
    "$im" -size 256x256 xc:none \
        -fill white -stroke '#1565C0' -strokewidth 10 \
        -draw 'polygon 40,16 170,16 220,66 220,240 40,240' \
        -fill '#90CAF9' -draw 'polygon 170,16 170,66 220,66' \
        -fill '#FF8F00' -stroke '#E65100' -strokewidth 8 -draw 'polygon 130,92 72,146 188,146' \
        -fill '#FFE0B2' -draw 'rectangle 86,146 174,212' \
        -fill '#1565C0' -stroke none -draw 'rectangle 116,170 144,212' \
        -resize "${size}x${size}" -depth 8 "$@" "$out"
}
logo 256 about-256.png -define png:color-type=6
logo 32 logo-32.png -define png:color-type=6
logo 16 logo-16.png -background white -alpha remove -alpha off -define png:color-type=2
