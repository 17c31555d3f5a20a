// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Canvas.h"

#include <QtTest>

namespace {
TCanvas Filled(int w, int h, TColor colour)
{
    TCanvas c;
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(ToQRgb(colour));
    c.SetImage(img);
    return c;
}

// A source whose every pixel is distinct, so a misplaced copy shows.
TCanvas Gradient(int w, int h)
{
    TCanvas c;
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x, y, (x + y) & 0xFF));
    c.SetImage(img);
    return c;
}
// A picture of 8 bits a pixel over the given colours: one column of each
// colour, in the order of the table, repeated across the width.
TCanvas Striped(const QList<QRgb>& colours, int height = 4, int width = 0)
{
    const int n = static_cast<int>(colours.size());
    QImage img(width > 0 ? width : n, height, QImage::Format_Indexed8);
    img.setColorTable(colours);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, static_cast<uint>(x % n));
    TCanvas c;
    c.SetImage(img);
    return c;
}

// 256 distinct colours: a table with no room left.
QList<QRgb> FullTable()
{
    QList<QRgb> colours;
    for (int i = 0; i < 256; ++i)
        colours << qRgb(i, 255 - i, 7);
    return colours;
}
} // namespace

class TestCanvas : public QObject {
    Q_OBJECT
private slots:
    void colourEncodingMatchesStoredForm()
    {
        QCOMPARE(RGB(32, 176, 32), TColor(2142240));
        QCOMPARE(FromQRgb(ToQRgb(clTeal)), clTeal);
        QCOMPARE(qGreen(ToQRgb(clTeal)), 128);
        QCOMPARE(qRed(ToQRgb(clAqua)), 0);
    }

