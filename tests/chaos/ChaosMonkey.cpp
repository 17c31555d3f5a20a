// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChaosMonkey.h"

#include "BoardBrute.h"
#include "LegalMoves.h"
#include "MessageBox.h"
#include "PyramidCheck.h"
#include "TableauCheck.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace {

constexpr int MaxNesting = 2; // boxes and falls inside one another that still get input
constexpr int MaxEventsInBox = 6;
constexpr int FallInputOneIn = 8;   // a fall's passes that get an event
constexpr int MaxEventsInFall = 40; // per fall: a fall at 3000 pixels has some 30,000 passes
constexpr int MaxClockStepMs = 1500;
const QSize PyramidSize(pyramid::TableWidth, pyramid::TableHeight + pyramid::PanelHeight);
const QSize SimonSize(simon::DesignClientWidth, simon::DesignClientHeight);

QRect GeometryIn(QWidget* child, QWidget* window)
{
    return QRect(child->mapTo(window, QPoint(0, 0)), child->size());
}

} // namespace

ChaosMonkey::ChaosMonkey(TFormPyramid& pyramid, TFormSimon& simon, unsigned seed)
    : pyramid_(pyramid)
    , simon_(simon)
    , rng_(seed)
    , ownClock_(pyramid.SteadyNowMs)
{
    pyramid_.SteadyNowMs = [this] { return clockMs; };
    SetMessageHook([this](const std::string& text) { OnMessage(text); });
    injector_.setInterval(0);
    QObject::connect(&injector_, &QTimer::timeout, [this] { DuringFall(); });
    injector_.start();
}

ChaosMonkey::~ChaosMonkey()
{
    SetMessageHook(nullptr);
    pyramid_.SteadyNowMs = ownClock_;
}

Qt::MouseButton ChaosMonkey::AnyButton()
{
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                       Qt::MiddleButton};
    return buttons[Roll(5)];
}

Qt::KeyboardModifiers ChaosMonkey::AnyModifiers()
{
    const Qt::KeyboardModifiers mods[] = {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
                                          Qt::AltModifier};
    return mods[Roll(5)];
}

// On the window, but not on its close button.
bool ChaosMonkey::Allowed(TForm& window, QPoint p) const
{
    QPushButton* close = &window == &pyramid_ ? pyramid_.ButtonClose : simon_.ButtonClose;
    // The window system's size: a state change can still be on its way to the widget.
    const QRect area(QPoint(0, 0), window.windowHandle()->size().boundedTo(window.size()));
    return area.contains(p) && !GeometryIn(close, &window).contains(p);
}

// Anywhere on the window but its close button; (0, 0) when that is all there is.
QPoint ChaosMonkey::AnyPoint(TForm& window)
{
    for (int tries = 0; tries < 100; ++tries) {
        const QPoint p(Roll(std::max(window.width(), 1)), Roll(std::max(window.height(), 1)));
        if (Allowed(window, p))
            return p;
    }
    return QPoint(0, 0);
}

// A press, a drag, a double click or a lone move, through the window system;
// now and then the release is lost and the drag stays open.
void ChaosMonkey::PointerEvent(TForm& window)
{
    QWindow* handle = window.windowHandle();
    const Qt::MouseButton button = AnyButton();
    const Qt::KeyboardModifiers mods = AnyModifiers();
    switch (Roll(5)) {
    case 0:
        QTest::mouseClick(handle, button, mods, AnyPoint(window));
        break;
    case 1:
        QTest::mouseDClick(handle, button, mods, AnyPoint(window));
        break;
    case 2:
        QTest::mouseMove(handle, AnyPoint(window));
        break;
    default: {
        QTest::mousePress(handle, button, mods, AnyPoint(window));
        for (int moves = Roll(5); moves > 0; --moves)
            QTest::mouseMove(handle, AnyPoint(window));
        if (!LoseReleases || Roll(10) != 0)
            QTest::mouseRelease(handle, button, mods, AnyPoint(window));
        break;
    }
    }
}

// What a player who can add presses next: the partner of the pick, a free
// King, or a card that has a partner; pressed at its middle with any button.
void ChaosMonkey::PressAPyramidPartner()
{
    namespace fixture = pyramid::fixture;
    const pyramid::PyramidGame& game = pyramid_.Game();
    if (!pyramid_.Deck() || game.ClickState == pyramid::ClickNoGame)
        return;
    std::uint8_t freeSlots[pyramid::CardCount];
    const int n = pyramid::FreeSlots(game.Board, freeSlots);
    if (n == 0)
        return;
    const int start = Roll(n);
    for (int i = 0; i < n; ++i) {
        const std::uint8_t s = freeSlots[(start + i) % n];
        const int rank = fixture::Rank(s);
        bool fits = game.ClickState == pyramid::ClickWaitSecond ? rank == game.NeededRank : rank == fixture::KingRank;
        for (int j = 0; j < n && !fits; ++j)
            fits = rank + fixture::Rank(freeSlots[j]) == fixture::PairSum;
        if (fits || i == n - 1) {
            const QPoint centre = pyramid_.Deck()->Cards[s]->geometry().center();
            if (!Allowed(pyramid_, centre))
                return; // the card lies beyond the window's edge or under its bar
            const int before = game.CardsLeft;
            QTest::mouseClick(pyramid_.windowHandle(), AnyButton(), {}, centre);
            counts.cardsTaken += std::max(before - game.CardsLeft, 0);
            return;
        }
    }
}

