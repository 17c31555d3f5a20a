// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Controls.h"
#include "Form.h"
#include "PyramidGame.h"
#include "PyramidView.h"
#include "StatusSpeech.h"
#include "TableAccessible.h"
#include "TableKeys.h"
#include "TablePhrases.h"
#include "Timer.h"
#include "Trump.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <cstdint>
#include <functional>
#include <memory>

class TFormTrump;

// The main window: the Pyramid table, the bar with the game buttons and the
// clock, and the yellow rules box. The game it owns decides everything, the
// idle animation's drops between games and the clock during one included;
// the window makes the sprites, paints and shows what it is told.
class TFormPyramid : public TForm, private pyramid::PyramidView {
    Q_OBJECT
public:
    explicit TFormPyramid(const TFormTrump& sheet); // the card sheet the deck's faces come from
    ~TFormPyramid() override;

    QFrame* PanelMain;
    QPushButton* ButtonBegin;
    QPushButton* ButtonRevenge;
    TTimer* Timer;
    TImage* ImageTable;
    QPushButton* ButtonClose;
    QTextEdit* MemoRule;
    QPushButton* ButtonRule;
    QLabel* PanelTime;

    void FormCreate();
    void ButtonCloseClick();
    void ButtonBeginClick();
    void ButtonRevengeClick();
    void TimerTimer();
    void CardMouseDown(TGraphicControl* sender, TMouseButton button, TShiftState shift, int x, int y);
    void CardMouseUp(TGraphicControl* sender, TMouseButton button, TShiftState shift, int x, int y);
    void CardMouseMove(TGraphicControl* sender, TShiftState shift, int x, int y);
    void MemoRuleClick();
    void ButtonRuleClick();

    const TTrump* Deck() const { return deck_.get(); }
    const pyramid::PyramidGame& Game() const { return game_; }
    // The table as the keyboard and a screen reader reach it.
    TableKeys* Keys() const { return keys_; }
    TableAccessibility& Accessibility() const { return *accessibility_; }
    // What the player's screen reader is told after each key or action.
    StatusSpeech& Speech() const { return *speech_; }

    // The clock the game reads; tests put in their own.
    std::function<std::int64_t()> SteadyNowMs;

private:
    // PyramidView: what the game does to the sprites, the table and the clock.
    void CreateDeck() override;
    void MoveCard(std::uint8_t slot, int left, int top) override;
    void BringToFront(std::uint8_t slot) override;
    void ShowCard(std::uint8_t slot) override;
    void HideCard(std::uint8_t slot) override;
    void HideAllCards() override;
    void SelectCard(std::uint8_t slot) override;
    void DeselectCard(std::uint8_t slot) override;
    std::uint8_t CardRank(std::uint8_t slot) override;
    void FillTableTeal() override;
    void StampFace(std::uint8_t slot, int left, int top) override;
    int ClientAreaWidth() override;
    int ClientAreaHeight() override;
    std::int64_t MonotonicMs() override;
    void ShowClockText(const std::string& text) override;
    void NextTickIn(std::int64_t ms) override;
    void ShowMessage(const std::string& text) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LayOut();
    // Every change of the game reaches the table's keys and its screen
    // reader here: a deal laid out by either game button, a press, the end.
    enum class Change { Dealt, Played };
    void TableChanged(Change change);
    // What a left press does, for Space, Enter and a screen reader's press.
    void PressCard(int slot);

    const TFormTrump& sheet_;
    TableKeys* keys_ = nullptr; // the card layer, owned by the form as its layer
    std::unique_ptr<TTrump> deck_;
    pyramid::PyramidGame game_{*this};
    // After the game it reads, so that it goes first.
    std::unique_ptr<TableAccessibility> accessibility_;
    bool memoPressed_ = false;       // the left button went down on the rules box and is not yet up
    StatusSpeech* speech_ = nullptr; // a child of the clock
    // The press under way, so that a press ending the game is told before its box opens.
    struct Press {
        pyramid::BeforePress Before;
        std::uint8_t Slot = 0;
        bool Said = false;
    };
    Press press_;
    void SayPress();
};
