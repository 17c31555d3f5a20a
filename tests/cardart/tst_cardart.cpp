// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The card art drawn for a screen's own pixels, checked against the card
// sheet's file: at scale 1 every face is its cell of the sheet; at any scale a
// face keeps the art's colours, the art's one-pixel lines come out one width
// (2 and 3 pixels at scales 2 and 3), what the art draws as a turned copy (the
// corner indices, the lower pips, the lower half of a court picture) stays an
// exact turned copy, and at 2 and up a face is finer than its sheet cell
// enlarged.

#include "CardArt.h"
#include "SheetFile.h"

#include <QSet>
#include <QTest>

#include <cmath>
#include <vector>

namespace {

constexpr int Suits = 4;
constexpr int Ranks = 13;
constexpr int BackRow = 4;
const char* const SuitNames[] = {"clubs", "diamonds", "hearts", "spades"};

// A picture of palette indices, the sheet's cell or a face drawn by the art.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<int> pixels;

    int At(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

Picture FromArt(const ArtCanvas& canvas)
{
    Picture picture{canvas.Width(), canvas.Height(), {}};
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            picture.pixels.push_back(canvas.At(x, y));
    return picture;
}

// A straight line one pixel wide in the art: a run of at least RunLength
// pixels of one colour along a row (or a column) between two areas of one
// colour each, with two pixels of other colours all along both sides of it,
// so that nothing drawn beside it at a finer scale can touch it. Beyond the
// cell counts as a colour of its own.
struct ArtLine {
    int x, y; // the run's middle pixel
    bool horizontal;
    int colour;
};
constexpr int RunLength = 5;

std::vector<ArtLine> OnePixelLines(const Picture& cell)
{
    auto colourAt = [&](int x, int y) { return cell.Contains(x, y) ? cell.At(x, y) : -1; };
    std::vector<ArtLine> lines;
    const int half = RunLength / 2;
    for (int y = 0; y < cell.height; ++y) {
        for (int x = 0; x < cell.width; ++x) {
            const int colour = cell.At(x, y);
            for (bool horizontal : {true, false}) {
                auto at = [&](int along, int side) {
                    return horizontal ? colourAt(x + along, y + side) : colourAt(x + side, y + along);
                };
                bool line = true;
                for (int along = -half; along <= half && line; ++along) {
                    line = at(along, 0) == colour;
                    for (int side : {-2, -1, 1, 2})
                        line = line && at(along, side) != colour;
                    for (int side : {-1, 1})
                        line = line && at(along, side) == at(-half, side);
                }
                if (line)
                    lines.push_back({x, y, horizontal, colour});
            }
        }
    }
    return lines;
}

// The width of the run of `colour` across a line whose middle is expected
// near `across` (a device row for a horizontal line, a column for a vertical
// one) on the device column (row) `along`; 0 when no such run lies within a
// pixel of the art.
int RunAcross(const Picture& face, bool horizontal, int along, double across, double pixel, int colour)
{
    auto colourAt = [&](int position) {
        const int x = horizontal ? along : position;
        const int y = horizontal ? position : along;
        return face.Contains(x, y) ? face.At(x, y) : -1;
    };
    int best = 0;
    double bestDistance = pixel;
    const int from = int(std::floor(across - pixel)), to = int(std::ceil(across + pixel));
    for (int start = from; start <= to; ++start) {
        if (colourAt(start) != colour || colourAt(start - 1) == colour)
            continue;
        int end = start;
        while (colourAt(end + 1) == colour)
            ++end;
        const double distance = std::abs((start + end + 1) / 2.0 - across);
        if (distance <= bestDistance) {
            best = end - start + 1;
            bestDistance = distance;
        }
    }
    return best;
}

// The card's own extent in a face: its black frame ends in the last black
// pixel of the top row and of the left column.
int LastBlack(const Picture& face, bool alongTop, int black)
{
    int last = 0;
    const int length = alongTop ? face.width : face.height;
    for (int i = 0; i < length; ++i)
        if ((alongTop ? face.At(i, 0) : face.At(0, i)) == black)
            last = i;
    return last;
}

// Whether the area [0, width) x [0, height) equals its copy turned about the card's centre.
bool TurnedAlike(const Picture& face, int right, int bottom, int width, int height)
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (face.At(x, y) != face.At(right - x, bottom - y))
                return false;
    return true;
}

} // namespace

class TestCardArt : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void facesAtScaleOneAreTheSheet();
    void cellSize_data();
    void cellSize();
    void sameColours_data();
    void sameColours();
    void onePixelLinesOneWidth_data();
    void onePixelLinesOneWidth();
    void turnedCopiesStayTurned_data();
    void turnedCopiesStayTurned();
    void finerThanEnlarged_data();
    void finerThanEnlarged();

