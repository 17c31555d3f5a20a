// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Canvas.h"
#include "Fonts.h"

#include <QSize>
#include <QWidget>
#include <memory>

class TWindowZoom;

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

    // Makes this the application's main window; there is one at most.
    void MakeMainForm();
    bool IsMainForm() const;
    void setVisible(bool visible) override;

    // The zoom between the window's pixels and the screen's (see Zoom.h):
    // where the window does not fit its screen it opens smaller, and
    // Ctrl+Plus (or Ctrl+=), Ctrl+Minus and Ctrl+0 zoom it as a browser does.
    TWindowZoom& Zoom() const { return *zoom_; }

signals:
    // Once for each new size of the client area.
    void ClientResized();

protected:
    // Puts a layer of the window's own kind (one that answers keys, say) in
    // place of the plain one, before anything has been placed on it.
    void UseLayer(QWidget* layer);

    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOut();

    QWidget* layer_;
    QSize laidOut_; // the client size the layer and ClientResized last followed
    std::unique_ptr<TWindowZoom> zoom_;
};
