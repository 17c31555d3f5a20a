// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"
#include "DevicePixels.h"
#include "Form.h"
#include "Zoom.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QTextEdit>
#include <QTimer>
#include <cmath>
#include <utility>

namespace {
TMouseButton ButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    case Qt::LeftButton:
        return mbLeft;
    case Qt::BackButton:
        return mbX1;
    case Qt::ForwardButton:
        return mbX2;
    default:
        return mbExtra;
    }
}
} // namespace

namespace {
// Turns the box's layout back on at its first paint, just before it draws.
class FirstPaintLayout : public QObject {
public:
    explicit FirstPaintLayout(QTextEdit* box)
        : QObject(box)
        , box_(box)
    {
        box->document()->setLayoutEnabled(false);
        box->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            box_->document()->setLayoutEnabled(true);
            deleteLater();
        }
        return false;
    }

private:
    QTextEdit* box_;
};
} // namespace

void LayOutWhenFirstPainted(QTextEdit* box)
{
    new FirstPaintLayout(box);
}

TGraphicControl::TGraphicControl(QWidget* layer)
    : QWidget(layer)
{
    // Drawn on the layer like any child; no native window of its own.
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void TGraphicControl::SetVisible(bool visible)
{
    if (isHidden() == visible) // only real changes reach Qt, since ticks hide hidden cards often
        setVisible(visible);
}

void TGraphicControl::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (OnMouseDown)
        OnMouseDown(this, ButtonOf(event->button()), TShiftState{}, event->position().toPoint().x(),
                    event->position().toPoint().y());
}

void TGraphicControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is a press of its own.
    event->accept();
    if (OnMouseDown)
        OnMouseDown(this, ButtonOf(event->button()), TShiftState{}, event->position().toPoint().x(),
                    event->position().toPoint().y());
}

void TGraphicControl::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (OnMouseUp)
        OnMouseUp(this, ButtonOf(event->button()), TShiftState{}, event->position().toPoint().x(),
                  event->position().toPoint().y());
}

void TGraphicControl::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (OnMouseMove)
        OnMouseMove(this, TShiftState{}, event->position().toPoint().x(), event->position().toPoint().y());
}

TImage::TImage(QWidget* layer)
    : TGraphicControl(layer)
{
}

void TImage::SetIndexedColours(std::function<QList<QRgb>()> colours)
{
    indexedColours_ = std::move(colours);
}

namespace {
// The device pixels that cover an area of a control, a pixel more all round.
QRect DeviceArea(const QRect& area, double scale)
{
    const int left = int(std::floor(area.left() * scale)) - 1;
    const int top = int(std::floor(area.top() * scale)) - 1;
    const int right = int(std::ceil((area.right() + 1) * scale)) + 1;
    const int bottom = int(std::ceil((area.bottom() + 1) * scale)) + 1;
    return QRect(left, top, right - left, bottom - top);
}

QImage WhitePicture(int width, int height, bool indexed, QList<QRgb> colours)
{
    const QRgb white = qRgb(255, 255, 255);
    if (!indexed || colours.size() > 256 || (colours.size() == 256 && !colours.contains(white))) {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(white);
        return picture;
    }
    if (!colours.contains(white))
        colours.append(white);
    QImage picture(width, height, QImage::Format_Indexed8);
    picture.setColorTable(colours);
    picture.fill(static_cast<uint>(colours.indexOf(white)));
    return picture;
}
} // namespace

TCanvas& TImage::Canvas()
{
    if (!pictureMade_) {
        const int width = std::max(this->width(), 1);
        const int height = std::max(this->height(), 1);
        const double scale = DeviceScale();
        const QSize bitmap = DevicePixels::BitmapSize(width, height, scale);
        SetPicture(WhitePicture(bitmap.width(), bitmap.height(), bool(indexedColours_),
                                indexedColours_ ? indexedColours_() : QList<QRgb>()),
                   scale, width, height);
    }
    return canvas_;
}

double TImage::DeviceScale() const
{
    // A window that was never shown (the hidden Simon window) keeps its
    // pictures at the game's own pixels until it is painted somewhere; a
    // shown one is drawn at its screen's scale times its zoom.
    if (!window()->isVisible() && !painted_)
        return 1.0;
    const auto* form = qobject_cast<const TForm*>(window());
    return devicePixelRatioF() * (form ? form->Zoom().Factor() : 1.0);
}