private:
    Picture Cell(int row, int column) const;
    void AddScales(bool withWidths);

    SheetFile sheet{QStringLiteral(VELMORA_CARDSHEET_BMP)};
    int black = -1;
};

void TestCardArt::initTestCase()
{
    QVERIFY2(sheet.Error().isEmpty(), qPrintable(sheet.Error()));
    QCOMPARE(sheet.Bytes().size(), SheetFile::FileSize);
    black = sheet.IndexOf({0, 0, 0});
    QVERIFY(black >= 0);
}

Picture TestCardArt::Cell(int row, int column) const
{
    Picture cell{SheetFile::CellWidth, SheetFile::CellHeight, {}};
    for (int y = 0; y < cell.height; ++y)
        for (int x = 0; x < cell.width; ++x)
            cell.pixels.push_back(sheet.CellPixel(row, column, x, y));
    return cell;
}

void TestCardArt::AddScales(bool withWidths)
{
    QTest::addColumn<double>("scale");
    if (withWidths)
        QTest::addColumn<int>("lineWidth");
    // A one-pixel line is the scale rounded wide: 1.25 rounds to 1, 1.5 and 1.75 to 2.
    const struct {
        const char* name;
        double scale;
        int width;
    } scales[] = {{"125 %", 1.25, 1}, {"150 %", 1.5, 2}, {"175 %", 1.75, 2}, {"200 %", 2.0, 2}, {"300 %", 3.0, 3}};
    for (const auto& row : scales) {
        if (withWidths)
            QTest::newRow(row.name) << row.scale << row.width;
        else
            QTest::newRow(row.name) << row.scale;
    }
}

void TestCardArt::facesAtScaleOneAreTheSheet()
{
    for (int suit = 0; suit < Suits; ++suit) {
        for (int rank = 1; rank <= Ranks; ++rank) {
            const Picture face = FromArt(CardArt::Face(suit, rank, 1.0));
            QVERIFY2(face.pixels == Cell(suit, rank - 1).pixels,
                     qPrintable(QString("%1 rank %2 differs from its cell").arg(SuitNames[suit]).arg(rank)));
        }
    }
    QVERIFY2(FromArt(CardArt::Back(1.0)).pixels == Cell(BackRow, 0).pixels, "the back differs from its cell");
}

void TestCardArt::cellSize_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // 72 x 96 times the scale, rounded where it is not whole.
    QTest::newRow("100 %") << 1.0 << 72 << 96;
    QTest::newRow("125 %") << 1.25 << 90 << 120;
    QTest::newRow("150 %") << 1.5 << 108 << 144;
    QTest::newRow("175 %") << 1.75 << 126 << 168;
    QTest::newRow("200 %") << 2.0 << 144 << 192;
    QTest::newRow("300 %") << 3.0 << 216 << 288;
    QTest::newRow("110 %, not whole") << 1.1 << 79 << 106;
    QTest::newRow("80 %, a window zoomed out to fit") << 0.8 << 58 << 77;
}

void TestCardArt::cellSize()
{
    QFETCH(double, scale);
    QFETCH(int, width);
    QFETCH(int, height);
    for (int suit = 0; suit < Suits; ++suit) {
        const ArtCanvas face = CardArt::Face(suit, 13, scale);
        QCOMPARE(face.Width(), width);
        QCOMPARE(face.Height(), height);
    }
}

void TestCardArt::sameColours_data()
{
    AddScales(false);
    QTest::newRow("80 %") << 0.8;
}

void TestCardArt::sameColours()
{
    // No colour is lost (an eye, a jewel) and none is made up: no smoothing.
    QFETCH(double, scale);
    for (int suit = 0; suit < Suits; ++suit) {
        for (int rank = 1; rank <= Ranks; ++rank) {
            const Picture cell = Cell(suit, rank - 1);
            const Picture face = FromArt(CardArt::Face(suit, rank, scale));
            const QSet<int> art(cell.pixels.begin(), cell.pixels.end());
            const QSet<int> drawn(face.pixels.begin(), face.pixels.end());
            QVERIFY2(drawn == art,
                     qPrintable(QString("%1 rank %2: %3 colours, the art has %4")
                                    .arg(SuitNames[suit])
                                    .arg(rank)
                                    .arg(drawn.size())
                                    .arg(art.size())));
        }
    }
}

void TestCardArt::onePixelLinesOneWidth_data()
{
    AddScales(true);
}

