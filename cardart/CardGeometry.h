// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Sizes on the card sheet, in pixels.
namespace CardGeometry {

constexpr int CardWidth = 72;
constexpr int CardHeight = 96;
constexpr int Columns = 13;
constexpr int Rows = 5;
constexpr int SheetWidth = Columns * CardWidth;
constexpr int SheetHeight = Rows * CardHeight;

// The card itself fills the cell but for its last column and row, which stay
// white; the outermost pixels of that area are its black frame.
constexpr int FaceWidth = CardWidth - 1;
constexpr int FaceHeight = CardHeight - 1;

// Turning a face by 180 degrees maps cell pixel (x, y) to
// (TurnSumX - x, TurnSumY - y): the frame maps onto itself.
constexpr int TurnSumX = FaceWidth - 1;
constexpr int TurnSumY = FaceHeight - 1;
constexpr int CentreX = TurnSumX / 2;
constexpr int CentreY = TurnSumY / 2;

} // namespace CardGeometry
