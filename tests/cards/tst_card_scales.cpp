// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A card's picture and the device scale it is painted at: made on a window
// never shown, it keeps the card sheet's own cell; painted at another scale
// (the window moved to a screen of another scale, or zoomed), it is drawn
// afresh as the face for that scale, highlighted still when it was.

#include "Card.h"
#include "FormTrump.h"

#include <QPainter>
#include <QtTest>
#include <memory>

class TestCardScales : public QObject {
    Q_OBJECT
    std::unique_ptr<TFormTrump> trump;
    std::unique_ptr<QWidget> window;

    // Paints the card as a screen of the scale would, and lets what that
    // sets off run.
    static QImage PaintedAt(TCard& card, double scale)
    {
        QImage device(QSize(int(CardWidth * scale), int(CardHeight * scale)), QImage::Format_RGB32);
        device.setDevicePixelRatio(scale);
        card.render(&device);
        QCoreApplication::processEvents();
        device.setDevicePixelRatio(1);
        return device;
    }

private slots:
    void initTestCase()
    {
        trump = std::make_unique<TFormTrump>();
        window = std::make_unique<QWidget>(); // never shown
    }

    void paintedAtAnotherScale_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::newRow("plain") << false;
        QTest::newRow("highlighted") << true;
    }

    void paintedAtAnotherScale()
    {
        QFETCH(bool, selected);
        TCard card(window.get(), *trump);
        card.Suit = 2;
        card.Rank = 13; // the king of hearts
        card.PaintFace();
        if (selected)
            card.Select();
        QCOMPARE(card.Canvas().Scale(), 1.0);
        QCOMPARE(card.Canvas().Image(), [&] {
            QImage cell = trump->Face(2, 13).convertToFormat(QImage::Format_RGB32);
            if (selected)
                cell.invertPixels();
            return cell;
        }());

        PaintedAt(card, 2.0);
        QCOMPARE(card.Canvas().Scale(), 2.0);
        QCOMPARE(card.Canvas().ClipRect(), Bounds(0, 0, CardWidth, CardHeight)); // still the game's 72 x 96
        // A card made for that scale from the start shows the same.
        TCard fresh(window.get(), *trump);
        fresh.Suit = 2;
        fresh.Rank = 13;
        fresh.SetPicture(QImage(2 * CardWidth, 2 * CardHeight, QImage::Format_RGB32), 2.0, CardWidth, CardHeight);
        fresh.PaintFace();
        if (selected)
            fresh.Select();
        QCOMPARE(card.Canvas().Image().size(), QSize(144, 192));
        QVERIFY(card.Canvas().Image() == fresh.Canvas().Image());
        QCOMPARE(card.Selected, selected);
        // And it is painted one to one now, every device pixel its own.
        QVERIFY(PaintedAt(card, 2.0) == card.Canvas().Image());
    }
};

QTEST_MAIN(TestCardScales)
#include "tst_card_scales.moc"