// A drag the rules allow, through the window system: gripped anywhere on the
// card's visible part, released anywhere in the target's strip.
bool ChaosMonkey::SimonLegalDrag()
{
    const simon::SimonGame& g = simon_.Game();
    if (!simon_.Deck() || simon_.TimerStart->Enabled())
        return false;
    auto face = [this](std::uint8_t s) {
        return simon::CardFace{simon_.Deck()->Cards[s]->Suit, simon_.Deck()->Cards[s]->Rank};
    };
    const std::vector<simon::LegalMove> moves = simon::LegalMoves(g, face);
    if (moves.empty())
        return false;
    const simon::LegalMove& m = moves[Roll(static_cast<int>(moves.size()))];
    TCard* card = simon_.Deck()->Cards[m.Slot];
    const QPoint grip(Roll(CardWidth), Roll(m.Depth == g.ColumnLength[m.From] ? CardHeight : simon::DepthStep));
    const QPoint from = card->pos() + grip;
    const QPoint to =
        QPoint(simon::ColumnLeft(m.To) - simon::ColumnInset + Roll(simon::ColumnPitch), simon::DepthTop(3) + Roll(300))
        + grip;
    if (!Allowed(simon_, from) || !Allowed(simon_, to))
        return false;
    QWindow* handle = simon_.windowHandle();
    const simon::TableauSnapshot before(g);
    QTest::mousePress(handle, Qt::LeftButton, {}, from);
    QTest::mouseMove(handle, (from + to) / 2);
    QTest::mouseMove(handle, to);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, to);
    counts.simonMoves += !(simon::TableauSnapshot(g) == before);
    return true;
}

// A key on the Pyramid window, wherever its focus is: the table's keys, the
// keys that say the cards left and the time, and the zoom keys. Space and
// Enter are not sent while the close button has the focus.
void ChaosMonkey::TableKey()
{
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
    };
    static const Key keys[] = {
        {Qt::Key_F6, {}},
        {Qt::Key_Up, {}},
        {Qt::Key_Down, {}},
        {Qt::Key_Left, {}},
        {Qt::Key_Right, {}},
        {Qt::Key_Space, {}},
        {Qt::Key_Return, {}},
        {Qt::Key_Enter, Qt::KeypadModifier},
        {Qt::Key_Tab, {}},
        {Qt::Key_Backtab, Qt::ShiftModifier},
        {Qt::Key_Escape, {}},
        {Qt::Key_C, {}},
        {Qt::Key_T, {}},
        {Qt::Key_Plus, Qt::ControlModifier},
        {Qt::Key_Equal, Qt::ControlModifier},
        {Qt::Key_Minus, Qt::ControlModifier},
        {Qt::Key_0, Qt::ControlModifier},
    };
    const Key& k = keys[Roll(static_cast<int>(std::size(keys)))];
    const bool presses = k.key == Qt::Key_Space || k.key == Qt::Key_Return || k.key == Qt::Key_Enter;
    if (presses && pyramid_.focusWidget() == pyramid_.ButtonClose)
        return;
    ++counts.keys;
    const int before = pyramid_.Game().CardsLeft;
    QTest::keyClick(pyramid_.windowHandle(), k.key, k.mods);
    counts.cardsTaken += std::max(before - pyramid_.Game().CardsLeft, 0);
}

// A card's press action, as a screen reader runs it, on any card, shown or
// not: the press itself comes from the event loop right after.
void ChaosMonkey::PressAction()
{
    if (!pyramid_.Deck())
        return;
    QAccessibleInterface* card =
        QAccessible::queryAccessibleInterface(pyramid_.Deck()->Cards[Roll(pyramid::CardCount)]);
    if (!card || !card->actionInterface())
        return;
    ++counts.pressActions;
    card->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    if (Roll(2) == 0)
        QCoreApplication::processEvents();
}

