// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QGraphicsView>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <memory>

class QGraphicsProxyWidget;
class QGraphicsScene;
class QScreen;

// The zoom lies between a window's own pixels and the screen's, as the
// desktop's scale does: the window and everything on it keep their sizes,
// positions and presses in the window's pixels, and the screen shows them
// that much smaller or larger. Where the window does not fit the area its
// screen leaves free, the zoom is the one factor that makes it fit; the
// player may zoom in and out from there, as in a browser, never past that
// area. Nothing is stored.
namespace zoom {
// The factors the keys step through.
inline constexpr double Steps[] = {0.25, 1.0 / 3, 0.5, 2.0 / 3, 0.75, 0.8, 0.9, 1.0,
                                   1.1,  1.25,    1.5, 1.75,    2.0,  2.5, 3.0};
// The largest factor at which the client area, zoomed, and the frame around
// it fit in `available`.
double Largest(QSize client, QMargins frame, QSize available);
// The zoom a window opens with: 1 where it fits, else the one that fits.
double Fitting(QSize client, QMargins frame, QSize available);
// The next step up from `current`, never above `largest` (where `current`
// is at `largest` or above it already, `current`).
double In(double current, double largest);
// The next step down from `current`; the smallest step stays.
double Out(double current);
} // namespace zoom

// Shows one top-level window zoomed. At a zoom of 1 the window is on screen
// itself, exactly as without a zoom; at any other, a view of its own size
// times the zoom shows it, and the window lies in that view's scene, where
// Qt maps its painting and every press and key to and from its pixels.
class TWindowZoom : public QObject {
    Q_OBJECT
public:
    explicit TWindowZoom(QWidget* window);
    ~TWindowZoom() override;

    double Factor() const { return factor_; }
    // What stands on screen for the window: the view, or the window itself.
    QWidget* Shown() const;

    // The window's show and hide. Returns false where the window is to be
    // shown or hidden as it is (a zoom of 1), true where the zoom did it.
    // The first show centres the window in the free area of its screen, at
    // the zoom that makes it fit.
    bool SetVisible(bool visible);

    void ZoomIn();
    void ZoomOut();
    void ZoomToFit();

signals:
    // The window is now shown through `shown` (the view, or itself).
    void ShownThrough(QWidget* shown);
    // The view's close button was pressed: the window is to close.
    void CloseAsked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class View;

    QScreen* Screen() const;
    QMargins Frame() const;
    QMargins FrameToFit() const;
    double LargestHere() const;
    void Apply(double factor);
    void ApplyLater(double factor);
    QSize ZoomedSize() const;
    void FillView();
    void Embed();
    void Release();
    void Centre();
    void FrameKnown();
    void ScreenChanged();
    void Follow(QWidget* shown);

    QWidget* window_;
    std::unique_ptr<QGraphicsScene> scene_;
    std::unique_ptr<View> view_;
    QGraphicsProxyWidget* proxy_ = nullptr; // owned by the scene
    double factor_ = 1;
    bool placed_ = false;  // shown once: centred, at the zoom that fits
    bool chosen_ = false;  // the player chose a zoom with the keys
    bool settled_ = false; // the frame's size is known, and the zoom and place followed it
    bool busy_ = false;    // moving the window in or out of the view: its shows and hides are Qt's
    QPointer<QWindow> watchedHandle_;
    QTimer frameWatch_;
    int frameChecks_ = 0;
};
