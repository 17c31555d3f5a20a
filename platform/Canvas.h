#pragma once
#include "Colors.h"

#include <QImage>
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
inline TRect Rect(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }
inline TRect Bounds(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }

enum class TPenMode { pmCopy, pmNot };

// The drawing surface of a bitmap. Everything drawn is clipped to the bitmap
// and reported to the owner, which repaints just that rectangle.
class TCanvas {
public:
    struct {
        TColor Color = clWhite;
    } Brush;
    struct {
        TPenMode Mode = TPenMode::pmCopy;
        TColor Color = clBlack;
    } Pen;

    TRect ClipRect() const { return {0, 0, image_.width(), image_.height()}; }

    // Plain source copy of src (on source) onto dest; equal sizes copy pixel for pixel.
    // A copy that replaces the whole picture shares the source's pixels until either side is written.
    void CopyRect(const TRect& dest, const TCanvas& source, const TRect& src);
    void FillRect(const TRect& r);        // with Brush.Color
    // With Pen.Mode pmNot every pixel of the rectangle, outline and inside,
    // becomes its complement once; with pmCopy: outline in Pen.Color, inside in Brush.Color.
    void Rectangle(const TRect& r);
    TColor Pixel(int x, int y) const;     // clBlack outside the bitmap

    const QImage& Image() const { return image_; }
    QImage& Image() { return image_; }
    void SetImage(QImage image);          // takes the picture as it is (converted to RGB32 once)

    // Called with the rectangle that changed; the owning control repaints it.
    std::function<void(const TRect&)> OnChange;

private:
    void Changed(const TRect& r);
    bool ShowsShared() const; // image_ still shows sharedSource_'s pixels (not written since)
    QImage image_;
    QImage sharedSource_; // the picture whose pixels image_ shows read-only, kept alive and unchanged
};
