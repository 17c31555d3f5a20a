// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CursorFrame.h"
#include "Canvas.h"
#include "CardConstants.h"
#include "DevicePixels.h"

#include <QPainter>
#include <cmath>

static_assert(3 * CursorFrame::Ring == CursorFrame::Outside + CursorFrame::Inside);

CursorFrame::CursorFrame(QWidget* layer)
    : QWidget(layer)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    resize(CardWidth + 2 * Outside, CardHeight + 2 * Outside);
    // What lies inside the rings shows through untouched; the mask reaches a
    // pixel further in, where a ring drawn at a fractional scale may end.
    const int hole = Outside + Inside + 1;
    setMask(QRegion(rect()).subtracted(QRegion(rect().adjusted(hole, hole, -hole, -hole))));
    hide();
}

void CursorFrame::ShowAround(const QRect& card)
{
    move(card.topLeft() - QPoint(Outside, Outside));
    raise(); // above every card, the ones a deal just stacked included
    show();
}

void CursorFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The card's device pixels are where its picture lies (DevicePixels), and
    // the rings are counted from them: each the scale's whole pixels of a
    // ring, rounded down, so that the outer two stay inside the frame's own
    // pixels beyond the card.
    const QPointF cardOrigin = painter.deviceTransform().map(QPointF(Outside, Outside));
    const QPointF frameOrigin = painter.deviceTransform().map(QPointF(0, 0));
    const double scale = DevicePixels::PaintInDevicePixels(painter);
    const int ring = std::max(1, int(std::floor(Ring * scale)));
    const QRect card(int(std::floor(cardOrigin.x() + 0.5) - std::floor(frameOrigin.x() + 0.5)),
                     int(std::floor(cardOrigin.y() + 0.5) - std::floor(frameOrigin.y() + 0.5)),
                     int(std::lround(CardWidth * scale)), int(std::lround(CardHeight * scale)));
    const QColor rings[] = {QColor(ToQRgb(clBlack)), QColor(ToQRgb(clYellow)), QColor(ToQRgb(clBlack))};
    QRect outer = card.adjusted(-2 * ring, -2 * ring, 2 * ring, 2 * ring);
    for (const QColor& colour : rings) {
        const QRect inner = outer.adjusted(ring, ring, -ring, -ring);
        painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), ring), colour);
        painter.fillRect(QRect(outer.left(), inner.bottom() + 1, outer.width(), ring), colour);
        painter.fillRect(QRect(outer.left(), inner.top(), ring, inner.height()), colour);
        painter.fillRect(QRect(inner.right() + 1, inner.top(), ring, inner.height()), colour);
        outer = inner;
    }
}
