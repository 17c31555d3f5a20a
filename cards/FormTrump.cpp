// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormTrump.h"
#include "CardConstants.h"
#include "Fonts.h"

#include <cstdio>

// The pictures are linked in from a static library; naming their initialiser
// keeps the linker from dropping them.
static void LoadPictures()
{
    Q_INIT_RESOURCE(velmora_pictures);
}

namespace {
constexpr int SheetWidth = CardGeometry::SheetWidth;
constexpr int SheetHeight = CardGeometry::SheetHeight;

void ReleaseSheet(void* sheet)
{
    delete static_cast<QImage*>(sheet);
}
} // namespace

TFormTrump::TFormTrump()
    : TForm(QStringLiteral("FormTrump"), 123, 150, clBtnFace, {QString::fromUtf8(MsGothic), 12, false})
    , ImageTrump(new TImage(Layer()))
{
    ImageTrump->SetBounds(0, 0, SheetWidth, SheetHeight);
    LoadPictures();
    QImage sheet(QStringLiteral(":/cardsheet.bmp"));
    if (sheet.isNull()) // a broken build; white faces are better than a crash
        std::fprintf(stderr, "velmora: the card sheet is missing from the program\n");
    else
        ImageTrump->SetPicture(std::move(sheet));
}

QImage TFormTrump::Face(std::uint8_t suit, std::uint8_t rank) const
{
    const QImage& sheet = ImageTrump->Canvas().Picture();
    const QRect cell((rank - 1) * CardWidth, suit * CardHeight, CardWidth, CardHeight);
    if (!sheet.rect().contains(cell)) { // a sheet of the wrong size: white is better than a crash
        QImage white(CardWidth, CardHeight, QImage::Format_RGB32);
        white.fill(Qt::white);
        return white;
    }
    // Over the sheet's own pixels, read-only: QImage copies them out at the
    // first write, and the copy of the sheet it holds keeps them alive and
    // unchanged for as long as the face exists.
    const uchar* first = sheet.constScanLine(cell.top()) + cell.left() * sheet.depth() / 8;
    QImage face(first, cell.width(), cell.height(), sheet.bytesPerLine(), sheet.format(), ReleaseSheet,
                new QImage(sheet));
    face.setColorTable(sheet.colorTable());
    return face;
}

QList<QRgb> TFormTrump::Colours() const
{
    return ImageTrump->Canvas().Picture().colorTable();
}
