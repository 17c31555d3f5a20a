// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Pyramid window at the device scale it runs at (CTest runs this test at
// 100, 125, 150, 175, 200 and 300 %, QT_SCALE_FACTOR): a face dropped on
// the table at two places whose positions fall on different fractions of a
// device pixel, the same card's sprite at a third, and the Simon window's
// sprite of that face at a fourth, come out alike pixel for pixel, each
// exactly the face's size in device pixels, lying where the one rule puts it
// (the game's position times the scale, rounded), with the table's own
// colour right round the drops: no seam, no gap, no stray pixel.

#include "FormSimon.h"
#include "PyramidWindowFixture.h"

#include <QtTest>
#include <cmath>
#include <memory>

namespace {

// The face's size in device pixels at each scale the test runs at: 72 x 96
// times the scale, worked out by hand.
struct ScaleRow {
    double scale;
    int width;
    int height;
};
constexpr ScaleRow Scales[] = {{1.0, 72, 96},    {1.25, 90, 120}, {1.5, 108, 144},
                               {1.75, 126, 168}, {2.0, 144, 192}, {3.0, 216, 288}};

// Where a position of the game lands among the device's pixels.
int Device(int logical, double scale)
{
    return int(std::floor(logical * scale + 0.5));
}

} // namespace

class TestFacesAtScale : public QObject, protected PyramidWindowFixture {
    Q_OBJECT
    std::unique_ptr<TFormSimon> simon;
    ScaleRow row{};

    // The device pixels of a window as it is drawn now.
    static QImage Shot(QWidget* window)
    {
        QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        shot.setDevicePixelRatio(1);
        return shot;
    }

private slots:
    void initTestCase()
    {
        InitOnce();
        const double scale = qApp->devicePixelRatio();
        bool known = false;
        for (const ScaleRow& candidate : Scales) {
            if (std::abs(candidate.scale - scale) < 1e-9) {
                row = candidate;
                known = true;
            }
        }
        QVERIFY2(known, qPrintable(QString("no sizes worked out for the scale %1").arg(scale)));
        Open();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        Tick(); // the deck, a deal, the first drop; every sprite hidden
        // The Simon window, shown as the tests that play it show it.
        simon = std::make_unique<TFormSimon>(*trump);
        simon->show();
        QVERIFY(QTest::qWaitForWindowExposed(simon.get()));
        simon->TimerStart->Tick(); // its deck, shuffled, and an idle stamp
    }

    void cleanupTestCase()
    {
        simon.reset();
        Close();
    }

    void copiesOfOneFaceAlike_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("selected");
        QTest::newRow("ace of clubs") << 0 << false;
        QTest::newRow("king of hearts") << 38 << false;
        QTest::newRow("queen of spades, highlighted") << 50 << true;
        QTest::newRow("ten of diamonds") << 22 << false;
    }

    void copiesOfOneFaceAlike()
    {
        QFETCH(int, slot);
        QFETCH(bool, selected);
        TCard* card = Sprite(slot);
        if (selected)
            card->Select();
        // Two drops on the table, as the idle animation makes them, on a
        // teal table, with room round each and clear of the rules box.
        TCanvas& table = form->ImageTable->Canvas();
        table.Brush.Color = clTeal;
        table.FillRect(table.ClipRect());
        const QPoint drops[] = {{101, 53}, {298, 530}};
        for (const QPoint& at : drops)
            table.CopyRect(Bounds(at.x(), at.y(), CardWidth, CardHeight), card->Canvas(), card->Canvas().ClipRect());
        // The sprite itself, at a third place.
        const QPoint sprite(731, 531);
        card->SetPos(sprite.x(), sprite.y());
        card->Show();
        const QImage shot = Shot(form.get());
        card->Hide();
        if (selected)
            card->Deselect();

        const QColor around = shot.pixel(Device(20, row.scale), Device(20, row.scale));
        QCOMPARE(around, QColor(0, 128, 128)); // teal
        QImage first;
        for (const QPoint& at : {drops[0], drops[1], sprite}) {
            const QRect face(Device(at.x(), row.scale), Device(at.y(), row.scale), row.width, row.height);
            const QImage copy = shot.copy(face);
            const QString where = QString("the copy at %1, %2").arg(at.x()).arg(at.y());
            // Framed in black (white, highlighted) on its four sides, inside a
            // white (black) margin on the right and at the foot.
            const QColor frame = selected ? QColor(Qt::white) : QColor(Qt::black);
            QVERIFY2(copy.pixelColor(0, 0) == frame, qPrintable(where + ": no frame at its top left"));
            QVERIFY2(copy.pixelColor(0, row.height / 2) == frame, qPrintable(where + ": no frame on its left"));
            QVERIFY2(copy.pixelColor(row.width / 2, 0) == frame, qPrintable(where + ": no frame on its top"));
            QVERIFY2(copy.pixelColor(row.width - 1, row.height / 2) != frame,
                     qPrintable(where + ": no margin on its right"));
            // The table right round it, and nothing of the face beyond it.
            for (int y = face.top() - 1; y <= face.bottom() + 1; ++y) {
                QVERIFY2(QColor(shot.pixel(face.left() - 1, y)) == around, qPrintable(where + ": a seam on its left"));
                QVERIFY2(QColor(shot.pixel(face.right() + 1, y)) == around,
                         qPrintable(where + ": a seam on its right"));
            }
            for (int x = face.left(); x <= face.right(); ++x) {
                QVERIFY2(QColor(shot.pixel(x, face.top() - 1)) == around, qPrintable(where + ": a seam above"));
                QVERIFY2(QColor(shot.pixel(x, face.bottom() + 1)) == around, qPrintable(where + ": a seam below"));
            }
            if (first.isNull())
                first = copy;
            else
                QVERIFY2(copy == first, qPrintable(where + " differs from the one at 101, 53"));
        }

        // The Simon window's sprite of the same face, at a place of its own.
        TCard* same = nullptr;
        for (TCard* candidate : simon->Deck()->Cards)
            if (candidate->Suit == card->Suit && candidate->Rank == card->Rank)
                same = candidate;
        QVERIFY(same);
        if (selected)
            same->Select();
        const QPoint place(457, 333);
        same->SetPos(place.x(), place.y());
        same->Show();
        same->raise();
        const QImage simonShot = Shot(simon.get());
        same->Hide();
        if (selected)
            same->Deselect();
        const QRect face(Device(place.x(), row.scale), Device(place.y(), row.scale), row.width, row.height);
        QVERIFY2(simonShot.copy(face) == first, "the Simon window's sprite differs from the Pyramid table's copy");
    }
};

QTEST_MAIN(TestFacesAtScale)
#include "tst_faces_at_scale.moc"
