// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TablePhrases.h"
#include "CardConstants.h"
#include "CardNames.h"

namespace pyramid {

namespace {

// The Pyramid deck is never shuffled: a slot's face is the sorted deck's.
std::string Name(std::uint8_t slot)
{
    return CardName(SortedSuit(slot), SortedRank(slot));
}

std::string Left(int cards)
{
    return "残り" + std::to_string(cards) + "枚";
}

// The clock's caption without its padding: "  3分 5秒" reads 3分5秒.
std::string Time(const std::string& clock)
{
    std::string time;
    // Going byte by byte is sound for UTF-8: no byte of a multibyte character equals a space, so
    // the kanji stay whole.
    for (char c : clock)
        if (c != ' ')
            time += c;
    return time;
}

std::string Covered(std::uint8_t slot)
{
    return Name(slot) + "は下にカードがあるので取れません";
}

std::string Taken(const PyramidGame& game, const std::string& cards)
{
    return cards + "を取りました。" + Left(game.CardsLeft);
}

} // namespace

// Call it before the press reaches the game: the values are copied, and PressPhrase compares them
// with what the press left.
BeforePress Before(const PyramidGame& game)
{
    return {game.GameRunning, game.ClickState, game.FirstCard, game.CardsLeft};
}

std::string PressPhrase(const PyramidGame& game, const BeforePress& before, std::uint8_t slot, const std::string& clock)
{
    if (!before.GameRunning || slot >= CardCount || before.ClickState == ClickNoGame)
        return {};
    // The drop in the count tells what happened: from 52 to 50 is a pair, a drop of 1 is the
    // pressed card alone, 0 means nothing was taken.
    const int taken = before.CardsLeft - game.CardsLeft;
    std::string phrase;
    if (taken == 0) {
        // With no card picked before, a press that took nothing either picked this card, and the
        // game now waits for a second, or met a covered one.
        if (before.ClickState == ClickWaitFirst)
            return game.ClickState == ClickWaitSecond ? Name(slot) + "を選びました" : Covered(slot);
        if (game.ClickState == ClickWaitSecond)
            return Covered(slot); // the first card stays picked
        // The earlier FirstCard is compared, since the game's own may no longer hold the dropped
        // pick.
        if (slot == before.FirstCard)
            return "選択を解除しました";
        return "選択を解除。13になりません";
    }
    // A pair is named in the order pressed, the picked card first.
    phrase = Taken(game, taken == 1 ? Name(slot) : Name(before.FirstCard) + "と" + Name(slot));
    if (game.GameRunning)
        return phrase;
    if (game.CardsLeft == 0)
        return phrase + "。おめでとう、全部取りました。" + Time(clock);
    return phrase + "。もう取れる組がありません。残念でした。" + Time(clock);
}

std::string DealPhrase(const PyramidGame& game, bool replay)
{
    // The std::string is needed: both choices are plain literals, which + could not join to each
    // other's kind.
    return std::string(replay ? "同じゲームをもう一度。" : "新しいゲーム。") + std::to_string(game.CardsLeft) + "枚";
}

std::string RulesPhrase(bool shown)
{
    return shown ? "ルールを表示しました" : "ルールを閉じました";
}

std::string EdgePhrase(CursorMove move)
{
    switch (move) {
    case CursorMove::Up:
        return "一番上です";
    case CursorMove::Down:
        return "一番下です";
    case CursorMove::Left:
        return "左端です";
    case CursorMove::Right:
        return "右端です";
    }
    return "";
}

std::string CardsLeftPhrase(const PyramidGame& game)
{
    // Tested before GameRunning, so that having no game at all is told apart from a finished one,
    // which still reports its count.
    if (game.ClickState == ClickNoGame)
        return "カードはありません";
    return game.GameRunning ? Left(game.CardsLeft) : "ゲームは終わりました。" + Left(game.CardsLeft);
}

std::string TimePhrase(const PyramidGame& game, const std::string& clock)
{
    if (game.ClickState == ClickNoGame)
        return "まだゲームをしていません";
    return game.GameRunning ? Time(clock) : "ゲームの時間は" + Time(clock);
}

std::string TakeState(const PyramidGame& game, std::uint8_t slot)
{
    // The range test comes before OnBoard, so a slot past the deck is never looked up.
    if (!game.GameRunning || slot >= CardCount || !game.OnBoard(slot))
        return {};
    // Comes before the free test, so a picked card is read as picked, not as one that can be
    // taken. FirstCard counts only while a second card is awaited.
    if (game.ClickState == ClickWaitSecond && game.FirstCard == slot)
        return "選んでいます";
    return game.IsFree(slot) ? "取れます" : "まだ取れません";
}

} // namespace pyramid
