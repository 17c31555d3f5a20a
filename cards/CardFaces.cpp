// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardFaces.h"

#include "CardArt.h"

#include <QList>
#include <algorithm>
#include <array>
#include <deque>

namespace {

constexpr int Faces = 52;

QList<QRgb> ArtColours()
{
    QList<QRgb> colours;
    for (const Palette::Rgb& colour : Palette::Table)
        colours.append(qRgb(colour.red, colour.green, colour.blue));
    return colours;
}

QImage ToImage(const ArtCanvas& face)
{
    QImage image(face.Width(), face.Height(), QImage::Format_Indexed8);
    static const QList<QRgb> colours = ArtColours();
    image.setColorTable(colours);
    for (int y = 0; y < face.Height(); ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < face.Width(); ++x)
            row[x] = face.At(x, y);
    }
    return image;
}

} // namespace

const QImage& CardFaces::Face(int suit, int rank, double scale)
{
    // The scales met most lately, the newest first: the screen's own, and
    // while a zoom changes, the one before. A sprite keeps its face however
    // the faces here are let go.
    struct Made {
        double scale;
        std::array<QImage, Faces> faces;
    };
    static std::deque<Made> made;
    constexpr std::size_t Kept = 2;
    auto at = std::find_if(made.begin(), made.end(), [scale](const Made& m) { return m.scale == scale; });
    if (at == made.end()) {
        made.push_front({scale, {}});
        if (made.size() > Kept)
            made.pop_back();
        at = made.begin();
    }
    QImage& face = at->faces[std::size_t(suit * 13 + rank - 1)];
    if (face.isNull())
        face = ToImage(CardArt::Face(suit, rank, scale));
    return face;
}
