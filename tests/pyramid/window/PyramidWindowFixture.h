// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "FormPyramid.h"
#include "FormTrump.h"
#include "MessageBox.h"
#include "PyramidGame.h"
#include "Random.h"
#include "Timer.h"

#include <QAccessible>
#include <QApplication>
#include <QObject>
#include <QTest>
#include <QWindow>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The Pyramid window as its tests open it: the card sheet beside it, the
// window as the main window, ticks driven by hand, each end-of-game box
// answered at once (its text kept, duringMessage run while it is open), and
// the boot clock read from steadyMs. Each test opens a fresh window from
// generator state 0.
struct PyramidWindowFixture {
    std::unique_ptr<TFormTrump> trump;
    std::unique_ptr<TFormPyramid> form;
    std::vector<std::string> messages;
    std::function<void()> duringMessage;
    std::int64_t steadyMs = 0;

    void InitOnce()
    {
        TTimer::SetManualTicks(true);
        QApplication::setQuitOnLastWindowClosed(false); // as the program runs: only the main window's close quits
        SetMessageHook([this](const std::string& text) {
            messages.push_back(text);
            if (duringMessage)
                duringMessage();
        });
    }
    void Open()
    {
        RandSeed = 0;
        messages.clear();
        duringMessage = nullptr;
        trump = std::make_unique<TFormTrump>();
        form = std::make_unique<TFormPyramid>(*trump);
        form->MakeMainForm();
        form->SteadyNowMs = [this] { return steadyMs; };
    }
    void Close()
    {
        form.reset();
        trump.reset();
    }

    TCard* Sprite(int slot) const { return form->Deck()->Cards[slot]; }
    const pyramid::PyramidGame& Game() const { return form->Game(); }
    void Tick() { form->Timer->Tick(); }
    // A press as a player makes it: through the window, at the card's middle.
    void Press(int slot, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(form->windowHandle(), button, {}, Sprite(slot)->geometry().center());
    }
    // A key as the player presses it, to whatever has the window's focus.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(form->windowHandle(), static_cast<Qt::Key>(key), modifiers);
    }
    static QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }
};

// A test of the window as it opens: each test function gets a fresh one,
// shown and exposed.
class PyramidWindowTest : public QObject, protected PyramidWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { InitOnce(); }

    void init()
    {
        Open();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void cleanup() { Close(); }
};
