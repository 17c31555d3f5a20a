// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"
#include "Controls.h"
#include "Form.h"
#include "MessageBox.h"
#include "PaintLog.h"
#include "Timer.h"
#include "Zoom.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>
#include <functional>
#include <memory>

namespace {
struct MouseRecord {
    QString kind;
    TGraphicControl* sender;
    int button;
    int x, y;
};

// A shown form with two overlapping images: `low` at (10, 10), `high` at (40, 30), both 72 x 96.
struct Table {
    std::unique_ptr<TForm> form;
    TImage* low;
    TImage* high;
    std::vector<MouseRecord> log;

    Table()
        : form(std::make_unique<TForm>("table", 300, 200, clTeal, TFontSpec{"Sans", 12, false}))
    {
        low = MakeImage(10, 10, 1);
        high = MakeImage(40, 30, 2);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    TImage* MakeImage(int left, int top, int tag)
    {
        auto* image = new TImage(form->Layer());
        image->SetBounds(left, top, 72, 96);
        image->Tag = tag;
        image->Show();
        image->OnMouseDown = [this](TGraphicControl* s, TMouseButton b, TShiftState, int x, int y) {
            log.push_back({"down", s, b, x, y});
        };
        image->OnMouseUp = [this](TGraphicControl* s, TMouseButton b, TShiftState, int x, int y) {
            log.push_back({"up", s, b, x, y});
        };
        image->OnMouseMove = [this](TGraphicControl* s, TShiftState, int x, int y) {
            log.push_back({"move", s, -1, x, y});
        };
        return image;
    }
    QWindow* window() const { return form->windowHandle(); }
};

// A form, not yet shown, whose client area is one 300 x 200 picture.
struct Picture {
    TForm form{"f", 300, 200, clTeal, TFontSpec{"Sans", 12, false}};
    TImage* image = MakeImage(form);
    TCanvas& canvas = image->Canvas();

    static TImage* MakeImage(TForm& on)
    {
        auto* made = new TImage(on.Layer());
        made->SetBounds(0, 0, 300, 200);
        made->Show();
        return made;
    }
};

// Looks at the message box that ShowMessage opens, from inside the box's
// modal loop, and then closes it whatever the look found: a check that fails
// returns from the look early, and a box left open would hold ShowMessage,
// and the test, for ever. Made just before ShowMessage and owned by the test,
// so a box that never opens leaves nothing behind to run later.
class BoxWatch {
public:
    explicit BoxWatch(std::function<void(QMessageBox*)> look = {})
        : look_(std::move(look))
    {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
        timer_.start();
    }
    bool Opened() const { return opened_; }

private:
    void Look()
    {
        QMessageBox* box = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible())
                box = b;
        if (!box)
            return; // not open yet: looked for again on the next turn of the loop
        timer_.stop();
        opened_ = true;
        const auto close = qScopeGuard([box] { box->accept(); });
        if (look_)
            look_(box);
    }

    std::function<void(QMessageBox*)> look_;
    QTimer timer_;
    bool opened_ = false;
};
// How many times, so far, the threads of Qt's pool (the helpers its painting
// hands rows to, named so) have been run by the system, summed.
qint64 PooledThreadRuns()
{
    qint64 runs = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        QFile stat(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != "Thread (pooled)"
            || !stat.open(QIODevice::ReadOnly))
            continue;
        // The time run, the time waited, and the number of times run.
        const QList<QByteArray> fields = stat.readAll().simplified().split(' ');
        if (fields.size() >= 3)
            runs += fields[2].toLongLong();
    }
    return runs;
}
} // namespace

