// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Canvas.h"

#include <QWidget>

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
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* layer_;
    bool centred_ = false;
};
