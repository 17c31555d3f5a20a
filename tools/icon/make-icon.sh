#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the program's icon from its two sources beside this script: the
# 32 x 32 picture, pixel by pixel in 16 colours or fewer (velmora-32.xpm; it
# is the one the program embeds and the window shows), and the same design as
# a scalable drawing (velmora.svg), rendered here at 128 x 128 for desktops
# that want a larger icon.
# Needs ImageMagick. Usage: tools/icon/make-icon.sh <output folder>
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-resources}
# An indexed PNG with 4-bit palette entries holds at most 16 colours; the
# corners outside the rounded table stay transparent. -strip leaves out the
# time stamps, so redrawing an unchanged icon changes no byte.
convert "$here/velmora-32.xpm" -strip -define png:bit-depth=4 "PNG8:$out/velmora.png"
convert -background none "$here/velmora.svg" -strip -depth 8 "PNG32:$out/velmora-128.png"
colours=$(identify -format '%k' "$out/velmora.png")
size=$(identify -format '%wx%h' "$out/velmora.png")
if [ "$size" != 32x32 ] || [ "$colours" -gt 16 ]; then
  echo "make-icon: velmora.png is $size in $colours colours, expected 32x32 in 16 or fewer" >&2
  exit 1
fi
