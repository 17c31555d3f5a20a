// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Colors.h"

#include <QImage>
#include <QList>
#include <cstdint>
#include <functional>

// The system's button-face colour, resolved from the desktop's palette where a window is coloured.
constexpr TColor clBtnFace = 0x8000000Fu;

QRgb ToQRgb(TColor c);
TColor FromQRgb(QRgb c);

// A rectangle as left, top, right, bottom; right and bottom lie just outside it.
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const TRect&) const = default;
};
inline TRect Rect(int left, int top, int right, int bottom)
{
    return {left, top, right, bottom};
}
inline TRect Bounds(int left, int top, int width, int height)
{
    return {left, top, left + width, top + height};
}

// The inverting mode is the only one the games draw with: a card's highlight.
enum class TPenMode { pmNot };

// The drawing surface of a bitmap. Everything drawn is clipped to the bitmap
// and reported to the owner, which repaints just that rectangle.
//
// The bitmap is kept at 32 bits a pixel, or at 8 bits a pixel over a table
// of at most 256 colours: the card sheet has 16 colours, and a picture that
// only ever receives its faces holds them exactly in a quarter of the memory,
// a quarter of the bytes to move for each copy. Every operation gives the
// same colours whichever way a picture is kept; a picture that would need a
// 257th colour goes over to 32 bits.
class TCanvas {
public:
    struct {
        TColor Color = clWhite;
    } Brush;
    struct {
        TPenMode Mode = TPenMode::pmNot;
    } Pen;

    // Every rectangle and position is in the game's pixels, the picture's
    // own size (ClipRect) too, at any device scale.
    TRect ClipRect() const { return {0, 0, width_, height_}; }

    // Plain source copy of src (on source) onto dest, pixel for pixel and never
    // scaled: of rectangles of different sizes, only what fits in both is
    // copied, from their top left corners.
    void CopyRect(const TRect& dest, const TCanvas& source, const TRect& src);
    void FillRect(const TRect& r); // with Brush.Color
    // Every pixel of the rectangle, outline and inside, becomes its complement
    // once (Pen.Mode pmNot); the brush colour plays no part.
    void Rectangle(const TRect& r);
    TColor Pixel(int x, int y) const; // clBlack outside the bitmap

    QImage Image() const;                            // the picture as 32-bit RGB, however it is kept
    const QImage& Picture() const { return image_; } // as it is kept, for painting it on screen
    // Takes the picture as it is: an 8-bit picture with its colour table stays
    // at 8 bits, any other is converted to 32-bit RGB once. A picture that
    // shares its pixels (a card face shown by every sprite of that card)
    // keeps sharing them until this canvas is drawn on.
    void SetImage(QImage image);

    // A picture drawn for a device scale: its bitmap holds the device pixels
    // of width x height pixels of the game, about round(width x scale) by
    // round(height x scale) of them (a card face from the card art, a table
    // made for the screen). Every operation then lands on the device pixels
    // by DevicePixels' rule: a copy puts the source's device pixels as they
    // are where the destination's corner lands, so a face copied anywhere
    // is the same pixels; a fill or an inversion covers from the rectangle's
    // first pixel's landing to the next one's; a pixel reads the device
    // pixel in the middle of its own. At scale 1 this is the picture as it is.
    void SetImage(QImage image, double scale, int width, int height);
    double Scale() const { return scale_; }
    // The same picture at another device scale, each device pixel taken from
    // the one nearest it before; what it shows is drawn afresh when next drawn.
    void Rescale(double scale);

    // Called with the rectangle that changed; the owning control repaints it.
    std::function<void(const TRect&)> OnChange;

private:
    TRect ToDevice(const TRect& r) const;
    TRect ToGame(const TRect& device) const; // the game's pixels that cover a rectangle of device pixels
    void Changed(const TRect& r);
    bool Indexed() const { return image_.format() == QImage::Format_Indexed8; }
    // The entry of an 8-bit picture's table that holds colour, added when
    // missing; -1 when the table is full.
    int IndexOf(QRgb colour);
    void MakeRgb32(); // an 8-bit picture goes over to 32 bits, colours unchanged
    void CopyPixels(const TRect& d, const QImage& source, int sourceLeft, int sourceTop);

    QImage image_;
    int width_ = 0;
    int height_ = 0;
    double scale_ = 1.0;
};
