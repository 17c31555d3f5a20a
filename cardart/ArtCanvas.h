// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Palette.h"
#include "Shape.h"

#include <cstdint>
#include <vector>

struct PixelRect {
    int left;
    int top;
    int width;
    int height;

    int Right() const { return left + width - 1; }
    int Bottom() const { return top + height - 1; }
    bool Contains(int x, int y) const { return x >= left && x <= Right() && y >= top && y <= Bottom(); }
};

// Where a shape's frame lands on the canvas: the frame is scaled onto the
// target rectangle, optionally turned by 180 degrees (the lower pips and the
// mirrored half of a court picture point the other way).
struct Placement {
    PixelRect target;
    int frameWidth;
    int frameHeight;
    bool turned = false;
};

// A paletted picture with the few drawing operations the artwork needs, in
// its own pixels. All drawing is limited to the clip rectangle.
class ArtCanvas {
public:
    ArtCanvas(int pictureWidth, int pictureHeight, Palette::Index ground);

    int Width() const { return width; }
    int Height() const { return height; }
    Palette::Index At(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    void Set(int x, int y, Palette::Index colour);

    void SetClip(const PixelRect& rect) { clip = rect; }
    void ResetClip() { clip = {0, 0, width, height}; }

    void FillRect(const PixelRect& rect, Palette::Index colour);
    void FrameRect(const PixelRect& rect, Palette::Index colour);
    void Line(int x0, int y0, int x1, int y1, Palette::Index colour);

    // A pixel is painted when at least half of its 4 x 4 samples fall inside.
    void FillShape(const Shape& shape, const Placement& placement, Palette::Index colour);

    // Which pixels a shape covers, by the rule FillShape paints by, relative
    // to the target's top-left corner: the same wherever the target lies.
    struct Mask {
        PixelRect area; // relative to the target
        std::vector<bool> covered;
    };
    static Mask Cover(const Shape& shape, const Placement& placement);
    void FillMask(const Mask& mask, int targetLeft, int targetTop, Palette::Index colour);
    // Same, ringed outside the filled area by every pixel whose centre lies
    // within `outlineWidth` of a filled pixel's centre: one pixel wide, the
    // pixels that share an edge with the area.
    void FillShapeOutlined(const Shape& shape, const Placement& placement, Palette::Index colour,
                           Palette::Index outline, int outlineWidth = 1);
    // A rectangle filled and ringed the same way.
    void FillRectOutlined(const PixelRect& rect, Palette::Index colour, Palette::Index outline, int outlineWidth);

    // Copies the pixels of source turned by 180 degrees about the point
    // (pivotSumX / 2, pivotSumY / 2): pixel (x, y) goes to (pivotSumX - x, pivotSumY - y).
    void CopyTurned(const PixelRect& source, int pivotSumX, int pivotSumY);
    // Reverses every row of rect in place.
    void FlipHorizontally(const PixelRect& rect);

    const std::vector<Palette::Index>& Pixels() const { return pixels; }

private:
    static std::vector<bool> Rasterise(const Shape& shape, const Placement& placement, PixelRect& area);
    void PaintOutlined(const std::vector<bool>& mask, const PixelRect& area, Palette::Index colour,
                       Palette::Index outline, int outlineWidth);

    int width;
    int height;
    PixelRect clip;
    std::vector<Palette::Index> pixels;
};
