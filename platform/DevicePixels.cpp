// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DevicePixels.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

int DevicePixels::Snap(double logical, double scale)
{
    return int(std::floor(logical * scale + 0.5));
}

DevicePixels::Span DevicePixels::SpanOf(int first, int count, double scale)
{
    const int from = Snap(first, scale);
    return {from, Snap(first + count, scale) - from};
}

QSize DevicePixels::BitmapSize(int width, int height, double scale)
{
    return {std::max(1, int(std::lround(width * scale))), std::max(1, int(std::lround(height * scale)))};
}

double DevicePixels::ScaleOf(const QPainter& painter)
{
    return painter.deviceTransform().m11();
}

double DevicePixels::PaintInDevicePixels(QPainter& painter)
{
    const QTransform device = painter.deviceTransform();
    const QPointF origin = device.map(QPointF(0, 0));
    // The world transform that, followed by the painter's own mapping to the
    // device, moves a point by whole device pixels only.
    const QTransform snapped = QTransform::fromTranslate(std::floor(origin.x() + 0.5), std::floor(origin.y() + 0.5));
    painter.setWorldTransform(snapped * device.inverted());
    return device.m11();
}