void TImage::SetPicture(QImage picture)
{
    const int width = picture.width();
    const int height = picture.height();
    SetPicture(std::move(picture), 1.0, width, height);
}

void TImage::SetPicture(QImage picture, double scale, int width, int height)
{
    pictureMade_ = true;
    canvas_.OnChange = nullptr;
    canvas_.SetImage(std::move(picture), scale, width, height);
    canvas_.OnChange = [this](const TRect& r) { Changed(r); };
    // A new picture is shown at once, whatever batch its changes go in.
    const TRect all = canvas_.ClipRect();
    Repaint(QRegion(all.Left, all.Top, all.Width(), all.Height()) + rect());
}

void TImage::Changed(const TRect& r)
{
    if (batch_.Add(QRect(r.Left, r.Top, r.Width(), r.Height())))
        Repaint(batch_.Take());
}

void TImage::Repaint(const QRegion& area)
{
    // A stretched picture of another size maps every change onto the whole control.
    const TRect picture = canvas_.ClipRect();
    if (Stretch && QSize(picture.Width(), picture.Height()) != size())
        update();
    else
        update(area);
}

void TImage::ShowChanges()
{
    batch_.Restart();
    const QRegion area = batch_.Take();
    if (!area.isEmpty())
        Repaint(area);
}

bool TImage::RepaintBatch::Add(const QRect& area)
{
    waiting_ += area;
    return count_++ % perRepaint_ == 0;
}

QRegion TImage::RepaintBatch::Take()
{
    return std::exchange(waiting_, QRegion());
}

void TImage::paintEvent(QPaintEvent* event)
{
    if (!pictureMade_)
        return; // no picture yet: the control shows nothing
    QPainter painter(this);
    const QImage& picture = canvas_.Picture();
    const TRect game = canvas_.ClipRect();
    const double scale = DevicePixels::ScaleOf(painter);
    painted_ = true;
    if (std::abs(scale - canvas_.Scale()) > 1e-9) {
        // Painted at another scale than the picture was made for (the window
        // went to another screen, or was zoomed): shown stretched this once,
        // and drawn afresh for the new scale straight after.
        QTimer::singleShot(0, this, [this, scale] { Rescale(scale); });
        painter.drawImage(QRect(0, 0, game.Width(), game.Height()), picture);
        return;
    }
    if (Stretch && QSize(game.Width(), game.Height()) != size()) {
        painter.drawImage(rect(), picture);
        return;
    }
    if (scale != 1.0)
        DevicePixels::PaintInDevicePixels(painter); // the picture's own pixels onto the device's, one to one
    // Rectangle by rectangle, each as the only clip: a copy under a clip of
    // many scattered rectangles leaves Qt's straight block copy for a slower
    // path that even hands the rows to helper threads.
    if (scale == 1.0) {
        for (const QRect& area : event->region()) {
            painter.setClipRect(area);
            painter.drawImage(area, picture, area);
        }
        return;
    }
    // At another scale each rectangle, widened to whole device pixels, also
    // reaches into the neighbouring bands of the clip Qt paints the widget
    // under, and would leave a clip of several rectangles again: it is cut
    // along that clip first, so that each piece is one straight copy. Only
    // what lies under that clip is painted either way.
    const QTransform device = painter.deviceTransform();
    const QRegion under = painter.paintEngine()->systemClip();
    const bool cut = device.type() <= QTransform::TxTranslate && !under.isEmpty();
    const QPoint offset(qRound(device.dx()), qRound(device.dy()));
    for (const QRect& logical : event->region()) {
        const QRect area = DeviceArea(logical, scale) & picture.rect();
        const QRegion pieces = cut ? (QRegion(area.translated(offset)) & under).translated(-offset) : QRegion(area);
        for (const QRect& piece : pieces) {
            painter.setClipRect(piece);
            painter.drawImage(piece, picture, piece);
        }
    }
}

void TImage::Rescale(double scale)
{
    if (scale == canvas_.Scale())
        return;
    canvas_.Rescale(scale);
    if (OnRescaled)
        OnRescaled();
}

namespace {
class EnterAsSpace : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        QKeyEvent space(key->type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), key->isAutoRepeat());
        QCoreApplication::sendEvent(watched, &space);
        return true;
    }
};
} // namespace

void PressedByEnter(QAbstractButton* button)
{
    button->installEventFilter(new EnterAsSpace(button));
}