class TestControls : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TTimer::SetManualTicks(false); }

    void pictureIsMadeWhiteAtTheSizeOfFirstUse()
    {
        TForm form("f", 100, 100, clTeal, {"Sans", 12, false});
        TImage image(form.Layer());
        image.SetBounds(0, 0, 40, 30);
        QVERIFY(!image.HasPicture());
        TCanvas& canvas = image.Canvas();
        QCOMPARE(canvas.ClipRect(), Rect(0, 0, 40, 30));
        QCOMPARE(canvas.Pixel(39, 29), clWhite);
        image.SetBounds(0, 0, 80, 60);
        QCOMPARE(image.Canvas().ClipRect(), Rect(0, 0, 40, 30));
    }

    // A picture asked to keep 8 bits a pixel is made white all the same, over
    // a table that begins with the colours given, so that copies from
    // pictures of that table move bytes as they are.
    void indexedPictureIsMadeWhiteOverTheGivenColours_data()
    {
        QTest::addColumn<QList<QRgb>>("colours");
        QTest::addColumn<int>("tableSize");
        QTest::newRow("white among them") << QList<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(0, 128, 128)} << 3;
        QTest::newRow("white added") << QList<QRgb>{qRgb(0, 0, 0), qRgb(0, 128, 128)} << 3;
        QTest::newRow("no colours given") << QList<QRgb>{} << 1;
    }
    void indexedPictureIsMadeWhiteOverTheGivenColours()
    {
        QFETCH(QList<QRgb>, colours);
        QFETCH(int, tableSize);
        TForm form("f", 100, 100, clTeal, {"Sans", 12, false});
        TImage image(form.Layer());
        image.SetBounds(0, 0, 40, 30);
        image.SetIndexedColours([colours] { return colours; });
        TCanvas& canvas = image.Canvas();
        QCOMPARE(canvas.Picture().format(), QImage::Format_Indexed8);
        QCOMPARE(canvas.Picture().colorTable().mid(0, colours.size()), colours);
        QCOMPARE(canvas.Picture().colorCount(), tableSize);
        QCOMPARE(canvas.ClipRect(), Rect(0, 0, 40, 30));
        QCOMPARE(canvas.Pixel(0, 0), clWhite);
        QCOMPARE(canvas.Pixel(39, 29), clWhite);
    }

    // An image grown past its picture shows the picture where it lies, and
    // what lies under the image beyond it.
    void imageGrownPastItsPictureShowsWhatLiesUnder()
    {
        TForm form("f", 300, 200, clTeal, TFontSpec{"Sans", 12, false});
        auto* beneath = new TImage(form.Layer());
        beneath->SetBounds(0, 0, 100, 100);
        beneath->Canvas().Brush.Color = clNavy;
        beneath->Canvas().FillRect(beneath->Canvas().ClipRect());
        auto* top = new TImage(form.Layer());
        top->SetBounds(10, 10, 40, 30);
        top->Canvas(); // a white 40 x 30 picture
        top->SetBounds(10, 10, 60, 50);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        top->Canvas().Brush.Color = clYellow;
        top->Canvas().FillRect(Rect(0, 0, 30, 20));
        QCoreApplication::processEvents();
        const QImage screen = form.grab().toImage();
        QCOMPARE(screen.pixel(20, 20) & 0xFFFFFFu, 0xFFFF00u); // the picture
        QCOMPARE(screen.pixel(45, 35) & 0xFFFFFFu, 0xFFFFFFu); // the picture's white
        QCOMPARE(screen.pixel(65, 55) & 0xFFFFFFu, 0x000080u); // the image past its picture
    }

    // With three changes a repaint, the first change shows at once and then
    // every third, with the two that waited for it; ShowChanges shows what
    // waits, and the change after it shows at once again. One change a
    // repaint shows each at once.
    void changesRepaintTogether()
    {
        Picture p;
        TImage* image = p.image;
        TCanvas& canvas = p.canvas;
        p.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.form));
        QCoreApplication::processEvents();
        PaintLog painted(image);
        canvas.Brush.Color = RGB(255, 0, 0);
        auto fill = [&](int left, int top) {
            canvas.FillRect(Bounds(left, top, 10, 10));
            QCoreApplication::processEvents();
        };
        auto shown = [&](const QRegion& area) {
            const bool one = painted.Regions.size() == 1 && painted.Regions[0] == area;
            painted.Regions.clear();
            return one;
        };

        image->SetChangesPerRepaint(3);
        fill(10, 10);
        QVERIFY(shown(QRegion(10, 10, 10, 10)));
        fill(200, 100);
        fill(50, 50);
        QVERIFY(painted.Regions.empty());
        QVERIFY(image->ChangesWaiting());
        fill(70, 70);
        QVERIFY(shown(QRegion(200, 100, 10, 10) + QRegion(50, 50, 10, 10) + QRegion(70, 70, 10, 10)));
        QVERIFY(!image->ChangesWaiting());
        fill(90, 90);
        fill(110, 10);
        QVERIFY(painted.Regions.empty()); // the fifth and sixth wait for the seventh
        image->ShowChanges();
        QCoreApplication::processEvents();
        QVERIFY(shown(QRegion(90, 90, 10, 10) + QRegion(110, 10, 10, 10)));
        image->ShowChanges(); // nothing waits: no repaint
        QCoreApplication::processEvents();
        QVERIFY(painted.Regions.empty());
        fill(130, 10);
        QVERIFY(shown(QRegion(130, 10, 10, 10)));

        image->SetChangesPerRepaint(1);
        fill(150, 10);
        QVERIFY(shown(QRegion(150, 10, 10, 10)));
        fill(170, 10);
        QVERIFY(shown(QRegion(170, 10, 10, 10)));
    }

    // A repaint of scattered rectangles draws each from the picture and
    // leaves what lies between them as it was.
    void scatteredRepaintDrawsEachRectangle()
    {
        Picture p;
        TImage* image = p.image;
        TCanvas& canvas = p.canvas;
        canvas.Brush.Color = RGB(255, 0, 0);
        canvas.FillRect(Rect(10, 10, 40, 40));
        canvas.Brush.Color = clNavy;
        canvas.FillRect(Rect(200, 100, 250, 150));
        QImage shown(300, 200, QImage::Format_RGB32);
        shown.fill(Qt::black);
        image->render(&shown, QPoint(), QRegion(10, 10, 30, 30) + QRegion(200, 100, 50, 50));
        QCOMPARE(shown.pixel(25, 25), qRgb(255, 0, 0));
        QCOMPARE(shown.pixel(225, 125), qRgb(0, 0, 128));
        QCOMPARE(shown.pixel(100, 60), qRgb(0, 0, 0));
    }

    // Zoomed, the repaint of scattered changes copies each piece straight
    // from the picture, as at full size: none of it goes through Qt's
    // blending of clipped rows, which wakes the pool's threads for every
    // picture taller than a few dozen rows.
    void zoomedRepaintWakesNoHelperThread_data()
    {
        QTest::addColumn<int>("stepsOut");
        QTest::newRow("0.9") << 1;
        QTest::newRow("0.8") << 2;
        QTest::newRow("2/3") << 4;
    }
    void zoomedRepaintWakesNoHelperThread()
    {
        QFETCH(int, stepsOut);
        if (!QFile::exists(QStringLiteral("/proc/self/task")))
            QSKIP("the threads' counts are read from /proc");
        Picture p;
        p.form.show();
        for (int i = 0; i < stepsOut; ++i) {
            p.form.Zoom().ZoomOut();
            QCoreApplication::processEvents();
        }
        QVERIFY(p.form.Zoom().Factor() < 1);
        QWidget* shown = p.form.Zoom().Shown();
        QVERIFY(shown != &p.form);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        PaintLog painted(p.image);
        // Painted once at the zoom, drawn afresh for it if need be, painted again.
        QVERIFY(QTest::qWaitFor([&] { return !painted.Regions.empty(); }));
        QCoreApplication::processEvents();
        painted.Regions.clear();

        // Painted as the display's window is, onto premultiplied pixels (a
        // copy onto the offscreen screen's own format never blends), over
        // the view's pixels of three scattered changes.
        auto* viewport = static_cast<QGraphicsView*>(shown)->viewport();
        QImage screen(viewport->size(), QImage::Format_ARGB32_Premultiplied);
        const QTransform zoomed = static_cast<QGraphicsView*>(shown)->transform();
        const QRect changes[] = {{10, 10, 40, 150}, {125, 40, 40, 150}, {240, 20, 40, 150}};
        QRegion region;
        for (const QRect& change : changes)
            region += zoomed.mapRect(QRectF(change)).toAlignedRect();
        const qint64 before = PooledThreadRuns();
        const TColor colours[] = {RGB(255, 0, 0), clNavy, clYellow};
        for (TColor colour : colours) {
            p.canvas.Brush.Color = colour;
            for (const QRect& change : changes)
                p.canvas.FillRect(Bounds(change.x(), change.y(), change.width(), change.height()));
            viewport->render(&screen, QPoint(), region);
            const QPoint middle = zoomed.map(changes[1].center());
            QCOMPARE(screen.pixel(middle), ToQRgb(colour) | 0xff000000u);
        }
        QCOMPARE(PooledThreadRuns() - before, 0);
    }

    void pressGoesToTopmostVisibleControl()
    {
        Table t;
        const QPoint overlap(50, 50);
        QTest::mousePress(t.window(), Qt::LeftButton, {}, overlap);
        QTest::mouseRelease(t.window(), Qt::LeftButton, {}, overlap);
        QCOMPARE(t.log.front().sender, t.high);

        t.log.clear();
        t.low->BringToFront();
        QTest::mouseClick(t.window(), Qt::LeftButton, {}, overlap);
        QCOMPARE(t.log.front().sender, t.low);
        QCOMPARE(t.log.front().x, 40);
        QCOMPARE(t.log.front().y, 40);

        t.log.clear();
        t.low->Hide();
        QTest::mouseClick(t.window(), Qt::LeftButton, {}, overlap);
        QCOMPARE(t.log.front().sender, t.high);
    }

    void windowedControlsStayAboveRaisedImages()
    {
        Table t;
        auto* button = new QPushButton("b", t.form.get());
        button->setGeometry(0, 0, 200, 200);
        button->show();
        t.high->BringToFront();
        t.low->BringToFront();
        QCOMPARE(t.form->childAt(50, 50), button);
    }

    void pressCapturesUntilRelease()
    {
        Table t;
        QTest::mousePress(t.window(), Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseMove(t.window(), QPoint(250, 180));
        QTest::mouseRelease(t.window(), Qt::LeftButton, {}, QPoint(250, 180));
        QVERIFY(t.log.size() >= 2);
        for (const MouseRecord& r : t.log)
            QCOMPARE(r.sender, t.low);
        QCOMPARE(t.log.back().kind, QString("up"));
        QCOMPARE(t.log.back().x, 240);
    }

    void buttonsAreReported_data()
    {
        QTest::addColumn<int>("qtButton");
        QTest::addColumn<int>("button");
        QTest::newRow("left") << int(Qt::LeftButton) << int(mbLeft);
        QTest::newRow("right") << int(Qt::RightButton) << int(mbRight);
        QTest::newRow("middle") << int(Qt::MiddleButton) << int(mbMiddle);
        QTest::newRow("back (X1)") << int(Qt::BackButton) << int(mbX1);
        QTest::newRow("forward (X2)") << int(Qt::ForwardButton) << int(mbX2);
        QTest::newRow("extra button 3") << int(Qt::ExtraButton3) << int(mbExtra);
    }
    void buttonsAreReported()
    {
        QFETCH(int, qtButton);
        QFETCH(int, button);
        Table t;
        QTest::mouseClick(t.window(), Qt::MouseButton(qtButton), {}, QPoint(20, 20));
        QCOMPARE(t.log.front().kind, QString("down"));
        QCOMPARE(t.log.front().button, button);
        QCOMPARE(t.log.back().kind, QString("up"));
        QCOMPARE(t.log.back().button, button);
    }

    // A second button pressed and released during a left drag, over the
    // other image, goes to the pressed image as itself; the drag goes on
    // there until the left release.
    void secondButtonDuringALeftDrag_data()
    {
        QTest::addColumn<int>("qtButton");
        QTest::addColumn<int>("button");
        QTest::newRow("right") << int(Qt::RightButton) << int(mbRight);
        QTest::newRow("middle") << int(Qt::MiddleButton) << int(mbMiddle);
        QTest::newRow("back (X1)") << int(Qt::BackButton) << int(mbX1);
        QTest::newRow("forward (X2)") << int(Qt::ForwardButton) << int(mbX2);
    }
    void secondButtonDuringALeftDrag()
    {
        QFETCH(int, qtButton);
        QFETCH(int, button);
        Table t;
        const QPoint overHigh(60, 60);
        QTest::mousePress(t.window(), Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseMove(t.window(), overHigh);
        QTest::mousePress(t.window(), Qt::MouseButton(qtButton), {}, overHigh);
        QTest::mouseRelease(t.window(), Qt::MouseButton(qtButton), {}, overHigh);
        QTest::mouseMove(t.window(), QPoint(250, 180));
        QTest::mouseRelease(t.window(), Qt::LeftButton, {}, QPoint(250, 180));

        std::vector<QString> seen;
        for (const MouseRecord& r : t.log) {
            QCOMPARE(r.sender, t.low);
            if (r.kind != "move")
                seen.push_back(r.kind + " " + QString::number(r.button));
        }
        const QString left = QString::number(mbLeft), other = QString::number(button);
        QCOMPARE(seen, (std::vector<QString>{"down " + left, "down " + other, "up " + other, "up " + left}));
        QCOMPARE(t.log.back().x, 240);
        QCOMPARE(t.log.back().y, 170);
    }

    void eachPressOfADoubleClickIsAPress()
    {
        Table t;
        QTest::mouseDClick(t.window(), Qt::LeftButton, {}, QPoint(20, 20));
        const auto downs =
            std::count_if(t.log.begin(), t.log.end(), [](const MouseRecord& r) { return r.kind == "down"; });
        QCOMPARE(downs, 2);
    }

    void hiddenFormResizesAtOnce()
    {
        TForm main("main", 10, 10, clTeal, {"Sans", 12, false});
        TForm hidden("hidden", 100, 100, clTeal, {"Sans", 12, false});
        int resized = 0;
        connect(&hidden, &TForm::ClientResized, [&] { ++resized; });
        hidden.SetClientSize(872, 677);
        QCOMPARE(resized, 1);
        QCOMPARE(hidden.ClientWidth(), 872);
        QCOMPARE(hidden.Layer()->size(), QSize(872, 677));
        QVERIFY(!hidden.isVisible());
    }

    // The layout follows each new size of the client area once, whichever
    // way the size changed and whether the window is shown or not; a size
    // that is the same as before tells nothing.
    void clientResizedOnceForEachNewSize_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("byQt");
        QTest::newRow("hidden, SetClientSize") << false << false;
        QTest::newRow("hidden, QWidget::resize") << false << true;
        QTest::newRow("shown, SetClientSize") << true << false;
        QTest::newRow("shown, QWidget::resize") << true << true;
    }
    void clientResizedOnceForEachNewSize()
    {
        QFETCH(bool, shown);
        QFETCH(bool, byQt);
        TForm form("form", 300, 200, clTeal, {"Sans", 12, false});
        if (shown) {
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
        }
        int resized = 0;
        connect(&form, &TForm::ClientResized, [&] { ++resized; });
        for (const QSize size : {QSize(400, 250), QSize(400, 250), QSize(320, 240)}) {
            if (byQt)
                form.resize(size);
            else
                form.SetClientSize(size.width(), size.height());
            QCoreApplication::processEvents();
        }
        if (!shown) {
            form.show(); // the resize event Qt held back arrives now
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QCoreApplication::processEvents();
        }
        QCOMPARE(form.Layer()->size(), QSize(320, 240));
        QCOMPARE(resized, byQt && !shown ? 1 : 2);
    }

    void timerTicksThroughTheLoopAlsoBehindAModalBox()
    {
        TTimer timer; // no window, so never slowed: a hidden window's timer ticks once a second (tst_unseen_timer)
        timer.SetInterval(1);
        int ticks = 0;
        timer.OnTimer = [&] { ++ticks; };
        QTRY_VERIFY(ticks >= 2);

        int ticksBehindBox = 0;
        BoxWatch watch([&](QMessageBox*) {
            const int start = ticks;
            QTRY_VERIFY(ticks >= start + 3);
            ticksBehindBox = ticks - start;
        });
        ShowMessage("x");
        QVERIFY(watch.Opened());
        QVERIFY(ticksBehindBox >= 3);

        timer.SetEnabled(false);
        const int stopped = ticks;
        QTest::qWait(3 * TTimer::ResolutionMs);
        QCOMPARE(ticks, stopped);
    }

    void manualTicksOnly()
    {
        TTimer::SetManualTicks(true);
        TTimer timer;
        timer.SetInterval(1);
        int ticks = 0;
        timer.OnTimer = [&] { ++ticks; };
        QTest::qWait(5 * TTimer::ResolutionMs);
        QCOMPARE(ticks, 0);
        timer.Tick();
        QCOMPARE(ticks, 1);
        TTimer::SetManualTicks(false);
        QTRY_VERIFY(ticks > 1);
    }

    // The period a timer ticks at: its interval, but never less than one
    // display frame, so the windows' 1 ms timers tick once a frame instead of
    // spinning a core. These timers belong to no window (or to a plain
    // object), so nothing slows them for being out of sight.
    void timerPeriodHasAFrameFloor_data()
    {
        QTest::addColumn<unsigned>("interval");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("ownedByAnObject");
        QTest::addColumn<int>("period");
        QTest::newRow("1 ms, as the windows ask: one frame") << 1u << true << false << 16;
        QTest::newRow("1 ms, owned by a plain object: one frame") << 1u << true << true << 16;
        QTest::newRow("15 ms: one frame") << 15u << true << false << 16;
        QTest::newRow("16 ms: as given") << 16u << true << false << 16;
        QTest::newRow("17 ms: as given") << 17u << true << false << 17;
        QTest::newRow("1 s: as given") << 1000u << true << false << 1000;
        QTest::newRow("0 ms: not ticking") << 0u << true << false << 0;
        QTest::newRow("disabled: not ticking") << 1u << false << false << 0;
    }
    void timerPeriodHasAFrameFloor()
    {
        QFETCH(unsigned, interval);
        QFETCH(bool, enabled);
        QFETCH(bool, ownedByAnObject);
        QFETCH(int, period);
        QObject owner;
        TTimer timer(ownedByAnObject ? &owner : nullptr);
        timer.SetInterval(interval);
        timer.SetEnabled(enabled);
        QCOMPARE(timer.PeriodMs(), period);
    }

    void messageBoxShowsCarriageReturnsAsLines()
    {
        QString title, text;
        bool modal = false, centred = false;
        qsizetype buttons = 0;
        BoxWatch watch([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            modal = QApplication::activeModalWidget() == box;
            centred = box->parentWidget() == nullptr;
            buttons = box->buttons().size();
        });
        ShowMessage("\r\r\r　　　おめでとう　　　\r\r\r");
        QVERIFY(watch.Opened());
        QCOMPARE(title, QApplication::applicationName());
        QCOMPARE(text, QString::fromUtf8("\n\n\n　　　おめでとう　　　\n\n\n"));
        QVERIFY(modal);
        QVERIFY(centred);
        QCOMPARE(buttons, qsizetype(1));
    }

    void hookAnswersTheBox()
    {
        std::vector<std::string> seen;
        SetMessageHook([&](const std::string& t) { seen.push_back(t); });
        BoxWatch watch; // a box opened in spite of the hook is closed, and counted
        ShowMessage("one");
        SetMessageHook(nullptr);
        QVERIFY(!watch.Opened());
        QCOMPARE(seen.size(), std::size_t(1));
        QCOMPARE(seen[0], std::string("one"));
    }
};

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