void TestCardArt::onePixelLinesOneWidth()
{
    QFETCH(double, scale);
    QFETCH(int, lineWidth);
    int lines = 0;
    QStringList wrong;
    for (int suit = 0; suit < Suits; ++suit) {
        for (int rank = 1; rank <= Ranks; ++rank) {
            const Picture face = FromArt(CardArt::Face(suit, rank, scale));
            const double pixelX = face.width / double(SheetFile::CellWidth);
            const double pixelY = face.height / double(SheetFile::CellHeight);
            for (const ArtLine& line : OnePixelLines(Cell(suit, rank - 1))) {
                ++lines;
                const int along =
                    int(((line.horizontal ? line.x : line.y) + 0.5) * (line.horizontal ? pixelX : pixelY));
                const double across = ((line.horizontal ? line.y : line.x) + 0.5) * (line.horizontal ? pixelY : pixelX);
                const int width =
                    RunAcross(face, line.horizontal, along, across, line.horizontal ? pixelY : pixelX, line.colour);
                if (width != lineWidth)
                    wrong << QString("%1 %2 %3 line at %4, %5: %6 wide")
                                 .arg(SuitNames[suit])
                                 .arg(rank)
                                 .arg(line.horizontal ? "row" : "column")
                                 .arg(line.x)
                                 .arg(line.y)
                                 .arg(width);
            }
        }
    }
    QVERIFY(lines > 52 * 4 * (RunLength + 1)); // every frame's four sides at the least
    qInfo("%d pixels of one-pixel lines of the art measured across at %g: %lld not %d wide", lines, scale,
          static_cast<long long>(wrong.size()), lineWidth);
    QVERIFY2(
        wrong.isEmpty(),
        qPrintable(QString("%1 of %2 line pixels: %3").arg(wrong.size()).arg(lines).arg(wrong.mid(0, 8).join("; "))));
}

void TestCardArt::turnedCopiesStayTurned_data()
{
    AddScales(false);
}

void TestCardArt::turnedCopiesStayTurned()
{
    // The corner indices of every face are one picture turned half round;
    // where the art's whole card is its own turned copy (the even number
    // cards, the court cards), so is the face drawn at any scale. An ace's
    // one sign is drawn upright, whatever its shape.
    QFETCH(double, scale);
    for (int suit = 0; suit < Suits; ++suit) {
        for (int rank = 1; rank <= Ranks; ++rank) {
            const QString name = QString("%1 rank %2").arg(SuitNames[suit]).arg(rank);
            const Picture cell = Cell(suit, rank - 1);
            const Picture face = FromArt(CardArt::Face(suit, rank, scale));
            const int artRight = LastBlack(cell, true, black), artBottom = LastBlack(cell, false, black);
            const int right = LastBlack(face, true, black), bottom = LastBlack(face, false, black);
            // The corner: the art's 13 x 27 pixels from the card's top-left.
            const int cornerWidth = int(13 * scale), cornerHeight = int(27 * scale);
            QVERIFY2(TurnedAlike(face, right, bottom, cornerWidth, cornerHeight),
                     qPrintable(name + ": the corner indices differ"));
            if (rank > 1 && TurnedAlike(cell, artRight, artBottom, artRight + 1, artBottom + 1))
                QVERIFY2(TurnedAlike(face, right, bottom, right + 1, bottom + 1),
                         qPrintable(name + ": no longer its own turned copy"));
        }
    }
}

void TestCardArt::finerThanEnlarged_data()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("200 %") << 2;
    QTest::newRow("300 %") << 3;
}

void TestCardArt::finerThanEnlarged()
{
    // A face that were its cell enlarged would be one colour in every block
    // of scale x scale pixels over one pixel of the art; the suits' curves,
    // the letters and the court figures drawn at the device's resolution
    // cross such blocks on every face.
    QFETCH(int, scale);
    int mixedTotal = 0;
    int inkedTotal = 0;
    for (int suit = 0; suit < Suits; ++suit) {
        for (int rank = 1; rank <= Ranks; ++rank) {
            const Picture face = FromArt(CardArt::Face(suit, rank, scale));
            QCOMPARE(face.width, SheetFile::CellWidth * scale);
            int mixed = 0;
            for (int y = 0; y < SheetFile::CellHeight; ++y) {
                for (int x = 0; x < SheetFile::CellWidth; ++x) {
                    const int first = face.At(scale * x, scale * y);
                    bool one = true;
                    for (int dy = 0; dy < scale && one; ++dy)
                        for (int dx = 0; dx < scale && one; ++dx)
                            one = face.At(scale * x + dx, scale * y + dy) == first;
                    mixed += !one;
                    inkedTotal += first != face.At(0, SheetFile::CellHeight * scale - 1);
                }
            }
            QVERIFY2(mixed > 0, qPrintable(QString("%1 rank %2 is its cell enlarged").arg(SuitNames[suit]).arg(rank)));
            mixedTotal += mixed;
        }
    }
    qInfo("%d of the art's pixels are split between colours at %d00 %% (%d not white)", mixedTotal, scale, inkedTotal);
}

QTEST_GUILESS_MAIN(TestCardArt)
#include "tst_cardart.moc"
