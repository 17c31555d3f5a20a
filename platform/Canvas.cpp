// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Canvas.h"
#include "DevicePixels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <type_traits>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

QRgb ToQRgb(TColor c)
{
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

TColor FromQRgb(QRgb c)
{
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

namespace {
constexpr int MaxColours = 256;
constexpr QRgb OpaqueBits = 0xFF000000u;

QRgb Opaque(QRgb c)
{
    return c | OpaqueBits;
}

QRgb Complement(QRgb c)
{
    return (~c & 0x00FFFFFFu) | OpaqueBits;
}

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

// The rows of a rectangle of a picture, one pointer step per row; the
// picture's own rows, so that a write detaches it once and not row by row.
template <typename Pixel>
struct Rows {
    using Byte = std::conditional_t<std::is_const_v<Pixel>, const uchar, uchar>;
    Pixel* first;
    qsizetype stride;
    Pixel* Row(int row) const { return reinterpret_cast<Pixel*>(reinterpret_cast<Byte*>(first) + row * stride); }
};

template <typename Pixel>
Rows<Pixel> RowsOf(QImage& image, const TRect& r)
{
    uchar* bits = image.bits(); // detaches a picture that shares its pixels
    return {reinterpret_cast<Pixel*>(bits + r.Top * image.bytesPerLine()) + r.Left, image.bytesPerLine()};
}

template <typename Pixel>
Rows<const Pixel> RowsOf(const QImage& image, int left, int top)
{
    return {reinterpret_cast<const Pixel*>(image.constBits() + top * image.bytesPerLine()) + left,
            image.bytesPerLine()};
}

// One row of 8-bit pixels to their 32-bit colours.
void ExpandRow(const uchar* in, QRgb* out, int width, const QRgb* colour)
{
    for (int x = 0; x < width; ++x)
        out[x] = colour[in[x]];
}

#if defined(__x86_64__) || defined(__i386__)
// The card sheet has 16 colours, so a face's pixels index a table that fits
// one SSSE3 register per byte of a pixel: a byte shuffle looks up 16 pixels
// at once. A face drops onto the 32-bit Pyramid table sixty times a second,
// and this does its 6 912 lookups several times faster than one at a time.
// Runs of 16 holding an index past the 16th colour go the plain way.
__attribute__((target("ssse3"))) void ExpandRowsSixteen(const Rows<const uchar>& from, const Rows<QRgb>& to, int width,
                                                        int height, const QRgb* colour)
{
    alignas(16) uchar plane[4][16];
    for (int i = 0; i < 16; ++i)
        for (int b = 0; b < 4; ++b)
            plane[b][i] = static_cast<uchar>(colour[i] >> (8 * b));
    const __m128i blue = _mm_load_si128(reinterpret_cast<const __m128i*>(plane[0]));
    const __m128i green = _mm_load_si128(reinterpret_cast<const __m128i*>(plane[1]));
    const __m128i red = _mm_load_si128(reinterpret_cast<const __m128i*>(plane[2]));
    const __m128i alpha = _mm_load_si128(reinterpret_cast<const __m128i*>(plane[3]));
    const __m128i high = _mm_set1_epi8(static_cast<char>(0xF0));
    for (int row = 0; row < height; ++row) {
        const uchar* in = from.Row(row);
        QRgb* out = to.Row(row);
        int x = 0;
        for (; x + 16 <= width; x += 16) {
            const __m128i index = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
            if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(index, high), _mm_setzero_si128())) != 0xFFFF) {
                ExpandRow(in + x, out + x, 16, colour);
                continue;
            }
            const __m128i b = _mm_shuffle_epi8(blue, index);
            const __m128i g = _mm_shuffle_epi8(green, index);
            const __m128i r = _mm_shuffle_epi8(red, index);
            const __m128i a = _mm_shuffle_epi8(alpha, index);
            const __m128i bgLow = _mm_unpacklo_epi8(b, g), bgHigh = _mm_unpackhi_epi8(b, g);
            const __m128i raLow = _mm_unpacklo_epi8(r, a), raHigh = _mm_unpackhi_epi8(r, a);
            auto* pixels = reinterpret_cast<__m128i*>(out + x);
            _mm_storeu_si128(pixels, _mm_unpacklo_epi16(bgLow, raLow));
            _mm_storeu_si128(pixels + 1, _mm_unpackhi_epi16(bgLow, raLow));
            _mm_storeu_si128(pixels + 2, _mm_unpacklo_epi16(bgHigh, raHigh));
            _mm_storeu_si128(pixels + 3, _mm_unpackhi_epi16(bgHigh, raHigh));
        }
        ExpandRow(in + x, out + x, width - x, colour);
    }
}

bool HasSsse3()
{
    static const bool has = __builtin_cpu_supports("ssse3");
    return has;
}
#endif

