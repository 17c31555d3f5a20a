// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the checked-in card sheet byte by byte: the bitmap headers, the
// colours, the frame every card shares, the ink of each suit, the pips of the
// number cards, and that the generator reproduces the file exactly.

#include "SheetFile.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <vector>

namespace {

// Reads a bitmap through SheetFile and compares it cell by cell with the layout a card deck needs,
// then with fresh output of the generator program. The suits fill rows 0 to 3, a card of a given
// rank standing in column rank - 1; row 4 holds the back, a green block and white cells.
// initTestCase must succeed first, because it sets the bytes and the black and white indices that
// the other tests only read. Pixels are compared as colour table indices, and Colour is asked only
// where the hue itself matters.
constexpr int SheetWidth = SheetFile::Width;
constexpr int SheetHeight = SheetFile::Height;
constexpr int CellWidth = SheetFile::CellWidth;
constexpr int CellHeight = SheetFile::CellHeight;
// Counted from 0 inside a cell, so the framed face is 71 by 95 pixels.
constexpr int FrameRight = 70;  // last column of the black frame
constexpr int FrameBottom = 94; // last row of the black frame
constexpr int PixelOffset = SheetFile::PixelOffset;
constexpr int RowBytes = SheetFile::RowBytes;
constexpr int FileSize = SheetFile::FileSize;
constexpr int TableOffset = SheetFile::TableOffset;
constexpr int TableEntries = SheetFile::TableEntries;
// Painted colours fill the table from entry 0 without a gap, so art that uses one more colour
// needs a higher count here.
constexpr int UsedEntries = 10;
constexpr int BackRow = 4;
constexpr int BackColumn = 0;
constexpr int GreenColumn = 1;
// The corner indices lie left of and right of the pip columns.
constexpr int PipAreaLeft = 13;
// Both bounds are included. 13 + 57 = 70 = FrameRight, so the area maps onto itself when a card is
// turned round.
constexpr int PipAreaRight = 57;
constexpr int CornerWidth = 12;
constexpr int CornerHeight = 27;

const char* const SuitNames[] = {"clubs", "diamonds", "hearts", "spades"};

// Suits are numbered as in SuitNames, which is also the order of the rows in the sheet.
bool IsRedSuit(int suit)
{
    return suit == 1 || suit == 2;
}

using Rgb = SheetFile::Rgb;

} // namespace

// Qt Test runs initTestCase before the test functions and skips them if it fails. A slot ending in
// _data fills the table whose rows are fed one by one to the function named before that ending.
class TestCardSheet : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void headerField_data();
    void headerField();
    void colourTable();
    void onlyTheFirstTenColoursArePainted();
    void cardFrame_data();
    void cardFrame();
    void greenBlockAndEmptyCells();
    void suitInk_data();
    void suitInk();
    void pipCount_data();
    void pipCount();
    void courtCardsArePictures();
    void everyFaceDiffers();
    void generatorReproducesSheet();

private:
    int Pixel(int x, int y) const { return file.Pixel(x, y); }
    int CellPixel(int row, int column, int x, int y) const { return file.CellPixel(row, column, x, y); }
    Rgb Colour(int index) const { return file.Colour(index); }
    int IndexOf(Rgb colour) const { return file.IndexOf(colour); }
    QByteArray CellBytes(int row, int column) const;

    SheetFile file{QStringLiteral(VELMORA_CARDSHEET_BMP)};
    // The raw file, for tests that read fixed byte offsets; tests of pixels go through the file
    // member instead.
    QByteArray sheet;
    // -1 is no valid index and stands until initTestCase has looked the colour up.
    int black = -1;
    int white = -1;
};

void TestCardSheet::initTestCase()
{
    QVERIFY2(file.Error().isEmpty(), qPrintable(file.Error()));
    sheet = file.Bytes();
    // Later tests index these bytes at fixed offsets without checking bounds, so a file of the
    // wrong length has to stop the run here.
    QCOMPARE(sheet.size(), FileSize);
    black = IndexOf({0, 0, 0});
    white = IndexOf({255, 255, 255});
    QVERIFY2(black >= 0, "no black in the colour table");
    QVERIFY2(white >= 0, "no white in the colour table");
}

// Stores one byte per pixel, row after row, margin included, so two cells give equal arrays
// exactly when their pictures match.
QByteArray TestCardSheet::CellBytes(int row, int column) const
{
    QByteArray bytes;
    for (int y = 0; y < CellHeight; ++y)
        for (int x = 0; x < CellWidth; ++x)
            bytes.append(char(CellPixel(row, column, x, y)));
    return bytes;
}

