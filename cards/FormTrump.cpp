#include "FormTrump.h"
#include "Fonts.h"

#include <QImage>
#include <cstdio>

TFormTrump* FormTrump = nullptr;

namespace {
constexpr int SheetWidth = 936;
constexpr int SheetHeight = 480;
} // namespace

TFormTrump::TFormTrump()
    : TForm(QStringLiteral("FormTrump"), 123, 150, clBtnFace, {QString::fromUtf8(MsGothic), 12, false})
    , ImageTrump(new TImage(Layer()))
{
    ImageTrump->SetBounds(0, 0, SheetWidth, SheetHeight);
    QImage sheet(QStringLiteral(":/cardsheet.bmp"));
    if (sheet.isNull()) // a broken build; white faces are better than a crash
        std::fprintf(stderr, "velmora: the card sheet is missing from the program\n");
    else
        ImageTrump->Canvas().SetImage(sheet);
    if (!FormTrump)
        FormTrump = this;
}
