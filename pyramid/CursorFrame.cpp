// SPDX-License-Identifier: GPL-3.0-or-later
#include "CursorFrame.h"
#include "Canvas.h"
#include "CardConstants.h"

#include <QPainter>

static_assert(3 * CursorFrame::Ring == CursorFrame::Outside + CursorFrame::Inside);

CursorFrame::CursorFrame(QWidget* layer)
    : QWidget(layer)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    resize(CardWidth + 2 * Outside, CardHeight + 2 * Outside);
    // What lies inside the rings shows through untouched.
    const int rings = 3 * Ring;
    setMask(QRegion(rect()).subtracted(QRegion(rect().adjusted(rings, rings, -rings, -rings))));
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
    const QColor rings[] = {QColor(ToQRgb(clBlack)), QColor(ToQRgb(clYellow)), QColor(ToQRgb(clBlack))};
    QRect ring = rect();
    for (const QColor& colour : rings) {
        painter.fillRect(ring, colour);
        ring.adjust(Ring, Ring, -Ring, -Ring);
    }
}