// The fields follow each other without a gap from offset 0 to 54: 14 bytes of file header, then 40
// of info header.
void TestCardSheet::headerField_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("size");
    QTest::addColumn<qint64>("expected");

    // The shift binds tighter than the or: 0x42 | 0x4D00 = 0x4D42, which is what the bytes B, M
    // give when read low byte first.
    QTest::newRow("signature BM") << 0 << 2 << qint64('B' | 'M' << 8);
    QTest::newRow("file size") << 2 << 4 << qint64(FileSize);
    QTest::newRow("first reserved word") << 6 << 2 << qint64(0);
    QTest::newRow("second reserved word") << 8 << 2 << qint64(0);
    QTest::newRow("pixel data offset") << 10 << 4 << qint64(PixelOffset);
    QTest::newRow("info header size") << 14 << 4 << qint64(40);
    QTest::newRow("width") << 18 << 4 << qint64(SheetWidth);
    QTest::newRow("height, positive for bottom row first") << 22 << 4 << qint64(SheetHeight);
    QTest::newRow("planes") << 26 << 2 << qint64(1);
    QTest::newRow("bits per pixel") << 28 << 2 << qint64(4);
    QTest::newRow("no compression") << 30 << 4 << qint64(0);
    QTest::newRow("image size") << 34 << 4 << qint64(RowBytes * SheetHeight);
    QTest::newRow("horizontal resolution") << 38 << 4 << qint64(0);
    QTest::newRow("vertical resolution") << 42 << 4 << qint64(0);
    // Counts the entries of the table, not the painted colours, so the unused ones from
    // UsedEntries up are included.
    QTest::newRow("colours used") << 46 << 4 << qint64(TableEntries);
    QTest::newRow("important colours") << 50 << 4 << qint64(0);
}

void TestCardSheet::headerField()
{
    QFETCH(int, offset);
    QFETCH(int, size);
    QFETCH(qint64, expected);
    qint64 value = 0;
    // Starting at the highest byte, each step moves the value up by eight bits: 28 00 00 00 at
    // offset 14 ends as 0x28 = 40. Without the unsigned cast, a byte of 0x80 or more could be
    // sign-extended and overwrite the upper bits.
    for (int i = size - 1; i >= 0; --i) // little-endian
        value = value << 8 | static_cast<unsigned char>(sheet[offset + i]);
    QCOMPARE(value, expected);
}

void TestCardSheet::colourTable()
{
    QSet<int> distinct;
    for (int index = 0; index < TableEntries; ++index) {
        QVERIFY2(sheet[TableOffset + 4 * index + 3] == 0,
                 qPrintable(QString("entry %1 has a non-zero fourth byte").arg(index)));
        const Rgb colour = Colour(index);
        // Packs a colour into one number, 255, 0, 0 becoming 0xFF0000, so that equal colours
        // collapse in the set. Distinct entries are what lets the other tests compare indices in
        // place of colours.
        distinct.insert(colour.red << 16 | colour.green << 8 | colour.blue);
    }
    QCOMPARE(distinct.size(), TableEntries);
}

void TestCardSheet::onlyTheFirstTenColoursArePainted()
{
    QSet<int> used;
    for (int y = 0; y < SheetHeight; ++y)
        for (int x = 0; x < SheetWidth; ++x)
            used.insert(Pixel(x, y));
    for (int index = UsedEntries; index < TableEntries; ++index)
        QVERIFY2(!used.contains(index), qPrintable(QString("entry %1 is painted").arg(index)));
    // As no entry from UsedEntries up is painted, a count of 10 means that each of the entries 0
    // to 9 occurs somewhere.
    QCOMPARE(used.size(), UsedEntries);
}

void TestCardSheet::cardFrame_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("firstColumn");
    QTest::addColumn<int>("lastColumn");
    for (int suit = 0; suit < 4; ++suit)
        QTest::newRow(SuitNames[suit]) << suit << 0 << 12;
    // A range of one column lets the back go through the same loop as the thirteen cards of a
    // suit.
    QTest::newRow("card back") << BackRow << BackColumn << BackColumn;
}

