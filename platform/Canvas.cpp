#include "Canvas.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

QRgb ToQRgb(TColor c)
{
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

TColor FromQRgb(QRgb c)
{
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

namespace {
// What of r lies on an image of the given size.
TRect Clipped(const TRect& r, int width, int height)
{
    TRect c{std::max(r.Left, 0), std::max(r.Top, 0), std::min(r.Right, width), std::min(r.Bottom, height)};
    if (c.Right < c.Left)
        c.Right = c.Left;
    if (c.Bottom < c.Top)
        c.Bottom = c.Top;
    return c;
}
} // namespace

void TCanvas::SetImage(QImage image)
{
    image_ = image.format() == QImage::Format_RGB32 ? std::move(image) : image.convertToFormat(QImage::Format_RGB32);
    sharedSource_ = QImage();
    Changed(ClipRect());
}

void TCanvas::Changed(const TRect& r)
{
    if (OnChange && r.Width() > 0 && r.Height() > 0)
        OnChange(r);
}

bool TCanvas::ShowsShared() const
{
    if (sharedSource_.isNull())
        return false;
    const uchar* begin = sharedSource_.constBits();
    const uchar* pixels = image_.constBits();
    return pixels >= begin && pixels < begin + sharedSource_.sizeInBytes();
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas& source, const TRect& src)
{
    if (dest.Width() <= 0 || dest.Height() <= 0 || src.Width() <= 0 || src.Height() <= 0)
        return;
    if (dest.Width() != src.Width() || dest.Height() != src.Height()) {
        // Different sizes stretch; nothing in the games needs it, but it must not fail.
        QPainter painter(&image_);
        painter.drawImage(QRect(dest.Left, dest.Top, dest.Width(), dest.Height()), source.image_,
                          QRect(src.Left, src.Top, src.Width(), src.Height()));
        Changed(Clipped(dest, image_.width(), image_.height()));
        return;
    }
    // Equal sizes: a pixel-for-pixel copy, cut to what lies on both bitmaps.
    const int dx = src.Left - dest.Left;
    const int dy = src.Top - dest.Top;
    TRect d = Clipped(dest, image_.width(), image_.height());
    const TRect s = Clipped(Rect(d.Left + dx, d.Top + dy, d.Right + dx, d.Bottom + dy),
                            source.image_.width(), source.image_.height());
    d = Rect(s.Left - dx, s.Top - dy, s.Right - dx, s.Bottom - dy);
    if (d.Width() <= 0 || d.Height() <= 0)
        return;
    if (d == ClipRect() && &source != this && image_.format() == QImage::Format_RGB32 &&
        source.image_.format() == QImage::Format_RGB32) {
        // The whole picture is replaced (a card face from the sheet): show the
        // source's pixels in place instead of copying them. The first write
        // to this canvas copies them out (QImage never writes into a buffer
        // it was given read-only), and holding the source's image keeps those
        // pixels as they are now: a write to the source copies its own first.
        const uchar* first = source.image_.constScanLine(s.Top) + static_cast<std::size_t>(s.Left) * sizeof(QRgb);
        QImage owner = source.ShowsShared() ? source.sharedSource_ : source.image_;
        image_ = QImage(first, d.Width(), d.Height(), source.image_.bytesPerLine(), QImage::Format_RGB32);
        sharedSource_ = std::move(owner);
        Changed(d);
        return;
    }
    const std::size_t bytes = static_cast<std::size_t>(d.Width()) * sizeof(QRgb);
    for (int row = 0; row < d.Height(); ++row) {
        const auto* from = reinterpret_cast<const QRgb*>(source.image_.constScanLine(s.Top + row)) + s.Left;
        auto* to = reinterpret_cast<QRgb*>(image_.scanLine(d.Top + row)) + d.Left;
        std::memmove(to, from, bytes);
    }
    Changed(d);
}

void TCanvas::FillRect(const TRect& r)
{
    const TRect c = Clipped(r, image_.width(), image_.height());
    const QRgb colour = ToQRgb(Brush.Color);
    for (int row = c.Top; row < c.Bottom; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(row));
        std::fill(line + c.Left, line + c.Right, colour);
    }
    Changed(c);
}

void TCanvas::Rectangle(const TRect& r)
{
    const TRect c = Clipped(r, image_.width(), image_.height());
    if (Pen.Mode == TPenMode::pmNot) {
        for (int row = c.Top; row < c.Bottom; ++row) {
            auto* line = reinterpret_cast<QRgb*>(image_.scanLine(row));
            for (int x = c.Left; x < c.Right; ++x)
                line[x] = (~line[x] & 0x00FFFFFFu) | 0xFF000000u;
        }
        Changed(c);
        return;
    }
    FillRect(r);
    const QRgb pen = ToQRgb(Pen.Color);
    for (int x = r.Left; x < r.Right; ++x) {
        if (x < 0 || x >= image_.width())
            continue;
        if (r.Top >= 0 && r.Top < image_.height())
            image_.setPixel(x, r.Top, pen);
        if (r.Bottom - 1 >= 0 && r.Bottom - 1 < image_.height())
            image_.setPixel(x, r.Bottom - 1, pen);
    }
    for (int y = r.Top; y < r.Bottom; ++y) {
        if (y < 0 || y >= image_.height())
            continue;
        if (r.Left >= 0 && r.Left < image_.width())
            image_.setPixel(r.Left, y, pen);
        if (r.Right - 1 >= 0 && r.Right - 1 < image_.width())
            image_.setPixel(r.Right - 1, y, pen);
    }
}

TColor TCanvas::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height())
        return clBlack;
    return FromQRgb(image_.pixel(x, y));
}