// The rows of a rectangle of 8-bit pixels to 32-bit ones through colour,
// which has an entry for every byte value; `tableSize` is how many of them
// the source's table really holds.
void ExpandRows(const Rows<const uchar>& from, const Rows<QRgb>& to, int width, int height, const QRgb* colour,
                [[maybe_unused]] qsizetype tableSize)
{
#if defined(__x86_64__) || defined(__i386__)
    if (tableSize <= 16 && HasSsse3()) {
        ExpandRowsSixteen(from, to, width, height, colour);
        return;
    }
#endif
    for (int row = 0; row < height; ++row)
        ExpandRow(from.Row(row), to.Row(row), width, colour);
}
} // namespace

void TCanvas::SetImage(QImage image)
{
    const int width = image.width();
    const int height = image.height();
    SetImage(std::move(image), 1.0, width, height);
}

void TCanvas::SetImage(QImage image, double scale, int width, int height)
{
    const bool kept = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_Indexed8;
    image_ = kept ? std::move(image) : image.convertToFormat(QImage::Format_RGB32);
    image_.setDevicePixelRatio(1); // painted by its own pixels, the scale kept here
    width_ = width;
    height_ = height;
    scale_ = scale;
    Changed(ClipRect());
}

void TCanvas::Rescale(double scale)
{
    if (scale == scale_ || image_.isNull())
        return;
    SetImage(
        image_.scaled(DevicePixels::BitmapSize(width_, height_, scale), Qt::IgnoreAspectRatio, Qt::FastTransformation),
        scale, width_, height_);
}

TRect TCanvas::ToDevice(const TRect& r) const
{
    if (scale_ == 1.0)
        return r;
    using DevicePixels::Snap;
    return {Snap(r.Left, scale_), Snap(r.Top, scale_), Snap(r.Right, scale_), Snap(r.Bottom, scale_)};
}

TRect TCanvas::ToGame(const TRect& device) const
{
    if (scale_ == 1.0)
        return device;
    // Generous by a pixel: what a change touched is repainted whole.
    const TRect game{int(std::floor(device.Left / scale_)) - 1, int(std::floor(device.Top / scale_)) - 1,
                     int(std::ceil(device.Right / scale_)) + 1, int(std::ceil(device.Bottom / scale_)) + 1};
    return Clipped(game, width_, height_);
}

QImage TCanvas::Image() const
{
    return Indexed() ? image_.convertToFormat(QImage::Format_RGB32) : image_;
}

void TCanvas::Changed(const TRect& r)
{
    if (OnChange && r.Width() > 0 && r.Height() > 0)
        OnChange(r);
}

int TCanvas::IndexOf(QRgb colour)
{
    colour = Opaque(colour);
    QList<QRgb> table = image_.colorTable();
    for (qsizetype i = 0; i < table.size(); ++i)
        if (Opaque(table[i]) == colour)
            return static_cast<int>(i);
    if (table.size() >= MaxColours)
        return -1;
    table.append(colour);
    image_.setColorTable(table);
    return static_cast<int>(table.size() - 1);
}

void TCanvas::MakeRgb32()
{
    image_ = image_.convertToFormat(QImage::Format_RGB32);
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas& source, const TRect& src)
{
    if (dest.Width() <= 0 || dest.Height() <= 0 || src.Width() <= 0 || src.Height() <= 0)
        return;
    // What fits in both rectangles, as the source's device pixels: placed as
    // they are where the destination's corner lands, so that every copy of
    // one face is the same pixels wherever it goes.
    const int width = std::min(dest.Width(), src.Width());
    const int height = std::min(dest.Height(), src.Height());
    const TRect from = source.ToDevice(Bounds(src.Left, src.Top, width, height));
    const TRect to = ToDevice(Bounds(dest.Left, dest.Top, width, height));
    if (source.scale_ != scale_) {
        // Kept at another scale (a picture not yet drawn again for a new
        // one): the nearest pixels, once.
        const TRect part = Clipped(from, source.image_.width(), source.image_.height());
        if (part.Width() <= 0 || part.Height() <= 0 || to.Width() <= 0 || to.Height() <= 0)
            return;
        TCanvas scaled;
        scaled.SetImage(source.image_.copy(part.Left, part.Top, part.Width(), part.Height())
                            .scaled(to.Width(), to.Height(), Qt::IgnoreAspectRatio, Qt::FastTransformation),
                        scale_, width, height);
        CopyRect(Bounds(dest.Left, dest.Top, width, height), scaled, Bounds(0, 0, width, height));
        return;
    }
    // Pixel for pixel, cut to what lies on both bitmaps.
    const int dx = from.Left - to.Left;
    const int dy = from.Top - to.Top;
    TRect d = Clipped(Bounds(to.Left, to.Top, from.Width(), from.Height()), image_.width(), image_.height());
    const TRect s = Clipped(Rect(d.Left + dx, d.Top + dy, d.Right + dx, d.Bottom + dy), source.image_.width(),
                            source.image_.height());
    d = Rect(s.Left - dx, s.Top - dy, s.Right - dx, s.Bottom - dy);
    if (d.Width() <= 0 || d.Height() <= 0)
        return;
    CopyPixels(d, source.image_, s.Left, s.Top);
    Changed(ToGame(d));
}

