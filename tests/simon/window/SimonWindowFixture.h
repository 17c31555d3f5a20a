// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "FormSimon.h"
#include "FormTrump.h"
#include "MessageBox.h"
#include "Random.h"
#include "TableauCheck.h"
#include "Timer.h"

#include <QTest>
#include <QWindow>
#include <memory>
#include <string>
#include <vector>

// The windows a Simon window needs around it: a main window standing in for
// the Pyramid window (so that closing the Simon window only hides it) and the
// card sheet. Ticks are driven by hand and message boxes are answered at once.
struct SimonWindowFixture {
    std::unique_ptr<TForm> mainWindow;
    std::unique_ptr<TFormTrump> sheet;
    std::unique_ptr<TFormSimon> form;
    std::vector<std::string> messages;

    void InitOnce()
    {
        TTimer::SetManualTicks(true);
        mainWindow = std::make_unique<TForm>("main", 200, 100, clGreen, TFontSpec{"Sans", 12, false});
        mainWindow->MakeMainForm();
        sheet = std::make_unique<TFormTrump>();
        SetMessageHook([this](const std::string& text) { messages.push_back(text); });
    }
    void NewForm()
    {
        form.reset();
        form = std::make_unique<TFormSimon>(*sheet);
        messages.clear();
        RandSeed = 0;
    }
    void ShowForm()
    {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    std::function<simon::CardFace(std::uint8_t)> Faces()
    {
        return [this](std::uint8_t s) {
            return simon::CardFace{form->Deck()->Cards[s]->Suit, form->Deck()->Cards[s]->Rank};
        };
    }
    std::string Column(int c) { return simon::ColumnText(form->Game(), Faces(), c); }
    TCard* Card(int column, int depth) { return form->Deck()->Cards[form->Game().Columns[column][depth]]; }

    // A left drag through the window system, as the player makes it: press
    // on the card's visible strip, move so that its left edge lies on the
    // target column, release.
    void Drag(int fromColumn, int depth, int toColumn)
    {
        TCard* card = Card(fromColumn, depth);
        const QPoint grip(20, 10);
        const QPoint from = QPoint(card->Left(), card->Top()) + grip;
        const QPoint to =
            QPoint(simon::ColumnLeft(toColumn), simon::DepthTop(form->Game().ColumnLength[toColumn] + 1)) + grip;
        QWindow* window = form->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        QTest::mouseMove(window, (from + to) / 2);
        QTest::mouseMove(window, to);
        QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    }
};
