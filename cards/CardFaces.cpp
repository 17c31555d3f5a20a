// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardFaces.h"

#include "CardArt.h"

#include <QList>
#include <array>
#include <map>

namespace {

constexpr int Faces = 52;

QList<QRgb> ArtColours()
{
    QList<QRgb> colours;
    for (const Palette::Rgb& colour : Palette::Table)
        colours.append(qRgb(colour.red, colour.green, colour.blue));
    return colours;
}

QImage ToImage(const ArtCanvas& face, double scale)
{
    QImage image(face.Width(), face.Height(), QImage::Format_Indexed8);
    static const QList<QRgb> colours = ArtColours();
    image.setColorTable(colours);
    for (int y = 0; y < face.Height(); ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < face.Width(); ++x)
            row[x] = face.At(x, y);
    }
    image.setDevicePixelRatio(scale);
    return image;
}

} // namespace

const QImage& CardFaces::Face(int suit, int rank, double scale)
{
    // Few scales ever meet: the screens' own, and a zoom's.
    static std::map<double, std::array<QImage, Faces>> made;
    QImage& face = made[scale][std::size_t(suit * 13 + rank - 1)];
    if (face.isNull())
        face = ToImage(CardArt::Face(suit, rank, scale), scale);
    return face;
}
