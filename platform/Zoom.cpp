// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zoom.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace {
// How often, and how many times, a window just shown is looked at for its frame.
constexpr int FrameCheckMs = 50;
constexpr int FrameChecks = 40;
// How far, in our pixels, the view's size may come back from the size asked
// for and still be that size.
constexpr int SizeSlack = 3;
} // namespace

namespace zoom {
namespace {
// Two factors this close are one: a step reached by arithmetic is the step.
bool Same(double a, double b)
{
    return std::abs(a - b) < 1e-6;
}
} // namespace

double Largest(QSize client, QMargins frame, QSize available)
{
    if (client.isEmpty())
        return 1;
    const double across = double(available.width() - frame.left() - frame.right()) / client.width();
    const double down = double(available.height() - frame.top() - frame.bottom()) / client.height();
    return std::max(std::min(across, down), Steps[0]); // a screen too small for any is shown at the smallest
}

double Fitting(QSize client, QMargins frame, QSize available)
{
    return std::min(1.0, Largest(client, frame, available));
}

double In(double current, double largest)
{
    if (current > largest || Same(current, largest))
        return current;
    for (double step : Steps)
        if (step > current && !Same(step, current))
            return std::min(step, largest);
    return std::min(current, largest);
}

double Out(double current)
{
    double below = Steps[0];
    for (double step : Steps)
        if (step < current && !Same(step, current))
            below = step;
    return std::min(below, current);
}
} // namespace zoom

// The view that shows the window zoomed: just the scene with the window in
// it, scaled, with no frame or scroll bar of its own.
class TWindowZoom::View : public QGraphicsView {
public:
    View(QGraphicsScene* scene, TWindowZoom& zoom)
        : QGraphicsView(scene)
        , zoom_(zoom)
    {
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setAttribute(Qt::WA_DeleteOnClose, false);
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // The window decides: the main one ends the program, another hides.
        event->ignore();
        emit zoom_.CloseAsked();
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QGraphicsView::resizeEvent(event);
        const QSize asked = zoom_.ZoomedSize();
        if (zoom_.busy_
            || (std::abs(width() - asked.width()) <= SizeSlack && std::abs(height() - asked.height()) <= SizeSlack)) {
            // The zoom's own size, as the screen's whole pixels and the
            // window manager round it on a fractional scale: the window
            // keeps its own size.
            zoom_.FillView();
            return;
        }
        // The player resized the view: the window takes that size, in its own pixels.
        zoom_.window_->resize(qRound(width() / zoom_.factor_), qRound(height() / zoom_.factor_));
        zoom_.FillView();
    }

private:
    TWindowZoom& zoom_;
};

TWindowZoom::TWindowZoom(QWidget* window)
    : window_(window)
{
    // The window manager tells the frame's size some time after the window
    // is mapped, and Qt tells nobody when it learns it: it is looked for.
    frameWatch_.setInterval(FrameCheckMs);
    connect(&frameWatch_, &QTimer::timeout, this, [this] {
        if (settled_ || ++frameChecks_ > FrameChecks || !Shown()->isVisible())
            frameWatch_.stop();
        else if (!busy_ && Frame() != QMargins())
            FrameKnown();
    });
    Follow(window_);
}

TWindowZoom::~TWindowZoom()
{
    // The scene would delete the window with its proxy: the window is not its to delete.
    if (proxy_)
        proxy_->setWidget(nullptr);
}

QWidget* TWindowZoom::Shown() const
{
    return view_ ? static_cast<QWidget*>(view_.get()) : window_;
}