void ChaosMonkey::ClickGameButton()
{
    QPushButton* buttons[] = {pyramid_.ButtonBegin, pyramid_.ButtonRevenge, pyramid_.ButtonRule,
                              simon_.ButtonStart,   simon_.ButtonNew,       simon_.ButtonGiveUp};
    QTest::mouseClick(buttons[Roll(6)], Roll(6) == 0 ? Qt::RightButton : Qt::LeftButton);
}

void ChaosMonkey::Resize(TForm& window)
{
    ++counts.resizes;
    switch (Roll(10)) {
    case 0:
        window.resize(1, 1);
        break;
    case 1:
        window.resize(4000, 3000);
        break;
    case 2:
        window.showMinimized();
        break;
    case 3:
        window.showMaximized();
        break;
    case 4:
        window.showNormal();
        window.resize(1 + Roll(1200), 1 + Roll(900));
        break;
    default: // mostly back to the size it was made for, where the cards can be reached
        window.showNormal();
        window.resize(&window == &pyramid_ ? PyramidSize : SimonSize);
        break;
    }
}

void ChaosMonkey::Ticks()
{
    ++counts.pyramidTicks;
    pyramid_.Timer->Tick();
    if (simon_.TimerStart->Enabled()) {
        ++counts.simonTicks;
        simon_.TimerStart->Tick();
    }
}

void ChaosMonkey::CalmEvent()
{
    ++counts.events;
    clockMs += Roll(MaxClockStepMs);
    switch (Roll(15)) {
    case 0:
    case 1:
    case 2:
        PointerEvent(pyramid_);
        break;
    case 3:
    case 4:
    case 5:
    case 6:
        // Between games a player soon deals again.
        if (!pyramid_.Game().GameRunning && Roll(4) == 0)
            QTest::mouseClick(pyramid_.ButtonBegin, Qt::LeftButton);
        else
            PressAPyramidPartner();
        break;
    case 7:
        // Every so often a game is dropped for a new one or the same again.
        if (Roll(8) == 0)
            QTest::mouseClick(Roll(2) ? pyramid_.ButtonBegin : pyramid_.ButtonRevenge, Qt::LeftButton);
        else
            PressAPyramidPartner();
        break;
    case 8:
        Resize(Roll(3) ? static_cast<TForm&>(pyramid_) : static_cast<TForm&>(simon_));
        break;
    case 9:
        QCoreApplication::processEvents();
        break;
    case 12:
    case 13:
        TableKey();
        break;
    case 14:
        PressAction();
        break;
    default:
        Ticks();
        break;
    }
}

void ChaosMonkey::Event()
{
    switch (Roll(10)) {
    case 0:
        ++counts.events;
        PointerEvent(simon_);
        break;
    case 1:
        ++counts.events;
        if (!SimonLegalDrag())
            PointerEvent(simon_);
        break;
    case 2:
        ++counts.events;
        if (Roll(4) == 0)
            ClickGameButton();
        else
            Ticks();
        break;
    default:
        CalmEvent();
        break;
    }
}

std::string ChaosMonkey::Check()
{
    if (!broken_.empty())
        return broken_;
    if (pyramid_.isHidden() || simon_.isHidden())
        return "a window was closed";
    const TTrump* pyramidDeck = pyramid_.Deck();
    const pyramid::PyramidGame& game = pyramid_.Game();
    std::string wrong = pyramid::CheckPyramid(
        game, pyramidDeck != nullptr, [&](std::uint8_t s) { return pyramidDeck->Cards[s]->Visible(); },
        [&](std::uint8_t s) { return pyramidDeck->Cards[s]->Selected; });
    if (!wrong.empty())
        return "Pyramid: " + wrong;
    if (std::string table = CheckTable(); !table.empty())
        return "Pyramid table: " + table;
    if (game.GameRunning) {
        // The clock shows the time since the game started, as of the last
        // tick: the minutes within the hour in three places, the seconds in
        // two. A clock behind the start (another monkey's) reads as zero.
        pyramid_.Timer->Tick();
        const std::int64_t seconds = std::max<std::int64_t>(clockMs - game.StartTime, 0) / 1000;
        const QString expected = QStringLiteral("%1分%2秒").arg(seconds / 60 % 60, 3).arg(seconds % 60, 2);
        if (pyramid_.PanelTime->text() != expected)
            return "Pyramid: the clock shows \"" + pyramid_.PanelTime->text().toStdString() + "\" instead of \""
                + expected.toStdString() + "\"";
    }
    const simon::SimonGame& g = simon_.Game();
    const TTrump* simonDeck = simon_.Deck();
    if (g.Falling() || !simonDeck)
        return "";
    wrong = simon::CheckTableau(g, [&](std::uint8_t s) {
        return simon::CardFace{simonDeck->Cards[s]->Suit, simonDeck->Cards[s]->Rank};
    });
    if (wrong.empty())
        wrong = simon::CheckHighlight(g, [&](std::uint8_t s) { return simonDeck->Cards[s]->Selected; });
    return wrong.empty() ? "" : "Simon: " + wrong;
}