void TestCardSheet::cardFrame()
{
    QFETCH(int, row);
    QFETCH(int, firstColumn);
    QFETCH(int, lastColumn);
    for (int column = firstColumn; column <= lastColumn; ++column) {
        const QString where = QString("cell column %1: ").arg(column);
        for (int y = 0; y <= FrameBottom; ++y) {
            QVERIFY2(CellPixel(row, column, 0, y) == black, qPrintable(where + QString("left frame, y %1").arg(y)));
            QVERIFY2(CellPixel(row, column, FrameRight, y) == black,
                     qPrintable(where + QString("right frame, y %1").arg(y)));
        }
        for (int x = 0; x <= FrameRight; ++x) {
            QVERIFY2(CellPixel(row, column, x, 0) == black, qPrintable(where + QString("top frame, x %1").arg(x)));
            QVERIFY2(CellPixel(row, column, x, FrameBottom) == black,
                     qPrintable(where + QString("bottom frame, x %1").arg(x)));
        }
        // The last column and row of the cell lie outside the frame and are tested over their full
        // length.
        for (int y = 0; y < CellHeight; ++y)
            QVERIFY2(CellPixel(row, column, CellWidth - 1, y) == white,
                     qPrintable(where + QString("right margin, y %1").arg(y)));
        for (int x = 0; x < CellWidth; ++x)
            QVERIFY2(CellPixel(row, column, x, CellHeight - 1) == white,
                     qPrintable(where + QString("bottom margin, x %1").arg(x)));
        // A one-pixel frame: the ring just inside it is white ground.
        for (int y = 1; y < FrameBottom; ++y) {
            // The ring runs through columns 1 and 69 and rows 1 and 93, so a thicker frame or art
            // that touches the frame fails here.
            QVERIFY2(CellPixel(row, column, 1, y) == white, qPrintable(where + QString("inside left, y %1").arg(y)));
            QVERIFY2(CellPixel(row, column, FrameRight - 1, y) == white,
                     qPrintable(where + QString("inside right, y %1").arg(y)));
        }
        for (int x = 1; x < FrameRight; ++x) {
            QVERIFY2(CellPixel(row, column, x, 1) == white, qPrintable(where + QString("inside top, x %1").arg(x)));
            QVERIFY2(CellPixel(row, column, x, FrameBottom - 1) == white,
                     qPrintable(where + QString("inside bottom, x %1").arg(x)));
        }
    }
}

void TestCardSheet::greenBlockAndEmptyCells()
{
    // The index is taken from the block's own first pixel and judged by its colour below, so green
    // may sit at any place in the table.
    const int green = CellPixel(BackRow, GreenColumn, 0, 0);
    const Rgb colour = Colour(green);
    QVERIFY2(colour.green > 2 * colour.red && colour.green > 2 * colour.blue, "the block is not green");
    for (int y = 0; y < CellHeight; ++y) {
        for (int x = 0; x < CellWidth; ++x) {
            // The block fills the area of a card face, 0 to 70 by 0 to 94, with no black frame;
            // the rest of the cell must stay white.
            const bool inBlock = x <= FrameRight && y <= FrameBottom;
            QVERIFY2(CellPixel(BackRow, GreenColumn, x, y) == (inBlock ? green : white),
                     qPrintable(QString("green block at %1, %2").arg(x).arg(y)));
        }
    }
    for (int column = GreenColumn + 1; column < 13; ++column)
        for (int y = 0; y < CellHeight; ++y)
            for (int x = 0; x < CellWidth; ++x)
                QVERIFY2(CellPixel(BackRow, column, x, y) == white,
                         qPrintable(QString("empty cell %1 at %2, %3").arg(column).arg(x).arg(y)));
}

void TestCardSheet::suitInk_data()
{
    QTest::addColumn<int>("suit");
    for (int suit = 0; suit < 4; ++suit)
        QTest::newRow(SuitNames[suit]) << suit;
}

void TestCardSheet::suitInk()
{
    // Number cards are printed in the suit's ink alone; court cards are
    // coloured pictures but keep their corner indices in that ink.
    QFETCH(int, suit);
    // 35, 47 is the centre of the 71 by 95 face, where the ace's large pip must be solid. A white
    // pixel there would fail the red test below, as its green is 255.
    const int ink = IsRedSuit(suit) ? CellPixel(suit, 0, 35, 47) : black;
    const Rgb inkColour = Colour(ink);
    if (IsRedSuit(suit))
        QVERIFY2(inkColour.red >= 160 && inkColour.green < 80 && inkColour.blue < 80, "red suit ace is not red");
    for (int rank = 1; rank <= 13; ++rank) {
        int inked = 0;
        for (int y = 1; y < FrameBottom; ++y) {
            for (int x = 1; x < FrameRight; ++x) {
                // Covers columns 1 to 11 of rows 1 to 26, and their turned copy, columns 59 to 69
                // of rows 68 to 93.
                const bool corner = (x < CornerWidth && y < CornerHeight)
                    || (x > FrameRight - CornerWidth && y > FrameBottom - CornerHeight);
                if (rank > 10 && !corner)
                    continue;
                const int pixel = CellPixel(suit, rank - 1, x, y);
                QVERIFY2(pixel == white || pixel == ink,
                         qPrintable(QString("rank %1 at %2, %3 has colour %4").arg(rank).arg(x).arg(y).arg(pixel)));
                inked += pixel == ink;
            }
        }
        // A blank card passes the test for white or ink, so some ink is required as well.
        QVERIFY2(inked > 0, qPrintable(QString("rank %1 has no ink").arg(rank)));
    }
}

