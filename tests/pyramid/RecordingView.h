// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Board.h"
#include "CardConstants.h"
#include "PyramidView.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace pyramid {

// A fake window for the game. It always keeps what the window would show
// (positions, stacking, visibility, highlight) and, when Logging is on, the
// exact sequence of calls, so a test can check the order of effects. Ranks
// follow the never-shuffled deck.
class RecordingView final : public PyramidView {
public:
    struct Message {
        std::string Text;
        bool GameRunningWhenShown = false;
    };

    bool Logging = false;
    QStringList Log;
    std::vector<Message> Messages;
    std::array<int, 52> Left{}, Top{};
    std::array<int, 52> Stack{}; // higher lies above; 0 = never raised
    std::array<bool, 52> Visible{}, Selected{};
    int Moves = 0;
    int Raises = 0;
    std::int64_t MonotonicValue = 123456789;
    QStringList TimerLog; // "next <ms>" for each NextTickIn, whether Logging or not
    // Set by the test to the game's GameRunning, read when a message is shown.
    const bool* GameRunningFlag = nullptr;
    // Runs while the box is open, as input and ticks would.
    std::function<void()> DuringMessage;

    void CreateDeck() override { Record(QStringLiteral("deck")); }
    void MoveCard(std::uint8_t slot, int left, int top) override
    {
        Left[slot] = left;
        Top[slot] = top;
        ++Moves;
        Record(QStringLiteral("move %1 %2 %3").arg(slot).arg(left).arg(top));
    }
    void BringToFront(std::uint8_t slot) override
    {
        Stack[slot] = ++Raises;
        Record(QStringLiteral("front %1").arg(slot));
    }
    void ShowCard(std::uint8_t slot) override
    {
        Visible[slot] = true;
        Record(QStringLiteral("show %1").arg(slot));
    }
    void HideCard(std::uint8_t slot) override
    {
        Visible[slot] = false;
        Record(QStringLiteral("hide %1").arg(slot));
    }
    void HideAllCards() override
    {
        Visible.fill(false);
        Record(QStringLiteral("hide all"));
    }
    void SelectCard(std::uint8_t slot) override
    {
        Selected[slot] = true;
        Record(QStringLiteral("select %1").arg(slot));
    }
    void DeselectCard(std::uint8_t slot) override
    {
        Selected[slot] = false;
        Record(QStringLiteral("deselect %1").arg(slot));
    }
    std::uint8_t CardRank(std::uint8_t slot) override { return SortedRank(slot); }
    void FillTableTeal() override { Record(QStringLiteral("teal")); }
    void StampFace(std::uint8_t slot, int left, int top) override
    {
        Record(QStringLiteral("stamp %1 %2 %3").arg(slot).arg(left).arg(top));
    }
    int ClientAreaWidth() override { return TableWidth; }
    int ClientAreaHeight() override { return TableHeight + PanelHeight; }
    std::int64_t MonotonicMs() override
    {
        Record(QStringLiteral("monotonic"));
        return MonotonicValue;
    }
    void ShowClockText(const std::string& text) override
    {
        Record(QStringLiteral("clock ") + QString::fromStdString(text));
    }
    // Kept apart from the log: when the timer is wanted is no effect on the
    // table, and the logged sequences stay what the window shows.
    void NextTickIn(std::int64_t ms) override { TimerLog << QStringLiteral("next %1").arg(ms); }
    void ShowMessage(const std::string& text) override
    {
        Messages.push_back({text, GameRunningFlag && *GameRunningFlag});
        Record(QStringLiteral("message"));
        if (DuringMessage)
            DuringMessage();
    }

    int SelectedCount() const
    {
        int n = 0;
        for (bool s : Selected)
            n += s;
        return n;
    }

private:
    void Record(const QString& entry)
    {
        if (Logging)
            Log << entry;
    }
};

} // namespace pyramid
