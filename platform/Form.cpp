// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QScreen>
#include <QWindow>
#include <utility>

namespace {
TForm* mainForm = nullptr;

// How many watched windows can be seen, and the caret's flash time to give
// back when one can again (0 while the carets blink as the platform says).
int windowsSeen = 0;
int restingFlashTime = 0;
} // namespace

TForm::TForm(const QString& caption, int storedWidth, int storedHeight, TColor color, const TFontSpec& font)
    : QWidget(nullptr)
    , layer_(new QWidget(this))
{
    if (!mainForm)
        mainForm = this;
    setWindowTitle(caption);
    resize(storedWidth, storedHeight);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color == clBtnFace ? pal.color(QPalette::Button) : QColor(ToQRgb(color)));
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(MakeFont(font));
    layer_->setGeometry(rect());
    layer_->lower();
    TWindowSight::Of(this);
}

TForm::~TForm()
{
    if (mainForm == this)
        mainForm = nullptr;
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
    layer_->setGeometry(rect());
    emit ClientResized();
}

void TForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layer_->setGeometry(rect());
    emit ClientResized();
}

TWindowSight* TWindowSight::Of(QWidget* widget)
{
    QWidget* window = widget->window();
    if (auto* sight = window->findChild<TWindowSight*>(QString(), Qt::FindDirectChildrenOnly))
        return sight;
    return new TWindowSight(window);
}

TWindowSight::TWindowSight(QWidget* window)
    : QObject(window)
    , window_(window)
{
    window_->installEventFilter(this);
    Update();
}

bool TWindowSight::eventFilter(QObject* watched, QEvent* event)
{
    // The widget says when it is shown or hidden, and when it gets its native
    // window; the native window says when the display server maps, unmaps
    // (minimised, another workspace) or otherwise exposes it. By the time an
    // expose event reaches the window, isExposed() already tells the new state.
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
    case QEvent::WinIdChange:
    case QEvent::Expose:
        Update();
        break;
    case QEvent::PlatformSurface:
        if (watched == handle_
            && static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType()
                == QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed) {
            handle_->removeEventFilter(this);
            handle_ = nullptr;
            SetSeen(false);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void TWindowSight::Update()
{
    QWindow* handle = window_->windowHandle();
    if (handle != handle_) {
        if (handle_)
            handle_->removeEventFilter(this);
        handle_ = handle;
        if (handle_)
            handle_->installEventFilter(this);
    }
    SetSeen(window_->isVisible() && handle_ && handle_->isExposed());
}

void TWindowSight::SetSeen(bool seen)
{
    if (seen == seen_)
        return;
    seen_ = seen;
    windowsSeen += seen ? 1 : -1;
    if (!seen && windowsSeen == 0 && QApplication::cursorFlashTime() > 0) {
        restingFlashTime = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0); // a text box with the focus stops its blink timer
    } else if (seen && windowsSeen == 1 && restingFlashTime > 0) {
        QApplication::setCursorFlashTime(std::exchange(restingFlashTime, 0));
    }
    emit SeenChanged(seen);
}

TWindowSight::~TWindowSight()
{
    if (seen_)
        --windowsSeen;
}
