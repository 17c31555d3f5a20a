// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>

// The keyboard cursor's frame: black, yellow, black rings round the card, so
// that it stands out on white faces, red and black pips, and the teal table
// alike. It reaches Outside pixels beyond the card and Inside into it, paints
// only the rings, and lets every press through to the cards under it. The
// rings are drawn in the screen's own pixels round the card's own, each the
// same whole number of them wide, so they stay even at any scale.
class CursorFrame : public QWidget {
public:
    static constexpr int Outside = 4;
    static constexpr int Inside = 2;
    static constexpr int Ring = 2; // each of the three rings

    explicit CursorFrame(QWidget* layer);

    // Round the card whose sprite has this rectangle, above every card.
    void ShowAround(const QRect& card);

protected:
    void paintEvent(QPaintEvent* event) override;
};
