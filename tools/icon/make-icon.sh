#!/bin/sh
# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the program's icon from its two sources beside this script: the
# 32 x 32 picture, pixel by pixel in 16 colours or fewer (velmora-32.xpm; it
# is the one the program embeds and the window shows), and the same design as
# a scalable drawing (velmora.svg), rendered here at 48 x 48, the smallest
# size an icon theme must have, and at 128 x 128 for desktops that want a
# larger icon.
# Needs ImageMagick with its SVG coder (Debian's libmagickcore-6.q16-6-extra).
# Usage: tools/icon/make-icon.sh <output folder>
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-resources}
# An indexed PNG with 4-bit palette entries holds at most 16 colours; the
# corners outside the rounded table stay transparent. -strip leaves out the
# time stamps, so redrawing an unchanged icon changes no byte.
convert "$here/velmora-32.xpm" -strip -define png:bit-depth=4 "PNG8:$out/velmora.png"
convert -background none "$here/velmora.svg" -strip -depth 8 "PNG32:$out/velmora-128.png"
# The drawing is 128 units wide, which the SVG coder renders at 96 dots per
# inch; 36 of them make it 48 pixels.
convert -background none -density 36 "$here/velmora.svg" -strip -depth 8 "PNG32:$out/velmora-48.png"
colours=$(identify -format '%k' "$out/velmora.png")
size=$(identify -format '%wx%h' "$out/velmora.png")
if [ "$size" != 32x32 ] || [ "$colours" -gt 16 ]; then
  echo "make-icon: velmora.png is $size in $colours colours, expected 32x32 in 16 or fewer" >&2
  exit 1
fi
size=$(identify -format '%wx%h' "$out/velmora-48.png")
[ "$size" = 48x48 ] || { echo "make-icon: velmora-48.png is $size, expected 48x48" >&2; exit 1; }
