// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArtCanvas.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {
// Draws rectangles, lines and scaled shapes into an array of palette indices stored row by row. A
// shape first becomes a yes/no mask, found by testing a 4 x 4 grid of points in each pixel; the
// mask is then painted plain, with a ring round it, or kept and painted later. Drawing ends in
// Set, which drops what falls outside the clip or the picture, so a figure may run over the edge.
constexpr int SamplesPerSide = 4;
// A pixel is 8 units wide, so its sample centres are the whole numbers 1, 3, 5 and 7 and no
// fractions are needed.
constexpr int SampleUnits = 2 * SamplesPerSide; // sample centres sit on odd units
// 8 of the 16 samples: a pixel exactly half covered is painted.
constexpr int CoverageNeeded = SamplesPerSide * SamplesPerSide / 2;
} // namespace

ArtCanvas::ArtCanvas(int pictureWidth, int pictureHeight, Palette::Index ground)
    : width(pictureWidth)
    , height(pictureHeight)
    , clip{0, 0, pictureWidth, pictureHeight}
    , pixels(std::size_t(pictureWidth) * std::size_t(pictureHeight), ground)
{
}

void ArtCanvas::Set(int x, int y, Palette::Index colour)
{
    // The picture's bounds are tested as well as the clip, so a clip reaching past the picture
    // cannot give an index outside the array.
    if (clip.Contains(x, y) && x >= 0 && y >= 0 && x < width && y < height)
        pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] = colour;
}

void ArtCanvas::FillRect(const PixelRect& rect, Palette::Index colour)
{
    for (int y = rect.top; y <= rect.Bottom(); ++y)
        for (int x = rect.left; x <= rect.Right(); ++x)
            Set(x, y, colour);
}

void ArtCanvas::FrameRect(const PixelRect& rect, Palette::Index colour)
{
    for (int x = rect.left; x <= rect.Right(); ++x) {
        Set(x, rect.top, colour);
        Set(x, rect.Bottom(), colour);
    }
    for (int y = rect.top; y <= rect.Bottom(); ++y) {
        Set(rect.left, y, colour);
        Set(rect.Right(), y, colour);
    }
}

// Bresenham's line in whole numbers, both ends included: (0,0) to (4,2) paints (0,0), (1,1),
// (2,1), (3,2) and (4,2).
void ArtCanvas::Line(int x0, int y0, int x1, int y1, Palette::Index colour)
{
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1;
    const int stepY = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        Set(x0, y0, colour);
        if (x0 == x1 && y0 == y1)
            return;
        // Taken once, before error changes, so that both tests judge the same point and one pass
        // can step diagonally.
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x0 += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            y0 += stepY;
        }
    }
}

// Returns the mask row by row and sets area to the rectangle it covers, in the same coordinates as
// the placement's target.
std::vector<bool> ArtCanvas::Rasterise(const Shape& shape, const Placement& placement, PixelRect& area)
{
    const PixelRect& target = placement.target;
    const int unitsAcross = target.width * SampleUnits;
    const int unitsDown = target.height * SampleUnits;

    // Only the pixels under the shape's bounding box need sampling.
    auto [low, high] = shape.Bounds();
    // A half turn swaps the box's ends: in a frame 100 wide, 10 to 30 becomes 90 to 70, and the
    // swap restores low before high.
    if (placement.turned) {
        low = {placement.frameWidth - low.x, placement.frameHeight - low.y};
        high = {placement.frameWidth - high.x, placement.frameHeight - high.y};
        std::swap(low, high);
    }
    // The extra pixel on each side makes up for what the whole-number division cuts off; the
    // limits keep the box within the target.
    const int firstX = std::max(0, low.x * target.width / placement.frameWidth - 1);
    const int lastX = std::min(target.width - 1, high.x * target.width / placement.frameWidth + 1);
    const int firstY = std::max(0, low.y * target.height / placement.frameHeight - 1);
    const int lastY = std::min(target.height - 1, high.y * target.height / placement.frameHeight + 1);
    // A shape wholly outside the target gives an empty area rather than a negative size.
    area = {target.left + firstX, target.top + firstY, std::max(0, lastX - firstX + 1),
            std::max(0, lastY - firstY + 1)};

    std::vector<bool> mask(std::size_t(area.width) * std::size_t(area.height), false);
    for (int py = firstY; py <= lastY; ++py) {
        for (int px = firstX; px <= lastX; ++px) {
            int covered = 0;
            for (int sy = 0; sy < SamplesPerSide; ++sy) {
                for (int sx = 0; sx < SamplesPerSide; ++sx) {
                    int unitX = px * SampleUnits + 2 * sx + 1;
                    int unitY = py * SampleUnits + 2 * sy + 1;
                    // Turning the samples before scaling makes a turned shape
                    // the exact pixel image of the upright one.
                    if (placement.turned) {
                        unitX = unitsAcross - unitX;
                        unitY = unitsDown - unitY;
                    }
                    // Scales units to the frame: with a target 10 pixels wide and a frame of 100,
                    // pixel 3's first sample is unit 25 of 80 and lands on 31.
                    const int frameX = unitX * placement.frameWidth / unitsAcross;
                    const int frameY = unitY * placement.frameHeight / unitsDown;
                    if (shape.Contains(frameX, frameY))
                        ++covered;
                }
            }
            mask[std::size_t(py - firstY) * std::size_t(area.width) + std::size_t(px - firstX)] =
                covered >= CoverageNeeded;
        }
    }
    return mask;
}

