// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "FormPyramid.h"
#include "FormSimon.h"

#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <random>
#include <string>

// Random input for the two game windows, as impatient players give it:
// presses, drags and double clicks with any button anywhere on either window,
// clicks that play on, the game buttons, resizes from 1 x 1 to 4000 x 3000,
// minimising and restoring, and timer ticks. End-of-game boxes are answered
// at random moments, sometimes after more input from inside the box, and
// sometimes as real modal boxes that block the windows; while a Simon suit
// falls, input arrives at its passes through the event loop. The Pyramid
// table's keys (F6, the arrows, Space, Enter, Tab, Escape, the keys that say
// the cards left and the time, and the zoom keys) and the cards' press
// actions, as a screen reader asks for them, come mixed with the rest. The
// close buttons are never pressed.
class ChaosMonkey {
public:
    struct Counts {
        int events = 0, boxes = 0, realBoxes = 0, eventsInBoxes = 0, eventsInFalls = 0;
        int pyramidTicks = 0, simonTicks = 0, resizes = 0, cardsTaken = 0, simonMoves = 0;
        int keys = 0, pressActions = 0;
    };

    ChaosMonkey(TFormPyramid& pyramid, TFormSimon& simon, unsigned seed);
    ~ChaosMonkey();

    void Event();     // any event
    void CalmEvent(); // one that leaves the Simon tableau alone: Pyramid input, ticks, resizes
    // Both timers as the event loop would deliver them: Simon's only while enabled.
    void Ticks();

    // The invariants of both games and of the windows; "" when all hold. The
    // first thing found broken inside an event loop (a box, a fall) stays here.
    std::string Check();

    bool AnswerAtOnce = false; // boxes answered with no input inside them
    bool LoseReleases = true;  // now and then a drag is left without its release
    Counts counts;
    std::int64_t clockMs = 1000000; // the Pyramid window's steady clock, moved by the events

private:
    int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    Qt::MouseButton AnyButton();
    Qt::KeyboardModifiers AnyModifiers();
    bool Allowed(TForm& window, QPoint p) const;
    QPoint AnyPoint(TForm& window);
    void PointerEvent(TForm& window);
    void PressAPyramidPartner();
    void TableKey();
    void PressAction();
    std::string CheckTable();
    bool SimonLegalDrag();
    void ClickGameButton();
    void Resize(TForm& window);
    void OnMessage(const std::string& text);
    void RealBox(const std::string& text);
    void DuringFall();
    void Note(const std::string& wrong);

    TFormPyramid& pyramid_;
    TFormSimon& simon_;
    std::mt19937 rng_;
    std::function<std::int64_t()> ownClock_; // the window's clock, given back at the end
    std::string broken_;
    int depth_ = 0;      // boxes and falls this event runs inside
    QTimer injector_;    // fires at every pass through the event loop
    int fallEvents_ = 0; // input given to the fall under way
};