void TCanvas::CopyPixels(const TRect& d, const QImage& source, int sourceLeft, int sourceTop)
{
    const bool fromIndexed = source.format() == QImage::Format_Indexed8;
    if (Indexed() && fromIndexed) {
        // Each of the source's colours to the entry of ours that holds it;
        // when the tables agree, as they do for faces of the same sheet, the
        // bytes move as they are.
        std::array<uchar, MaxColours> entry{};
        const QList<QRgb> colours = source.colorTable();
        const QList<QRgb> ours = image_.colorTable();
        bool same = ours.size() >= colours.size() && std::equal(colours.begin(), colours.end(), ours.begin());
        if (!same) {
            bool identity = true;
            for (qsizetype i = 0; i < colours.size(); ++i) {
                const int index = IndexOf(colours[i]);
                if (index < 0) {
                    MakeRgb32();
                    CopyPixels(d, source, sourceLeft, sourceTop);
                    return;
                }
                entry[i] = static_cast<uchar>(index);
                identity = identity && index == i;
            }
            same = identity;
        }
        const auto to = RowsOf<uchar>(image_, d);
        const auto from = RowsOf<uchar>(source, sourceLeft, sourceTop); // after ours: the source may be us
        for (int row = 0; row < d.Height(); ++row) {
            if (same) {
                std::memmove(to.Row(row), from.Row(row), static_cast<std::size_t>(d.Width()));
                continue;
            }
            const uchar* in = from.Row(row);
            uchar* out = to.Row(row);
            for (int x = 0; x < d.Width(); ++x)
                out[x] = entry[in[x]];
        }
        return;
    }
    if (Indexed())
        MakeRgb32(); // 32-bit colours coming in: no table of ours is sure to hold them
    const auto to = RowsOf<QRgb>(image_, d);
    if (fromIndexed) {
        std::array<QRgb, MaxColours> colour;
        colour.fill(OpaqueBits);
        const QList<QRgb> table = source.colorTable();
        for (qsizetype i = 0; i < table.size() && i < MaxColours; ++i)
            colour[i] = Opaque(table[i]);
        ExpandRows(RowsOf<uchar>(source, sourceLeft, sourceTop), to, d.Width(), d.Height(), colour.data(),
                   table.size());
        return;
    }
    const auto from = RowsOf<QRgb>(source, sourceLeft, sourceTop);
    const std::size_t bytes = static_cast<std::size_t>(d.Width()) * sizeof(QRgb);
    for (int row = 0; row < d.Height(); ++row)
        std::memmove(to.Row(row), from.Row(row), bytes);
}

void TCanvas::FillRect(const TRect& r)
{
    const TRect c = Clipped(ToDevice(r), image_.width(), image_.height());
    if (c.Width() <= 0 || c.Height() <= 0)
        return;
    const QRgb colour = ToQRgb(Brush.Color);
    const int index = Indexed() ? IndexOf(colour) : -1;
    if (index >= 0) {
        const auto rows = RowsOf<uchar>(image_, c);
        for (int row = 0; row < c.Height(); ++row)
            std::memset(rows.Row(row), index, static_cast<std::size_t>(c.Width()));
        Changed(ToGame(c));
        return;
    }
    if (Indexed())
        MakeRgb32();
    const auto rows = RowsOf<QRgb>(image_, c);
    for (int row = 0; row < c.Height(); ++row)
        std::fill(rows.Row(row), rows.Row(row) + c.Width(), colour);
    Changed(ToGame(c));
}

void TCanvas::Rectangle(const TRect& r)
{
    const TRect c = Clipped(ToDevice(r), image_.width(), image_.height());
    if (c.Width() <= 0 || c.Height() <= 0)
        return;
    if (Indexed()) {
        // Each entry to the one holding its complement, added when missing.
        std::array<uchar, MaxColours> complement{};
        const QList<QRgb> colours = image_.colorTable();
        bool room = true;
        for (qsizetype i = 0; i < colours.size() && room; ++i) {
            const int index = IndexOf(Complement(colours[i]));
            room = index >= 0;
            complement[i] = static_cast<uchar>(index);
        }
        if (room) {
            const auto rows = RowsOf<uchar>(image_, c);
            for (int row = 0; row < c.Height(); ++row) {
                uchar* line = rows.Row(row);
                for (int x = 0; x < c.Width(); ++x)
                    line[x] = complement[line[x]];
            }
            Changed(ToGame(c));
            return;
        }
        MakeRgb32();
    }
    const auto rows = RowsOf<QRgb>(image_, c);
    for (int row = 0; row < c.Height(); ++row) {
        QRgb* line = rows.Row(row);
        for (int x = 0; x < c.Width(); ++x)
            line[x] = Complement(line[x]);
    }
    Changed(ToGame(c));
}

TColor TCanvas::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return clBlack;
    if (scale_ != 1.0) {
        // The middle one of the device pixels the game's pixel covers.
        const TRect device = ToDevice(Bounds(x, y, 1, 1));
        x = std::clamp((device.Left + device.Right - 1) / 2, 0, image_.width() - 1);
        y = std::clamp((device.Top + device.Bottom - 1) / 2, 0, image_.height() - 1);
    }
    return FromQRgb(image_.pixel(x, y));
}