// Rasterises as if the target began at 0,0, so that one mask can be painted at different places by
// FillMask, which adds the position back.
ArtCanvas::Mask ArtCanvas::Cover(const Shape& shape, const Placement& placement)
{
    Placement atOrigin = placement;
    atOrigin.target.left = 0;
    atOrigin.target.top = 0;
    Mask mask;
    mask.covered = Rasterise(shape, atOrigin, mask.area);
    return mask;
}

void ArtCanvas::FillMask(const Mask& mask, int targetLeft, int targetTop, Palette::Index colour)
{
    for (int y = 0; y < mask.area.height; ++y)
        for (int x = 0; x < mask.area.width; ++x)
            if (mask.covered[std::size_t(y) * std::size_t(mask.area.width) + std::size_t(x)])
                Set(targetLeft + mask.area.left + x, targetTop + mask.area.top + y, colour);
}

void ArtCanvas::FillShape(const Shape& shape, const Placement& placement, Palette::Index colour)
{
    PixelRect area{};
    const std::vector<bool> mask = Rasterise(shape, placement, area);
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            if (mask[std::size_t(y) * std::size_t(area.width) + std::size_t(x)])
                Set(area.left + x, area.top + y, colour);
}

void ArtCanvas::FillShapeOutlined(const Shape& shape, const Placement& placement, Palette::Index colour,
                                  Palette::Index outline, int outlineWidth)
{
    PixelRect area{};
    const std::vector<bool> mask = Rasterise(shape, placement, area);
    PaintOutlined(mask, area, colour, outline, outlineWidth);
}

// A full mask sends the rectangle through the same ring code as a shape, so its outline gets
// rounded corners too.
void ArtCanvas::FillRectOutlined(const PixelRect& rect, Palette::Index colour, Palette::Index outline, int outlineWidth)
{
    PaintOutlined(std::vector<bool>(std::size_t(rect.width) * std::size_t(rect.height), true), rect, colour, outline,
                  outlineWidth);
}

// The ring lies outside the mask, so the painting reaches outlineWidth pixels beyond area on each
// side.
void ArtCanvas::PaintOutlined(const std::vector<bool>& mask, const PixelRect& area, Palette::Index colour,
                              Palette::Index outline, int outlineWidth)
{
    auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < area.width && y < area.height
            && mask[std::size_t(y) * std::size_t(area.width) + std::size_t(x)];
    };
    // A round ring: as thick across a slope as along a row or a column.
    std::vector<std::pair<int, int>> reach;
    // For a width of 2, the offset (1,1) counts, as 2 is within 4, but (2,1) does not, as 5 is
    // beyond it. A width of 0 leaves no offsets and so no ring.
    for (int dy = -outlineWidth; dy <= outlineWidth; ++dy)
        for (int dx = -outlineWidth; dx <= outlineWidth; ++dx)
            if ((dx != 0 || dy != 0) && dx * dx + dy * dy <= outlineWidth * outlineWidth)
                reach.emplace_back(dx, dy);
    auto ringed = [&](int x, int y) {
        return std::any_of(reach.begin(), reach.end(), [&](auto d) { return inside(x + d.first, y + d.second); });
    };
    for (int y = -outlineWidth; y < area.height + outlineWidth; ++y) {
        for (int x = -outlineWidth; x < area.width + outlineWidth; ++x) {
            if (inside(x, y))
                Set(area.left + x, area.top + y, colour);
            else if (ringed(x, y))
                Set(area.left + x, area.top + y, outline);
        }
    }
}

// Copies with a half turn. Each pivot sum is a source coordinate plus its target coordinate: with
// a sum of 71, column 0 goes to 71 and column 10 to 61. Pixels are read as the copy proceeds, so a
// target overlapping the source would change what is still to be read.
void ArtCanvas::CopyTurned(const PixelRect& source, int pivotSumX, int pivotSumY)
{
    for (int y = source.top; y <= source.Bottom(); ++y)
        for (int x = source.left; x <= source.Right(); ++x)
            Set(pivotSumX - x, pivotSumY - y, At(x, y));
}

void ArtCanvas::FlipHorizontally(const PixelRect& rect)
{
    for (int y = rect.top; y <= rect.Bottom(); ++y) {
        // Swaps pairs from the two ends inwards; the middle column of an odd width stays where it
        // is.
        for (int left = rect.left, right = rect.Right(); left < right; ++left, --right) {
            const Palette::Index leftColour = At(left, y);
            Set(left, y, At(right, y));
            Set(right, y, leftColour);
        }
    }
}