QScreen* TWindowZoom::Screen() const
{
    QScreen* screen = Shown()->screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

QMargins TWindowZoom::Frame() const
{
    const QWidget* shown = Shown();
    const QRect outer = shown->frameGeometry();
    const QRect inner = shown->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

QMargins TWindowZoom::FrameToFit() const
{
    // On a screen of a fractional scale Qt rounds the frame to whole pixels
    // of ours, which may leave out most of one on each side.
    const qreal scale = Shown()->devicePixelRatioF();
    const int lost = std::floor(scale) == scale ? 0 : 1;
    return Frame() + QMargins(lost, lost, lost, lost);
}

double TWindowZoom::LargestHere() const
{
    const QScreen* screen = Screen();
    return screen ? zoom::Largest(window_->size(), FrameToFit(), screen->availableGeometry().size()) : 1;
}

bool TWindowZoom::SetVisible(bool visible)
{
    if (busy_)
        return false;
    if (visible && !placed_) {
        placed_ = true;
        if (const QScreen* screen = Screen())
            Apply(zoom::Fitting(window_->size(), FrameToFit(), screen->availableGeometry().size()));
        Centre();
    }
    if (!view_)
        return false;
    view_->setVisible(visible);
    return true;
}

void TWindowZoom::ZoomIn()
{
    chosen_ = true;
    ApplyLater(zoom::In(factor_, LargestHere()));
}

void TWindowZoom::ZoomOut()
{
    chosen_ = true;
    ApplyLater(zoom::Out(factor_));
}

void TWindowZoom::ZoomToFit()
{
    chosen_ = false;
    if (const QScreen* screen = Screen())
        ApplyLater(zoom::Fitting(window_->size(), FrameToFit(), screen->availableGeometry().size()));
}

void TWindowZoom::ApplyLater(double factor)
{
    // Moving the window into the view or out of it takes its native window
    // away or gives it one: never while Qt is still delivering that
    // window's event (the key, the move) that asked for it.
    QMetaObject::invokeMethod(
        this, [this, factor] { Apply(factor); }, Qt::QueuedConnection);
}

void TWindowZoom::Apply(double factor)
{
    if (zoom::Same(factor, 1))
        factor = 1;
    const bool changed = !zoom::Same(factor, factor_);
    factor_ = factor;
    if (factor_ == 1) {
        if (view_)
            Release();
    } else {
        if (!view_)
            Embed();
        busy_ = true;
        view_->resize(ZoomedSize());
        FillView();
        busy_ = false;
    }
    if (changed && placed_ && Shown()->isVisible())
        Centre();
}

QSize TWindowZoom::ZoomedSize() const
{
    // Whole pixels down: the view never takes more room than the zoom allows.
    return {std::max(int(window_->width() * factor_), 1), std::max(int(window_->height() * factor_), 1)};
}

void TWindowZoom::FillView()
{
    // The view's whole pixels, filled edge to edge: the window's width and
    // height each get the factor that fits them to the view, which differ
    // from the zoom by less than a pixel over the window, and no seam shows.
    view_->setTransform(QTransform::fromScale(double(view_->width()) / std::max(window_->width(), 1),
                                              double(view_->height()) / std::max(window_->height(), 1)));
}

void TWindowZoom::Embed()
{
    busy_ = true;
    const bool shown = window_->isVisible();
    const QPoint at = window_->pos();
    if (shown)
        window_->QWidget::setVisible(false);
    scene_ = std::make_unique<QGraphicsScene>();
    proxy_ = scene_->addWidget(window_);
    proxy_->setPos(0, 0);               // it takes the window's place on the screen, which means nothing in the scene
    window_->QWidget::setVisible(true); // in the scene only: the view is what shows
    view_ = std::make_unique<View>(scene_.get(), *this);
    view_->setWindowTitle(window_->windowTitle());
    view_->setWindowIcon(window_->windowIcon());
    view_->setSceneRect(QRectF(QPointF(0, 0), window_->size()));
    view_->resize(ZoomedSize()); // before it is shown: its first size is the one asked for
    FillView();
    connect(proxy_, &QGraphicsWidget::geometryChanged, view_.get(), [this] {
        view_->setSceneRect(QRectF(QPointF(0, 0), window_->size()));
        if (busy_)
            return;
        busy_ = true; // the window's own resize, which the view follows
        view_->resize(ZoomedSize());
        FillView();
        busy_ = false;
    });
    view_->move(at);
    proxy_->setFocus();
    Follow(view_.get());
    if (shown)
        view_->show();
    busy_ = false;
}

void TWindowZoom::Release()
{
    busy_ = true;
    const bool shown = view_->isVisible();
    const QPoint at = view_->pos();
    proxy_->setWidget(nullptr);
    proxy_ = nullptr;
    window_->QWidget::setVisible(false);
    window_->setAttribute(Qt::WA_DontShowOnScreen, false); // the proxy leaves it set
    Follow(window_);
    view_.reset();
    scene_.reset();
    window_->move(at);
    window_->QWidget::setVisible(shown);
    if (shown)
        window_->activateWindow();
    busy_ = false;
}

void TWindowZoom::Centre()
{
    QWidget* shown = Shown();
    const QScreen* screen = Screen();
    if (!screen)
        return;
    // Centred in the screen's free area, the frame included as far as it
    // is known (not before the window is first mapped); a window's position
    // is its frame's.
    const QRect free = screen->availableGeometry();
    const QSize outer = shown->size().grownBy(Frame());
    QPoint at = free.center() - QPoint(outer.width() / 2, outer.height() / 2);
    // QRect's centre lies half a pixel up and left of the middle: a window
    // as large as the area would stand a pixel off it.
    at.setX(std::clamp(at.x(), free.left(), std::max(free.left(), free.right() + 1 - outer.width())));
    at.setY(std::clamp(at.y(), free.top(), std::max(free.top(), free.bottom() + 1 - outer.height())));
    shown->move(at);
}

void TWindowZoom::FrameKnown()
{
    settled_ = true;
    frameWatch_.stop();
    if (!chosen_)
        if (const QScreen* screen = Screen())
            Apply(zoom::Fitting(window_->size(), FrameToFit(), screen->availableGeometry().size()));
    const QScreen* screen = Screen();
    if (screen && !screen->availableGeometry().contains(Shown()->frameGeometry()))
        Centre();
}

void TWindowZoom::ScreenChanged()
{
    if (!chosen_)
        ZoomToFit();
    else if (factor_ > LargestHere())
        ApplyLater(LargestHere());
}

void TWindowZoom::Follow(QWidget* shown)
{
    for (QObject* was : {static_cast<QObject*>(window_), static_cast<QObject*>(view_.get())})
        if (was)
            was->removeEventFilter(this);
    if (watchedHandle_)
        disconnect(watchedHandle_, nullptr, this, nullptr);
    watchedHandle_ = nullptr;
    settled_ = false;
    shown->installEventFilter(this);
    if (shown->isVisible()) {
        frameChecks_ = 0;
        frameWatch_.start();
    }
    emit ShownThrough(shown);
}

bool TWindowZoom::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != Shown())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Show:
        if (!settled_) {
            frameChecks_ = 0;
            frameWatch_.start();
        }
        [[fallthrough]];
    case QEvent::WinIdChange:
        if (QWindow* handle = Shown()->windowHandle(); handle && handle != watchedHandle_) {
            if (watchedHandle_)
                disconnect(watchedHandle_, nullptr, this, nullptr);
            watchedHandle_ = handle;
            connect(handle, &QWindow::screenChanged, this, &TWindowZoom::ScreenChanged);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