void TestCardSheet::pipCount_data()
{
    QTest::addColumn<int>("suit");
    QTest::addColumn<int>("rank");
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 10; ++rank)
            QTest::addRow("%s %d", SuitNames[suit], rank) << suit << rank;
}

// Counts connected patches of non-white pixels with a flood fill: the scan finds a pixel without a
// label, and the fill then labels the whole patch so that the scan passes over the rest of it.
void TestCardSheet::pipCount()
{
    // Between the corner indices, a number card shows as many separate pips
    // as its rank (the ace one large pip).
    QFETCH(int, suit);
    QFETCH(int, rank);
    // 57 - 13 + 1 = 45 columns; the 93 rows are those strictly inside the frame.
    constexpr int width = PipAreaRight - PipAreaLeft + 1;
    constexpr int height = FrameBottom - 1;
    std::vector<int> label(std::size_t(width * height), 0);
    // Takes positions within the area, so 0, 0 is cell pixel 13, 1.
    auto inked = [&](int x, int y) { return CellPixel(suit, rank - 1, PipAreaLeft + x, 1 + y) != white; };
    int pips = 0;
    // Positions are numbered row by row: 100 is x 10, y 2, because 100 = 2 * 45 + 10.
    for (int start = 0; start < width * height; ++start) {
        if (label[std::size_t(start)] != 0 || !inked(start % width, start / width))
            continue;
        ++pips;
        std::vector<int> pending{start};
        // A pixel is labelled before it is pushed, here and below, so none enters the list twice
        // and the loop ends.
        label[std::size_t(start)] = pips;
        while (!pending.empty()) {
            const int at = pending.back();
            pending.pop_back();
            // Diagonal neighbours count, so a sign whose parts meet only at a corner stays one
            // pip; two pips that touch at a corner would merge too.
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = at % width + dx;
                    const int y = at / width + dy;
                    // Without this test, x = -1 would give the number of the last pixel in the row
                    // above.
                    if (x < 0 || y < 0 || x >= width || y >= height)
                        continue;
                    const int next = y * width + x;
                    if (label[std::size_t(next)] == 0 && inked(x, y)) {
                        label[std::size_t(next)] = pips;
                        pending.push_back(next);
                    }
                }
            }
        }
    }
    // Pips that touch make the count too low, and a sign broken into pieces makes it too high.
    QCOMPARE(pips, rank);
}

void TestCardSheet::courtCardsArePictures()
{
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 11; rank <= 13; ++rank) {
            QSet<int> colours;
            for (int y = 0; y < CellHeight; ++y)
                for (int x = 0; x < CellWidth; ++x)
                    colours.insert(CellPixel(suit, rank - 1, x, y));
            // The white ground and black frame are among the six, so picture and indices must
            // bring at least four more. A red number card has just three: white, black and its
            // ink.
            QVERIFY2(
                colours.size() >= 6,
                qPrintable(
                    QString("%1 rank %2 uses only %3 colours").arg(SuitNames[suit]).arg(rank).arg(colours.size())));
        }
    }
}

void TestCardSheet::everyFaceDiffers()
{
    QSet<QByteArray> faces;
    for (int suit = 0; suit < 4; ++suit)
        for (int column = 0; column < 13; ++column)
            faces.insert(CellBytes(suit, column));
    faces.insert(CellBytes(BackRow, BackColumn));
    // 4 * 13 faces and the back; two equal cells would collapse into one and lower the count.
    QCOMPARE(faces.size(), 53);
}

void TestCardSheet::generatorReproducesSheet()
{
    // The generator writes into a directory that is removed when the test ends, so the checked-in
    // sheet is never overwritten.
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString output = directory.filePath(QStringLiteral("cardsheet.bmp"));
    QProcess generator;
    generator.start(QStringLiteral(VELMORA_CARDSHEET_GENERATOR), {output});
    // The generator draws the sheet in well under a second; a minute means it hangs.
    if (!generator.waitForFinished(60000)) {
        // The wait also fails when the program could not be started; then it is not running and
        // errorString holds the reason. The state must be read before kill, which would blur the
        // two cases.
        const QString why = generator.state() == QProcess::NotRunning
            ? generator.errorString()
            : QStringLiteral("the card-sheet generator did not finish within 60 s");
        generator.kill();
        // Gives the killed process time to go before the process object and the directory are
        // destroyed.
        generator.waitForFinished(5000);
        QFAIL(qPrintable(why));
    }
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
    QCOMPARE(generator.exitCode(), 0);

    QFile written(output);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray generated = written.readAll();
    QCOMPARE(generated.size(), sheet.size());
    QVERIFY2(generated == sheet,
             "the generator draws a different sheet: regenerate resources/cardsheet.bmp and docs/cardsheet.png");
}

// The test needs no window system: it only reads files and starts a process.
QTEST_GUILESS_MAIN(TestCardSheet)
#include "tst_cardsheet.moc"
