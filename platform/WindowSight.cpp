// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowSight.h"

#include <QEvent>
#include <QPlatformSurfaceEvent>
#include <QWidget>
#include <QWindow>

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

void TWindowSight::ShowThrough(QWidget* shown)
{
    if (shown == window_)
        shown = nullptr;
    if (shown_)
        shown_->removeEventFilter(this);
    shown_ = shown;
    if (shown_)
        shown_->installEventFilter(this);
    Update();
}

void TWindowSight::Update()
{
    QWidget* shown = Shown();
    QWindow* handle = shown->windowHandle();
    if (handle != handle_) {
        if (handle_)
            handle_->removeEventFilter(this);
        handle_ = handle;
        if (handle_)
            handle_->installEventFilter(this);
    }
    SetSeen(shown->isVisible() && handle_ && handle_->isExposed());
}

void TWindowSight::SetSeen(bool seen)
{
    if (seen == seen_)
        return;
    seen_ = seen;
    emit SeenChanged(seen);
}
