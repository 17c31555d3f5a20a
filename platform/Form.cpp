// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form.h"
#include "CaretRest.h"
#include "WindowSight.h"
#include "Zoom.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QShortcut>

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
    TWindowSight* sight = TWindowSight::Of(this);
    TCaretRest::Instance().Follow(sight);

    zoom_ = std::make_unique<TWindowZoom>(this);
    connect(zoom_.get(), &TWindowZoom::ShownThrough, sight, &TWindowSight::ShowThrough);
    connect(zoom_.get(), &TWindowZoom::CloseAsked, this, &QWidget::close);
    const struct {
        QKeyCombination keys;
        void (TWindowZoom::*action)();
    } keys[] = {{Qt::CTRL | Qt::Key_Plus, &TWindowZoom::ZoomIn},
                {Qt::CTRL | Qt::Key_Equal, &TWindowZoom::ZoomIn},
                {Qt::CTRL | Qt::Key_Minus, &TWindowZoom::ZoomOut},
                {Qt::CTRL | Qt::Key_0, &TWindowZoom::ZoomToFit}};
    for (const auto& key : keys)
        connect(new QShortcut(QKeySequence(key.keys), this), &QShortcut::activated, zoom_.get(), key.action);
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
    // The zoom shows a window that does not fit its screen, centred in it
    // the first time; the window shows itself where it fits.
    if (!zoom_->SetVisible(visible))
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