    // A drop centred near an edge copies what lies on the table and cuts the rest.
    void copyIsClippedAtEveryEdge_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::newRow("inside") << 10 << 10;
        QTest::newRow("off left") << -30 << 5;
        QTest::newRow("off top") << 5 << -40;
        QTest::newRow("off right") << 90 << 10;
        QTest::newRow("off bottom") << 10 << 70;
        QTest::newRow("off corner") << -50 << -60;
        QTest::newRow("wholly outside") << 500 << 500;
    }
    void copyIsClippedAtEveryEdge()
    {
        QFETCH(int, left);
        QFETCH(int, top);
        TCanvas table = Filled(120, 100, clWhite);
        const TCanvas face = Gradient(72, 96);
        TRect changed;
        table.OnChange = [&](const TRect& r) { changed = r; };
        table.CopyRect(Bounds(left, top, 72, 96), face, face.ClipRect());
        int copied = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 120; ++x) {
                const bool inside = x >= left && x < left + 72 && y >= top && y < top + 96;
                const TColor expected = inside ? face.Pixel(x - left, y - top) : clWhite;
                QCOMPARE(table.Pixel(x, y), expected);
                copied += inside;
            }
        QCOMPARE(changed.Width() * changed.Height(), copied);
    }

    void copyFromPartOfTheSource()
    {
        TCanvas dest = Filled(72, 96, clWhite);
        const TCanvas sheet = Gradient(200, 200);
        dest.CopyRect(dest.ClipRect(), sheet, Bounds(72, 96, 72, 96));
        QCOMPARE(dest.Pixel(0, 0), sheet.Pixel(72, 96));
        QCOMPARE(dest.Pixel(71, 95), sheet.Pixel(143, 191));
    }

    // A copy that fills the whole picture stays what it showed, whichever
    // side is written afterwards.
    void wholeCopiesStayIndependent_data()
    {
        QTest::addColumn<QString>("written");
        QTest::newRow("copy inverted") << "copy";
        QTest::newRow("source filled") << "source";
        QTest::newRow("source replaced") << "replaced";
        QTest::newRow("middle of a chain replaced") << "middle";
        QTest::newRow("source of a chain inverted") << "chain source";
    }
    void wholeCopiesStayIndependent()
    {
        QFETCH(QString, written);
        TCanvas sheet = Gradient(200, 200);
        TCanvas card = Filled(72, 96, clWhite);
        TCanvas table = Filled(72, 96, clWhite);
        const QImage sheetBefore = sheet.Image().copy();
        const TRect cell = Bounds(72, 96, 72, 96);
        card.CopyRect(card.ClipRect(), sheet, cell);
        table.CopyRect(table.ClipRect(), card, card.ClipRect());
        const QImage face = sheetBefore.copy(72, 96, 72, 96);
        QCOMPARE(card.Image(), face);

        if (written == "copy") {
            card.Pen.Mode = TPenMode::pmNot;
            card.Rectangle(card.ClipRect());
            QCOMPARE(sheet.Image(), sheetBefore);
            QCOMPARE(table.Image(), face);
            QCOMPARE(card.Pixel(0, 0), FromQRgb(~face.pixel(0, 0)));
        } else if (written == "source") {
            sheet.Brush.Color = clAqua;
            sheet.FillRect(sheet.ClipRect());
            QCOMPARE(card.Image(), face);
            QCOMPARE(table.Image(), face);
        } else if (written == "replaced") {
            sheet.SetImage(Filled(200, 200, clNavy).Image());
            QCOMPARE(card.Image(), face);
        } else if (written == "middle") {
            card.SetImage(Filled(72, 96, clYellow).Image());
            QCOMPARE(table.Image(), face);
            QCOMPARE(sheet.Image(), sheetBefore);
        } else {
            sheet.Pen.Mode = TPenMode::pmNot;
            sheet.Rectangle(sheet.ClipRect());
            QCOMPARE(card.Image(), face);
            QCOMPARE(table.Image(), face);
        }
    }

    void fillIsClipped()
    {
        TCanvas c = Filled(10, 10, clWhite);
        c.Brush.Color = clTeal;
        c.FillRect(Rect(-5, 8, 3, 20));
        QCOMPARE(c.Pixel(0, 9), clTeal);
        QCOMPARE(c.Pixel(2, 8), clTeal);
        QCOMPARE(c.Pixel(3, 9), clWhite);
        QCOMPARE(c.Pixel(0, 7), clWhite);
    }

    void invertingRectangleComplementsEveryPixelOnce()
    {
        TCanvas c = Gradient(72, 96);
        const QImage before = c.Image().copy();
        c.Pen.Mode = TPenMode::pmNot;
        c.Rectangle(c.ClipRect());
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 72; ++x)
                QCOMPARE(c.Pixel(x, y), FromQRgb(~before.pixel(x, y)));
        c.Rectangle(c.ClipRect());
        QCOMPARE(c.Image(), before);
    }

    // A picture kept at 8 bits a pixel gives the colours a 32-bit one would.
    void eightBitPictureKeepsItsColours()
    {
        TCanvas c = Striped({qRgb(0, 128, 128), qRgb(255, 255, 255), qRgb(208, 0, 0)});
        QCOMPARE(c.Picture().format(), QImage::Format_Indexed8);
        QCOMPARE(c.Pixel(0, 3), clTeal);
        QCOMPARE(c.Pixel(1, 0), clWhite);
        QCOMPARE(c.Pixel(2, 1), RGB(208, 0, 0));
        const QImage whole = c.Image();
        QCOMPARE(whole.format(), QImage::Format_RGB32);
        QCOMPARE(whole.pixel(2, 2) & 0xFFFFFFu, 0xD00000u);

        c.Brush.Color = clAqua; // not in the table yet
        c.FillRect(Rect(0, 0, 2, 1));
        QCOMPARE(c.Pixel(0, 0), clAqua);
        QCOMPARE(c.Pixel(1, 0), clAqua);
        QCOMPARE(c.Pixel(2, 0), RGB(208, 0, 0));
        QCOMPARE(c.Pixel(0, 1), clTeal);
        QCOMPARE(c.Picture().format(), QImage::Format_Indexed8);
    }

    // The inverting highlight on an 8-bit picture: every pixel takes the
    // complement of its colour, and a second inversion gives the picture back.
    void eightBitInversionComplementsEachColour()
    {
        TCanvas c = Striped({qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(0, 128, 128), qRgb(248, 200, 16)});
        c.Pen.Mode = TPenMode::pmNot;
        c.Rectangle(Rect(0, 0, 4, 2)); // the top two rows
        QCOMPARE(c.Pixel(0, 0), clWhite);
        QCOMPARE(c.Pixel(1, 1), clBlack);
        QCOMPARE(c.Pixel(2, 0), RGB(255, 127, 127));
        QCOMPARE(c.Pixel(3, 1), RGB(7, 55, 239));
        QCOMPARE(c.Pixel(2, 2), clTeal); // below the rectangle: untouched
        c.Rectangle(Rect(0, 0, 4, 2));
        QCOMPARE(c.Pixel(2, 0), clTeal);
        QCOMPARE(c.Pixel(3, 1), RGB(248, 200, 16));
        QCOMPARE(c.Picture().format(), QImage::Format_Indexed8);
    }

    // Copies between pictures whatever way each keeps its pixels; the source's
    // table lists its colours in another order than the destination's, or
    // the destination keeps 32 bits.
    void copyKeepsColoursWhateverTheTables_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::newRow("8-bit, same table") << "same";
        QTest::newRow("8-bit, colours in another order") << "reordered";
        QTest::newRow("8-bit, table full") << "full";
        QTest::newRow("32-bit") << "32";
    }
    void copyKeepsColoursWhateverTheTables()
    {
        QFETCH(QString, destination);
        const QRgb red = qRgb(208, 0, 0), navy = qRgb(0, 0, 128), white = qRgb(255, 255, 255);
        const TCanvas source = Striped({red, navy, white});
        TCanvas table = destination == "same" ? Striped({red, navy, white, qRgb(0, 128, 0)}, 3)
            : destination == "reordered"      ? Striped({white, red}, 3, 6)
            : destination == "full"           ? Striped(FullTable(), 3)
                                              : Filled(6, 3, clYellow);
        const TColor left = table.Pixel(0, 0), below = table.Pixel(2, 2);
        table.CopyRect(Bounds(1, 0, 3, 2), source, Bounds(0, 1, 3, 2));
        for (int y = 0; y < 2; ++y) {
            QCOMPARE(table.Pixel(1, y), RGB(208, 0, 0));
            QCOMPARE(table.Pixel(2, y), clNavy);
            QCOMPARE(table.Pixel(3, y), clWhite);
        }
        QCOMPARE(table.Pixel(0, 0), left); // outside the copy: untouched
        QCOMPARE(table.Pixel(2, 2), below);
    }

    // 8-bit pixels copied onto a 32-bit picture, as a face drops onto the
    // Pyramid table: every pixel takes its table colour, in rows of any
    // width, whatever the size of the table. An index past the end of the
    // table, in a table of 16 colours or fewer, is black.
    void eightBitOntoThirtyTwoBits_data()
    {
        QTest::addColumn<int>("colours");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("pastTheTable"); // every how many pixels an index lies past the table; 0: never
        // clang-format off
        QTest::newRow("16 colours, a face's width")       << 16  << 72 << 0;
        QTest::newRow("16 colours, narrower than 16")     << 16  << 15 << 0;
        QTest::newRow("16 colours, one past 16")          << 16  << 17 << 0;
        QTest::newRow("5 colours")                        << 5   << 40 << 0;
        QTest::newRow("40 colours, indices past 16")      << 40  << 72 << 0;
        QTest::newRow("256 colours")                      << 256 << 33 << 0;
        QTest::newRow("16 colours, some indices past it") << 16  << 72 << 5;
        QTest::newRow("3 colours, some indices past it")  << 3   << 35 << 4;
        // clang-format on
    }
    void eightBitOntoThirtyTwoBits()
    {
        QFETCH(int, colours);
        QFETCH(int, width);
        QFETCH(int, pastTheTable);
        QList<QRgb> table;
        for (int i = 0; i < colours; ++i)
            table << qRgb((i * 37) & 0xFF, (i * 91 + 7) & 0xFF, 255 - i);
        constexpr int Height = 3;
        QImage picture(width, Height, QImage::Format_Indexed8);
        picture.setColorTable(table);
        auto indexAt = [&](int x, int y) {
            const int n = y * width + x;
            return pastTheTable > 0 && n % pastTheTable == 0 ? colours + n % 7 : (x * 7 + y * 3) % colours;
        };
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < width; ++x)
                picture.scanLine(y)[x] = static_cast<uchar>(indexAt(x, y));
        TCanvas source;
        source.SetImage(picture);
        TCanvas dest = Filled(width + 2, Height + 2, clYellow);
        dest.CopyRect(Bounds(1, 1, width, Height), source, Bounds(0, 0, width, Height));
        QCOMPARE(dest.Picture().format(), QImage::Format_RGB32);
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < width; ++x) {
                const int index = indexAt(x, y);
                const TColor expected = index < colours ? FromQRgb(table[index]) : clBlack;
                QVERIFY2(dest.Pixel(x + 1, y + 1) == expected, qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
        for (int y = 0; y < Height + 2; ++y) { // the frame around the copy: untouched
            QCOMPARE(dest.Pixel(0, y), clYellow);
            QCOMPARE(dest.Pixel(width + 1, y), clYellow);
        }
        QCOMPARE(dest.Pixel(1, 0), clYellow);
        QCOMPARE(dest.Pixel(width, Height + 1), clYellow);
    }

    // A colour that an 8-bit picture has no room for takes it to 32 bits,
    // and every pixel keeps its colour.
    void fullTableGoesOverTo32Bits()
    {
        const QList<QRgb> colours = FullTable();
        TCanvas c = Striped(colours, 2);
        c.Brush.Color = clAqua;
        c.FillRect(Rect(0, 0, 1, 1));
        QCOMPARE(c.Picture().format(), QImage::Format_RGB32);
        QCOMPARE(c.Pixel(0, 0), clAqua);
        QCOMPARE(c.Pixel(0, 1), RGB(0, 255, 7));
        QCOMPARE(c.Pixel(200, 0), RGB(200, 55, 7));
        QCOMPARE(c.Pixel(255, 1), RGB(255, 0, 7));
    }

    void pixelOutsideIsNotAColourOfThePicture()
    {
        const TCanvas c = Filled(4, 4, clAqua);
        QCOMPARE(c.Pixel(-1, 0), clBlack);
        QCOMPARE(c.Pixel(4, 0), clBlack);
        QCOMPARE(c.Pixel(0, 4), clBlack);
    }
};

QTEST_APPLESS_MAIN(TestCanvas)
#include "tst_canvas.moc"
