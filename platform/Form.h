// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Canvas.h"

#include <QPointer>
#include <QWidget>

class QWindow;

// How a window's font is described: the face name as the window stores it
// ("ＭＳ ゴシック"), its character height in pixels and its weight.
struct TFontSpec {
    QString Name;
    int Height = 12;
    bool Bold = false;
};
QFont MakeFont(const TFontSpec& wanted);

// A top-level window. Windowless controls go on Layer(), which fills the
// client area and always stays under the windowed children (panels, buttons,
// text boxes) that are made directly on the form.
class TForm : public QWidget {
    Q_OBJECT
public:
    TForm(const QString& caption, int storedWidth, int storedHeight, TColor color, const TFontSpec& font);
    ~TForm() override;

    int ClientWidth() const { return width(); }
    int ClientHeight() const { return height(); }
    // Takes effect at once, also on a window that is not shown (Qt would
    // otherwise hold the resize back until the window first appears).
    void SetClientWidth(int w) { SetClientSize(w, height()); }
    void SetClientHeight(int h) { SetClientSize(width(), h); }
    void SetClientSize(int w, int h);
    QWidget* Layer() const { return layer_; }

    // The main window's close ends the program; any other window only hides.
    void Close();

    // The first form made becomes the application's main window.
    bool IsMainForm() const;
    void setVisible(bool visible) override;

signals:
    void ClientResized();

protected:
    // Puts a layer of the window's own kind (one that answers keys, say) in
    // place of the plain one, before anything has been placed on it.
    void UseLayer(QWidget* layer);

    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* layer_;
    bool centred_ = false;
};

// Whether a top-level window can be seen: its native window is exposed. One
// minimised, unmapped by the window manager (on another workspace), hidden or
// never shown (it has no native window then) cannot be. A window covered by
// others still counts as seen: the display server does not say so.
//
// While no watched window can be seen, after one has been, text carets do
// not blink: a blink nobody sees would only wake the program twice a second.
class TWindowSight : public QObject {
    Q_OBJECT
public:
    // The one watch of the window that `widget` lies in, made on first use;
    // it lives as long as that window. Every form has one.
    static TWindowSight* Of(QWidget* widget);
    ~TWindowSight() override;

    bool Seen() const { return seen_; }

signals:
    void SeenChanged(bool seen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TWindowSight(QWidget* window);
    void Update();
    void SetSeen(bool seen);

    QWidget* window_;
    QPointer<QWindow> handle_; // the native window once there is one
    bool seen_ = false;
};
