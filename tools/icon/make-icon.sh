#!/bin/sh
# Draws the program's icon: two overlapping cards on the green table, in 16
# colours at 32 x 32, and a larger 128 x 128 rendering of the same design.
# Needs ImageMagick. Usage: tools/icon/make-icon.sh <output folder>
set -eu
out=${1:-resources}
draw() { # size scale file
  s=$2
  convert -size "$1x$1" xc:'#20b020' \
    -fill '#f8f8f8' -stroke black -strokewidth "$s" \
    -draw "roundrectangle $((3*s)),$((5*s)) $((19*s)),$((27*s)) $((2*s)),$((2*s))" \
    -draw "roundrectangle $((13*s)),$((3*s)) $((29*s)),$((25*s)) $((2*s)),$((2*s))" \
    -stroke none -fill '#d00000' \
    -draw "polygon $((21*s)),$((10*s)) $((17*s)),$((14*s)) $((21*s)),$((19*s)) $((25*s)),$((14*s))" \
    -fill black \
    -draw "polygon $((8*s)),$((19*s)) $((11*s)),$((14*s)) $((14*s)),$((19*s))" \
    -draw "rectangle $((9*s)),$((19*s)) $((13*s)),$((21*s))" \
    -colors 16 -define png:color-type=3 -define png:bit-depth=4 "$3"
}
draw 32 1 "$out/velmora.png"
draw 128 4 "$out/velmora-128.png"
