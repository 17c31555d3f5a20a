// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QSize>

class QPainter;

// Where the game's pixels land among the screen's. The game lives in its own
// pixels; the device scale (Qt's scale, times the window's zoom) maps them to
// the screen's. What is drawn for the device's own pixels (the card faces,
// the tables they drop on, the cursor's frame) is placed by one rule: a
// position p of the game lands on the device pixel floor(p x scale + 1/2).
// So every card starts on a whole device pixel wherever it lies, a face
// copied anywhere covers the same pixels, and at scale 1 nothing moves.
namespace DevicePixels {

int Snap(double logical, double scale);

// The device pixels of the game's pixels [first, first + count): from the
// first one's snapped position to the next one's.
struct Span {
    int first;
    int count;
};
Span SpanOf(int first, int count, double scale);

// The bitmap that holds width x height of the game's pixels at the scale:
// each side times the scale, rounded, and a pixel at the least.
QSize BitmapSize(int width, int height, double scale);

// Turns the painter over to whole device pixels, with (0, 0) on the device
// pixel where the painted widget's own (0, 0) lands by the rule above, and
// returns the device scale the widget is painted at.
double PaintInDevicePixels(QPainter& painter);

// The scale a painter maps the widget's pixels to the device's with.
double ScaleOf(const QPainter& painter);

} // namespace DevicePixels
