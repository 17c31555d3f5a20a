// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenLabel.h"

#include <QFrame>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPalette>
#include <QScreen>
#include <QTest>

// The label that sends its own pictures to a real X server (run by
// under_openbox.sh, at 100 % and at 200 %). The server must show, pixel for
// pixel, what Qt paints for a plain label in its place: the bar's colour
// under it, its raised frame, its text centred and clipped. In a scene, as
// the zoom shows a window, it is painted by the scene like any other widget.

namespace {

// What the X server shows of `rect` in `window`, as 32-bit pixels.
QImage OnServer(QWidget& window, const QRect& rect)
{
    return window.screen()
        ->grabWindow(window.winId(), rect.x(), rect.y(), rect.width(), rect.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// A bar like the Pyramid window's: a raised panel in the button colour, with
// a label where the clock stands on it, the one under test or a plain one.
template <typename Label>
struct Bar {
    QWidget window;
    QFrame* panel = new QFrame(&window);
    Label* label = new Label(panel);

    explicit Bar(QPoint at)
    {
        window.setGeometry(QRect(at, QSize(420, 120)));
        panel->setGeometry(10, 20, 400, 80);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setAutoFillBackground(true);
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, palette.color(QPalette::Button));
        panel->setPalette(palette);
        label->setGeometry(120, 24, 158, 32);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameStyle(QFrame::Panel | QFrame::Raised);
        QFont font = label->font();
        font.setPixelSize(13);
        label->setFont(font);
    }
    QRect LabelInWindow() const { return QRect(label->mapTo(&window, QPoint()), label->size()); }
    // What the X server shows of the label.
    QImage Shown() { return OnServer(window, LabelInWindow()); }
    // What Qt paints of the label in a grab of its window.
    QImage Grabbed() { return window.grab(LabelInWindow()).toImage().convertToFormat(QImage::Format_RGB32); }
};

// Where two pictures first differ, or an empty text where they are alike.
QString FirstDifference(const QImage& shown, const QImage& painted)
{
    if (shown.size() != painted.size())
        return QStringLiteral("sizes %1x%2 and %3x%4")
            .arg(shown.width())
            .arg(shown.height())
            .arg(painted.width())
            .arg(painted.height());
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != painted.pixel(x, y))
                return QStringLiteral("pixel (%1, %2): #%3 shown, #%4 painted")
                    .arg(x)
                    .arg(y)
                    .arg(shown.pixel(x, y) & 0xffffff, 6, 16, QLatin1Char('0'))
                    .arg(painted.pixel(x, y) & 0xffffff, 6, 16, QLatin1Char('0'));
    return {};
}

} // namespace

class TestScreenLabel : public QObject {
    Q_OBJECT
private slots:
    void showsWhatQtPaints_data();
    void showsWhatQtPaints();
    void inASceneIsPaintedByTheScene();
};

void TestScreenLabel::showsWhatQtPaints_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("before a game") << QString::fromUtf8("　分　秒");
    QTest::newRow("a game's start") << QString::fromUtf8("  0分 0秒");
    QTest::newRow("the widest time") << QString::fromUtf8(" 59分59秒");
    QTest::newRow("wider than the label") << QString::fromUtf8("ずっとずっと長い時間がたちました");
    QTest::newRow("nothing") << QString();
}

// The label under test and a plain one, each in a window of its own, show
// the same text; the server must show the same pixels for both, and a grab
// of each window must give them too.
void TestScreenLabel::showsWhatQtPaints()
{
    QFETCH(QString, text);
    Bar<TScreenLabel> bar(QPoint(0, 0));
    Bar<QLabel> plain(QPoint(0, 200));
    bar.label->setText(QStringLiteral("-"));
    plain.label->setText(QStringLiteral("-"));
    bar.window.show();
    plain.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar.window));
    QVERIFY(QTest::qWaitForWindowExposed(&plain.window));
    QVERIFY2(bar.label->Direct(), "the label paints through the backing store");
    QTRY_VERIFY(bar.label->PicturesSent() > 0);

    const int before = bar.label->PicturesSent();
    bar.label->setText(text);
    plain.label->setText(text);
    QTRY_VERIFY(bar.label->PicturesSent() > before);
    QString difference;
    QTRY_VERIFY2((difference = FirstDifference(bar.Shown(), plain.Shown())).isEmpty(), qPrintable(difference));
    difference = FirstDifference(bar.Grabbed(), plain.Grabbed());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// In a scene, as the zoom shows a window, the label is painted by the scene
// as a plain label is: the two windows side by side in one view show alike.
void TestScreenLabel::inASceneIsPaintedByTheScene()
{
    QGraphicsScene scene; // made first, so that the windows leave it before it goes
    Bar<TScreenLabel> bar(QPoint(0, 0));
    Bar<QLabel> plain(QPoint(0, 0));
    bar.label->setText(QString::fromUtf8("  1分 1秒"));
    plain.label->setText(bar.label->text());
    scene.addWidget(&bar.window)->setPos(0, 0);
    scene.addWidget(&plain.window)->setPos(0, 150);
    QGraphicsView view(&scene);
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setSceneRect(0, 0, 420, 270);
    view.resize(420, 270);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    const QRect place = bar.LabelInWindow();
    QString difference;
    QTRY_VERIFY2(
        (difference = FirstDifference(OnServer(view, place), OnServer(view, place.translated(0, 150)))).isEmpty(),
        qPrintable(difference));
    QCOMPARE(bar.label->PicturesSent(), 0);
}

QTEST_MAIN(TestScreenLabel)
#include "tst_screen_label.moc"