// The keyboard's cursor and frame and the cards a screen reader reads, each
// against what it is worked out from: the cursor on a card still on the
// board, the frame only while the table has the focus, and every card's
// states from the board read afresh.
std::string ChaosMonkey::CheckTable()
{
    const pyramid::PyramidGame& game = pyramid_.Game();
    const TableKeys& keys = *pyramid_.Keys();
    const pyramid::TableCursor& cursor = keys.Cursor();
    std::optional<int> under;
    if (cursor.Active()) {
        const std::uint8_t slot = game.Board[cursor.At().Row][cursor.At().Col];
        if (slot == pyramid::EMPTY)
            return "the cursor is on a taken card at (" + std::to_string(cursor.At().Row) + ","
                + std::to_string(cursor.At().Col) + ")";
        under = slot;
    }
    if (keys.Frame()->isVisible() && !keys.hasFocus())
        return "the cursor's frame shows while the table has no focus";
    if (!pyramid_.Deck())
        return "";
    for (int s = 0; s < pyramid::CardCount; ++s) {
        TCard* sprite = pyramid_.Deck()->Cards[s];
        const QAccessible::State state = QAccessible::queryAccessibleInterface(sprite)->state();
        const auto [pressable, picked, focused] = pyramid::ExpectedReadStates(game, s, keys.hasFocus(), under);
        const std::string card = "card " + std::to_string(s) + ": ";
        if (state.disabled == pressable)
            return card + (pressable ? "free in a game, yet read as disabled" : "read as enabled, not free in a game");
        if (bool(state.checked) != picked)
            return card + (picked ? "the pick, not read as checked" : "read as checked, not the pick");
        if (bool(state.focused) != focused)
            return card + (focused ? "under the focused cursor, not read as focused" : "read as focused");
        if (bool(state.invisible) == sprite->Visible())
            return card + "read as " + (state.invisible ? "hidden" : "shown") + " against its sprite";
    }
    return "";
}

// A pass of the event loop inside a Simon fall: now and then any input, which
// must leave the Simon tableau exactly as it was.
void ChaosMonkey::DuringFall()
{
    if (!simon_.Game().Falling()) {
        fallEvents_ = 0;
        return;
    }
    if (depth_ >= MaxNesting || fallEvents_ >= MaxEventsInFall || Roll(FallInputOneIn) != 0)
        return;
    ++fallEvents_;
    ++counts.eventsInFalls;
    const simon::TableauSnapshot before(simon_.Game());
    ++depth_;
    Event();
    --depth_;
    if (!(simon::TableauSnapshot(simon_.Game()) == before))
        Note("Simon: input during a fall changed the tableau");
    Note(Check());
}

void ChaosMonkey::Note(const std::string& wrong)
{
    if (broken_.empty() && !wrong.empty())
        broken_ = wrong;
}

// The box of either game. The state must hold while it is open; then the
// player answers it at once, or after more input, or it opens for real.
void ChaosMonkey::OnMessage(const std::string& text)
{
    ++counts.boxes;
    Note(Check());
    if (AnswerAtOnce || depth_ >= MaxNesting)
        return;
    ++depth_;
    if (Roll(4) == 0) {
        RealBox(text);
    } else {
        for (int n = Roll(MaxEventsInBox); n > 0; --n) {
            ++counts.eventsInBoxes;
            Event();
            Note(Check());
        }
    }
    --depth_;
}

// The platform's own modal box: the windows are blocked, so the pointer
// events sent meanwhile go nowhere, while the timers tick on; then OK, Return
// or the frame's close button answers it.
void ChaosMonkey::RealBox(const std::string& text)
{
    ++counts.realBoxes;
    QTimer player;
    player.setInterval(1);
    QObject::connect(&player, &QTimer::timeout, [this] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        if (Roll(3) != 0) {
            PointerEvent(Roll(2) ? static_cast<TForm&>(pyramid_) : static_cast<TForm&>(simon_));
            Ticks();
            return;
        }
        auto* messageBox = qobject_cast<QMessageBox*>(box);
        switch (Roll(3)) {
        case 0:
            if (messageBox && messageBox->button(QMessageBox::Ok)) {
                QTest::mouseClick(messageBox->button(QMessageBox::Ok), Qt::LeftButton);
                break;
            }
            [[fallthrough]];
        case 1:
            QTest::keyClick(box, Qt::Key_Return);
            break;
        default:
            box->close();
            break;
        }
    });
    player.start();
    SetMessageHook(nullptr);
    ShowMessage(text);
    SetMessageHook([this](const std::string& t) { OnMessage(t); });
}
