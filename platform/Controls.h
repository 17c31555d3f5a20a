// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Canvas.h"

#include <QRegion>
#include <QWidget>
#include <functional>
#include <memory>

// The back and forward buttons of a five-button mouse are X1 and X2; any
// further button of a many-button mouse is mbExtra. None of them is the left
// button: only the left button drags.
enum TMouseButton { mbLeft, mbRight, mbMiddle, mbX1, mbX2, mbExtra };
// Nothing reads which keys and buttons are held; the type stays so that
// every mouse handler keeps the form (sender, button, shift, x, y).
struct TShiftState {};

class QAbstractButton;
class QTextEdit;
class TGraphicControl;

// Enter and Return press the button while it has the focus, as Space does:
// down on the key's press, clicked on its release. Many keyboard players
// press Enter on a button.
void PressedByEnter(QAbstractButton* button);

// Lays a text box's text out when the box is first painted rather than when
// its window is shown: the layout needs the fonts looked up, and the window
// then reaches the screen before that work, which its first paint needs
// anyway. What the box shows is the same.
void LayOutWhenFirstPainted(QTextEdit* box);
using TMouseEvent = std::function<void(TGraphicControl* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TGraphicControl* sender, TShiftState shift, int x, int y)>;

// A windowless control: it draws on its form's card layer, which lies under
// every windowed control of the form (panels, buttons, the rules box), so
// bringing one to the front never lifts it above those. A press goes to the
// topmost visible control under the pointer and captures the mouse for that
// control until the button is released. Another button pressed and released
// meanwhile goes to the same control as a press and release of its own, and
// the capture holds until the last button is up.
class TGraphicControl : public QWidget {
    Q_OBJECT
public:
    explicit TGraphicControl(QWidget* layer);

    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetPos(int left, int top) { move(left, top); }
    void SetBounds(int left, int top, int width, int height) { setGeometry(left, top, width, height); }
    bool Visible() const { return !isHidden(); }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void BringToFront() { raise(); }

    int Tag = 0;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// An image control: shows its own bitmap at its bounds. The bitmap is made
// white, at the control's size at that moment, the first time the canvas is
// used, and keeps that size; beyond it the form's background shows.
class TImage : public TGraphicControl {
    Q_OBJECT
public:
    explicit TImage(QWidget* layer);
    TCanvas& Canvas();
    bool HasPicture() const { return pictureMade_; }
    // The picture from now on, at its own size, in place of any before.
    void SetPicture(QImage picture);
    // The same, a picture drawn for a device scale: its pixels are the
    // device's for width x height of the game's (see TCanvas).
    void SetPicture(QImage picture, double scale, int width, int height);
    // The device scale a picture made now is made for: the screen's times
    // the window's zoom, once the control's window is shown. A picture is painted one to one in the
    // device's pixels at the scale it was made for; painted at another, it
    // is kept for the new scale (Rescale) and OnRescaled is called, for its
    // owner to draw it afresh.
    double DeviceScale() const;
    std::function<void()> OnRescaled;
    bool Stretch = false;

    // The picture, when it is made, keeps 8 bits a pixel over a colour table
    // that begins with the colours `colours` gives then (white is added when
    // missing): for a picture that only ever receives card faces and a few
    // fill colours, the faces' own table makes every copy a plain move of bytes.
    void SetIndexedColours(std::function<QList<QRgb>()> colours);

    // Changes to the picture are shown together, one repaint for every
    // `changes` of them, instead of one repaint each: an animation that draws
    // every frame then sends the display one repaint every few frames, which
    // is what waking the display server costs. The first change after
    // ShowChanges() is shown at once. 1, the default, shows each at once.
    void SetChangesPerRepaint(int changes) { batch_.SetChangesPerRepaint(changes); }
    // Shows what waits now, and starts a new batch.
    void ShowChanges();
    bool ChangesWaiting() const { return batch_.Waiting(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The changed areas that wait to be shown, and when to show them.
    class RepaintBatch {
    public:
        void SetChangesPerRepaint(int changes) { perRepaint_ = changes > 1 ? changes : 1; }
        // Notes a change; true when what waits is to be shown now.
        bool Add(const QRect& area);
        QRegion Take(); // what waits, which then waits no more
        bool Waiting() const { return !waiting_.isEmpty(); }
        void Restart() { count_ = 0; } // the next change is shown at once

    private:
        QRegion waiting_;
        int perRepaint_ = 1;
        int count_ = 0; // changes since the batch began
    };

    void Changed(const TRect& r);
    void Repaint(const QRegion& area);
    void Rescale(double scale);

    TCanvas canvas_;
    RepaintBatch batch_;
    bool pictureMade_ = false;
    bool painted_ = false;
    std::function<QList<QRgb>()> indexedColours_;
};
