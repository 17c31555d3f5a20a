// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Controls.h"
#include "Form.h"
#include "SimonGame.h"
#include "SimonView.h"
#include "Timer.h"
#include "Trump.h"

#include <QFrame>
#include <QPushButton>
#include <memory>

class TFormTrump;

// The Simple Simon window: the table with its ten columns, a bar of four
// buttons, and a timer that drops random card pictures on the table whenever
// no game is being played. The program keeps it hidden; it plays all the same.
// The game decides everything; the window gives it sprites, a table and a box.
class TFormSimon : public TForm, private simon::SimonView {
    Q_OBJECT
public:
    explicit TFormSimon(const TFormTrump& sheet); // the card sheet the deck's faces come from
    ~TFormSimon() override;

    QFrame* PanelMain;
    QPushButton* ButtonClose;
    TImage* ImageTable;
    TTimer* TimerStart;
    QPushButton* ButtonStart;
    QPushButton* ButtonNew;
    QPushButton* ButtonGiveUp;

    void ButtonStartClick();
    void ButtonNewClick();
    void ButtonGiveUpClick();
    void ButtonCloseClick();
    void TimerStartTimer();
    void CardMouseDown(TGraphicControl* sender, TMouseButton button, TShiftState shift, int x, int y);
    void CardMouseUp(TGraphicControl* sender, TMouseButton button, TShiftState shift, int x, int y);
    void CardMouseMove(TGraphicControl* sender, TShiftState shift, int x, int y);
    void ImageTableMouseDown(TGraphicControl* sender, TMouseButton button, TShiftState shift, int x, int y);

    // For tests: the deck (null before the first tick) and the game.
    const TTrump* Deck() const { return deck_.get(); }
    const simon::SimonGame& Game() const { return game_; }

private:
    void LayOut();

    // SimonView: what the game does to the sprites, the table and the timer.
    void MakeDeck() override;
    void HideAllCards() override;
    void ShuffleDeck() override;
    simon::CardFace Face(std::uint8_t slot) override;
    int CardLeft(std::uint8_t slot) override;
    int CardTop(std::uint8_t slot) override;
    void MoveCard(std::uint8_t slot, int left, int top) override;
    void ShowCard(std::uint8_t slot) override;
    void HideCard(std::uint8_t slot) override;
    void BringToFront(std::uint8_t slot) override;
    void SelectCard(std::uint8_t slot) override;
    void DeselectCard(std::uint8_t slot) override;
    void FillTable(TColor color) override;
    void FillTableRect(int left, int top, int width, int height, TColor color) override;
    void StampFace(std::uint8_t slot, int left, int top) override;
    TColor TablePixel(int x, int y) override;
    int TableHeight() override;
    int ClientAreaWidth() override;
    int ClientAreaHeight() override;
    void SetTimerEnabled(bool enabled) override;
    void ShowMessage(const std::string& text) override;
    void ProcessMessages() override;

    const TFormTrump& sheet_;
    std::unique_ptr<TTrump> deck_;
    simon::SimonGame game_;
};
