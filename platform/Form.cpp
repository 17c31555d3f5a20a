// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form.h"
#include "CaretRest.h"
#include "WindowSight.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace {
TForm* mainForm = nullptr;
} // namespace

TForm::TForm(const QString& caption, int storedWidth, int storedHeight, TColor color, const TFontSpec& font)
    : QWidget(nullptr)
    , layer_(new QWidget(this))
{
    setWindowTitle(caption);
    resize(storedWidth, storedHeight);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color == clBtnFace ? pal.color(QPalette::Button) : QColor(ToQRgb(color)));
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(MakeFont(font));
    layer_->setGeometry(rect());
    layer_->lower();
    laidOut_ = size();
    TCaretRest::Instance().Follow(TWindowSight::Of(this));
}

TForm::~TForm()
{
    if (mainForm == this)
        mainForm = nullptr;
}

void TForm::MakeMainForm()
{
    mainForm = this;
}

bool TForm::IsMainForm() const
{
    return mainForm == this;
}

void TForm::Close()
{
    close();
}

void TForm::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (IsMainForm())
        QCoreApplication::quit(); // the main window's close ends the program, whatever else exists
}

void TForm::setVisible(bool visible)
{
    // Centred on the desktop the first time it is shown; the frame is not
    // known before the window maps, so the client area is what gets centred.
    if (visible && !centred_) {
        centred_ = true;
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect desk = screen->availableGeometry();
            move(desk.center() - QPoint(width() / 2, height() / 2));
        }
    }
    QWidget::setVisible(visible);
}

void TForm::UseLayer(QWidget* layer)
{
    Q_ASSERT(layer->parentWidget() == this && layer_->children().isEmpty());
    delete layer_;
    layer_ = layer;
    layer_->setGeometry(rect());
    layer_->lower();
}

void TForm::SetClientSize(int w, int h)
{
    resize(w, h);
    LayOut(); // a hidden window gets its resize event only when it is shown
}

void TForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayOut();
}

void TForm::LayOut()
{
    if (size() == laidOut_)
        return; // the size this window already follows: told once, by whichever came first
    laidOut_ = size();
    layer_->setGeometry(rect());
    emit ClientResized();
}
