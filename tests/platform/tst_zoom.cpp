// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zoom.h"

#include <QtTest>

// The zoom's arithmetic, worked out by hand: a client area of 840 x 727 (the
// Pyramid window's) with openbox's frame (1, 20, 1, 5) needs 842 x 752 at
// full size.
namespace {
const QSize Client(840, 727);
const QMargins Openbox(1, 20, 1, 5);
} // namespace

class TestZoom : public QObject {
    Q_OBJECT
private slots:
    // The largest factor the free area allows, and the one the window opens
    // at: never above 1 where the window fits.
    void factorThatFits_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<double>("largest");
        QTest::addColumn<double>("opening");
        // (736 - 25) / 727: the height decides.
        QTest::newRow("1366 x 768 under a 32-pixel bar")
            << Client << Openbox << QSize(1366, 736) << 711.0 / 727 << 711.0 / 727;
        // (720 - 25) / 727
        QTest::newRow("1280 x 720, no bar") << Client << Openbox << QSize(1280, 720) << 695.0 / 727 << 695.0 / 727;
        // 1080 / 727 down, 1920 / 840 across: it fits, and opens at 1.
        QTest::newRow("1920 x 1080, no frame") << Client << QMargins() << QSize(1920, 1080) << 1080.0 / 727 << 1.0;
        // 600 / 840: the width decides.
        QTest::newRow("narrow and tall") << Client << QMargins() << QSize(600, 1000) << 600.0 / 840 << 600.0 / 840;
        QTest::newRow("exactly the size it needs") << Client << Openbox << QSize(842, 752) << 1.0 << 1.0;
        QTest::newRow("too small for any step: the smallest")
            << Client << QMargins() << QSize(100, 100) << 0.25 << 0.25;
        QTest::newRow("no client area") << QSize() << QMargins() << QSize(800, 600) << 1.0 << 1.0;
    }
    void factorThatFits()
    {
        QFETCH(QSize, client);
        QFETCH(QMargins, frame);
        QFETCH(QSize, available);
        QFETCH(double, largest);
        QFETCH(double, opening);
        QCOMPARE(zoom::Largest(client, frame, available), largest);
        QCOMPARE(zoom::Fitting(client, frame, available), opening);
    }

    // Ctrl+Plus goes to the next step up, never past the largest factor
    // that fits; Ctrl+Minus to the next step down, never below the smallest.
    void keysStepThroughTheFactors_data()
    {
        QTest::addColumn<double>("current");
        QTest::addColumn<double>("largest");
        QTest::addColumn<double>("in");
        QTest::addColumn<double>("out");
        QTest::newRow("at 1 on a large screen") << 1.0 << 1.5 << 1.1 << 0.9;
        QTest::newRow("at 1.25, the next step above the largest") << 1.25 << 1.45 << 1.45 << 1.1;
        QTest::newRow("at the largest, between two steps") << 1.45 << 1.45 << 1.45 << 1.25;
        QTest::newRow("at the fit below 1, which is the largest") << 0.95 << 0.95 << 0.95 << 0.9;
        QTest::newRow("a step below the fit") << 0.9 << 0.95 << 0.95 << 0.8;
        QTest::newRow("at the smallest step") << 0.25 << 1.0 << 1.0 / 3 << 0.25;
        QTest::newRow("between the two smallest steps") << 0.3 << 1.0 << 1.0 / 3 << 0.25;
        QTest::newRow("at the largest step") << 3.0 << 5.0 << 3.0 << 2.5;
        QTest::newRow("above what now fits (a smaller screen)") << 1.25 << 1.0 << 1.25 << 1.1;
    }
    void keysStepThroughTheFactors()
    {
        QFETCH(double, current);
        QFETCH(double, largest);
        QFETCH(double, in);
        QFETCH(double, out);
        QCOMPARE(zoom::In(current, largest), in);
        QCOMPARE(zoom::Out(current), out);
    }
};

QTEST_APPLESS_MAIN(TestZoom)
#include "tst_zoom.moc"
