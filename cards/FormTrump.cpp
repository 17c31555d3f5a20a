// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormTrump.h"
#include "Fonts.h"

#include <QImage>
#include <cstdio>

TFormTrump* FormTrump = nullptr;

// The pictures are linked in from a static library; naming their initialiser
// keeps the linker from dropping them.
static void LoadPictures()
{
    Q_INIT_RESOURCE(velmora_pictures);
}

namespace {
constexpr int SheetWidth = 936;
constexpr int SheetHeight = 480;
} // namespace

TFormTrump::TFormTrump()
    : TForm(QStringLiteral("FormTrump"), 123, 150, clBtnFace, {QString::fromUtf8(MsGothic), 12, false})
    , ImageTrump(new TImage(Layer()))
{
    ImageTrump->SetBounds(0, 0, SheetWidth, SheetHeight);
    LoadPictures();
    // Decoded when the first face is painted, on the first tick: the main
    // window is on screen by then instead of waiting for it.
    ImageTrump->SetPictureSource([] {
        QImage sheet(QStringLiteral(":/cardsheet.bmp"));
        if (sheet.isNull()) // a broken build; white faces are better than a crash
            std::fprintf(stderr, "velmora: the card sheet is missing from the program\n");
        return sheet;
    });
    if (!FormTrump)
        FormTrump = this;
}

QList<QRgb> SheetColours()
{
    return FormTrump ? FormTrump->ImageTrump->Canvas().Picture().colorTable() : QList<QRgb>();
}

TFormTrump::~TFormTrump()
{
    if (FormTrump == this)
        FormTrump = nullptr;
}
