// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormPyramid.h"
#include "Fonts.h"
#include "MessageBox.h"
#include "ScreenLabel.h"

#include <QEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <ctime>
#include <utility>

namespace {
using pyramid::PanelHeight, pyramid::TableHeight, pyramid::TableWidth;

constexpr TColor TableGreen = RGB(32, 176, 32);
// The window as stored; FormCreate then gives the client area its size.
constexpr int StoredWidth = 848;
constexpr int StoredHeight = 590;
constexpr int FontHeight = 12; // the window's and the bar's buttons'
constexpr int ClockFontHeight = 13;
// The bar's controls, in the bar's coordinates.
constexpr QRect ButtonRevengeBounds(30, 8, 128, 30);
constexpr QRect ButtonBeginBounds(176, 8, 128, 30);
constexpr QRect PanelTimeBounds(340, 6, 158, 32);
constexpr QRect ButtonRuleBounds(541, 10, 125, 29);
constexpr QRect ButtonCloseBounds(693, 8, 128, 30); // as designed; LayOut anchors it to the right edge
constexpr int ButtonCloseRightMargin = 30;          // as far from the right edge as the replay button is from the left
// The rules box over the middle of the table, yellow with navy text.
constexpr QRect MemoRuleBounds(172, 188, 505, 321);
constexpr TColor MemoRuleColor = clYellow;
constexpr TColor MemoRuleTextColor = clNavy;
constexpr int MemoRuleMargin = 2;
// The idle animation drops a face every tick but shows them on screen four at
// a time: each repaint wakes the display server, which costs far more than
// the drop itself, and a pile growing fifteen times a second looks the same.
constexpr int DropsPerRepaint = 4;

const char* const RuleLines[] = {
    "", "　ルール",
    "", "　　Ｋ１枚またはランクの和が13になる２枚を",
    "", "　　クリックして取り除きます。",
    "", "　　全部取り尽くせば成功です",
    "", "　成功率",
    "", "　　ふつうにトランプでやる場合は90％くらい",
    "", "　　これは必ずできるように作られています",
};

// The rules box's font is 21 pixels high and its lines stand 21 pixels apart,
// so that all 14 lines fit in the box with no scroll bar.
constexpr int RuleFontHeight = 21;
constexpr int RuleLineHeight = 21;

void SetLineHeight(QTextEdit* edit, int pixels)
{
    QTextCursor cursor(edit->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setLineHeight(pixels, QTextBlockFormat::FixedHeight);
    cursor.mergeBlockFormat(format);
    edit->document()->setDocumentMargin(MemoRuleMargin);
}

TFontSpec Gothic(int height, bool bold = false)
{
    return {QString::fromUtf8(MsGothic), height, bold};
}

// What a screen reader says for the clock: "経過時間 3分5秒", or that no game
// has been timed yet while the caption is still blank.
QString ClockName(QString caption)
{
    caption.remove(QLatin1Char(' '));
    if (caption == QString::fromUtf8("　分　秒"))
        return QString::fromUtf8("経過時間（ゲーム前）");
    return QString::fromUtf8("経過時間 ") + caption;
}

QPushButton* MakeButton(QWidget* parent, const char* caption, const QRect& bounds, const TFontSpec& font)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setGeometry(bounds);
    button->setFont(MakeFont(font));
    button->setAutoDefault(false);
    PressedByEnter(button);
    return button;
}
} // namespace

TFormPyramid::TFormPyramid(const TFormTrump& sheet)
    : TForm(QString::fromUtf8("トランプソリテア　ピラミッド　"), StoredWidth, StoredHeight, TableGreen,
            Gothic(FontHeight))
    , sheet_(sheet)
{
    // The boot clock, not std::chrono::steady_clock: on Linux that one
    // (CLOCK_MONOTONIC) stops while the machine is suspended, and a game
    // left open over a night's sleep would show minutes where hours passed.
    // The boot clock counts the time asleep and, unlike the wall clock,
    // never jumps.
    SteadyNowMs = [] {
        timespec now{};
        clock_gettime(CLOCK_BOOTTIME, &now);
        return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    };

    PanelMain = new QFrame(this);
    PanelMain->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PanelMain->setAutoFillBackground(true);
    QPalette panelPalette = PanelMain->palette();
    panelPalette.setColor(QPalette::Window, panelPalette.color(QPalette::Button));
    PanelMain->setPalette(panelPalette);

    ButtonBegin = MakeButton(PanelMain, "新しいゲーム開始", ButtonBeginBounds, Gothic(FontHeight, true));
    ButtonRevenge = MakeButton(PanelMain, "同じゲーム再挑戦", ButtonRevengeBounds, Gothic(FontHeight, true));
    // The card layer answers the keys; it and the table's screen reader are
    // there before any card, so that a screen reader finds each described.
    keys_ = new TableKeys(this, game_.Board, PanelMain, ButtonBegin);
    UseLayer(keys_);
    accessibility_ = std::make_unique<TableAccessibility>(game_, keys_);
    connect(keys_, &TableKeys::CursorMoved, accessibility_.get(), &TableAccessibility::CursorAt);
    connect(keys_, &TableKeys::FocusChanged, accessibility_.get(), &TableAccessibility::TableFocus);
    connect(keys_, &TableKeys::PressAsked, this, &TFormPyramid::PressCard);
    connect(keys_, &TableKeys::EdgeReached, this,
            [this](pyramid::CursorMove move) { speech_->Say(pyramid::EdgePhrase(move)); });
    connect(accessibility_.get(), &TableAccessibility::PressAsked, this, &TFormPyramid::PressCard);
    Timer = new TTimer(this);
    Timer->SetInterval(1);
    ImageTable = new TImage(Layer());
    ImageTable->SetChangesPerRepaint(DropsPerRepaint);
    ButtonClose = MakeButton(PanelMain, "終了", ButtonCloseBounds, Gothic(FontHeight));

    MemoRule = new QTextEdit(this);
    MemoRule->setAcceptRichText(false);
    MemoRule->setGeometry(MemoRuleBounds);
    MemoRule->setFont(MakeFont(Gothic(RuleFontHeight)));
    QPalette memoPalette = MemoRule->palette();
    memoPalette.setColor(QPalette::Base, QColor(ToQRgb(MemoRuleColor)));
    memoPalette.setColor(QPalette::Text, QColor(ToQRgb(MemoRuleTextColor)));
    MemoRule->setPalette(memoPalette);
    MemoRule->setLineWrapMode(QTextEdit::WidgetWidth);
    MemoRule->setTabChangesFocus(true); // Tab moves on to the buttons, as in any dialog
    MemoRule->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MemoRule->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QStringList lines;
    for (const char* line : RuleLines)
        lines << QString::fromUtf8(line);
    MemoRule->setPlainText(lines.join(QLatin1Char('\n')));
    // Its first line is blank: a screen reader taking the focus to it names it first.
    MemoRule->setAccessibleName(QString::fromUtf8("ルール"));
    SetLineHeight(MemoRule, RuleLineHeight);
    // The box is editable, and its edit menu offers Undo: what the player
    // types can be undone, the set-up's line spacing cannot.
    MemoRule->document()->clearUndoRedoStacks();
    LayOutWhenFirstPainted(MemoRule); // its fonts are looked up once the window is on screen
    // In Qt's own style the box's one-pixel frame line and its text area
    // between them paint every pixel of the box, so nothing under it needs
    // painting first: a face dropping under the box then repaints neither
    // the table there nor the box. (Another style may round the frame's
    // corners and let the table show through them.)
    if (MemoRule->style()->name() == QLatin1String("fusion"))
        MemoRule->setAttribute(Qt::WA_OpaquePaintEvent);
    MemoRule->viewport()->installEventFilter(this);
    MemoRule->installEventFilter(this);

    ButtonRule = MakeButton(PanelMain, "ルール", ButtonRuleBounds, Gothic(FontHeight));
    // The speech is there before the clock has any text, so that a screen
    // reader finds the clock a status bar from its first event on. In a game
    // the clock is all that changes, once a second: it sends its pictures to
    // the display itself, the one wake-up a second its change needs.
    PanelTime = new TScreenLabel(PanelMain);
    speech_ = new StatusSpeech(PanelMain, PanelTime);
    PanelTime->setText(QString::fromUtf8("　分　秒"));
    PanelTime->setGeometry(PanelTimeBounds);
    PanelTime->setAlignment(Qt::AlignCenter);
    PanelTime->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PanelTime->setFont(MakeFont(Gothic(ClockFontHeight)));
    PanelTime->setAccessibleName(ClockName(PanelTime->text()));

    // Focus order: the rules box first, then the bar's buttons.
    setTabOrder(MemoRule, ButtonBegin);
    setTabOrder(ButtonBegin, ButtonRevenge);
    setTabOrder(ButtonRevenge, ButtonClose);
    setTabOrder(ButtonClose, ButtonRule);

    connect(ButtonBegin, &QPushButton::clicked, this, &TFormPyramid::ButtonBeginClick);
    connect(ButtonRevenge, &QPushButton::clicked, this, &TFormPyramid::ButtonRevengeClick);
    connect(ButtonClose, &QPushButton::clicked, this, &TFormPyramid::ButtonCloseClick);
    connect(ButtonRule, &QPushButton::clicked, this, &TFormPyramid::ButtonRuleClick);
    connect(this, &TForm::ClientResized, this, &TFormPyramid::LayOut);
    // Keys the bar and the table do not answer, for a player who cannot see
    // the table: C says the cards left, T the time on the clock.
    connect(new QShortcut(QKeySequence(Qt::Key_C), this), &QShortcut::activated, this,
            [this] { speech_->Say(pyramid::CardsLeftPhrase(game_)); });
    connect(new QShortcut(QKeySequence(Qt::Key_T), this), &QShortcut::activated, this,
            [this] { speech_->Say(pyramid::TimePhrase(game_, PanelTime->text().toStdString())); });
    Timer->OnTimer = [this] { TimerTimer(); };

    FormCreate();
    MemoRule->setFocus();
}

TFormPyramid::~TFormPyramid() = default;

void TFormPyramid::FormCreate()
{
    SetClientHeight(PanelHeight + TableHeight);
    SetClientWidth(TableWidth);
}

void TFormPyramid::LayOut()
{
    const int tableHeight = std::max(ClientHeight() - PanelHeight, 0);
    ImageTable->SetBounds(0, 0, ClientWidth(), tableHeight);
    PanelMain->setGeometry(0, tableHeight, ClientWidth(), PanelHeight);
    ButtonClose->move(std::max(ClientWidth() - ButtonCloseRightMargin - ButtonClose->width(), 0), ButtonClose->y());
}

void TFormPyramid::ButtonCloseClick()
{
    Close();
}

void TFormPyramid::ButtonBeginClick()
{
    game_.NewGame();
    TableChanged(Change::Dealt);
    speech_->Say(pyramid::DealPhrase(game_, false));
}

void TFormPyramid::ButtonRevengeClick()
{
    game_.Replay();
    TableChanged(Change::Dealt);
    speech_->Say(pyramid::DealPhrase(game_, true));
}

void TFormPyramid::TableChanged(Change change)
{
    if (change == Change::Dealt)
        keys_->Dealt();
    else
        keys_->Follow(game_.GameRunning);
    accessibility_->Update();
}

void TFormPyramid::PressCard(int slot)
{
    if (!deck_ || slot < 0 || slot >= pyramid::CardCount)
        return;
    TCard* card = deck_->Cards[slot];
    // Only a card on show can be pressed, as with the mouse.
    if (!card->Visible())
        return;
    const int x = CardWidth / 2, y = CardHeight / 2;
    const QPointer<TFormPyramid> alive(this); // a press may end the game, and its box runs the event loop
    CardMouseDown(card, mbLeft, TShiftState{}, x, y);
    if (alive)
        CardMouseUp(card, mbLeft, TShiftState{}, x, y);
}

void TFormPyramid::ButtonRuleClick()
{
    MemoRule->setVisible(MemoRule->isHidden());
    speech_->Say(pyramid::RulesPhrase(MemoRule->isVisible()));
}

void TFormPyramid::MemoRuleClick()
{
    // Qt would hand the focus of a box going away to the next control, the
    // new-game button, where a stray Space would deal a new game over the
    // one in progress. The window itself takes it instead: it answers no key.
    if (MemoRule->hasFocus())
        setFocus(Qt::OtherFocusReason);
    MemoRule->hide();
}

namespace {
// Focus taken by another window (another program, a message box) or by a
// popup menu comes back to the box when that is over: the player has not
// moved on to another control of this window.
bool FocusLeavesTheWindow(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}
} // namespace

bool TFormPyramid::eventFilter(QObject* watched, QEvent* event)
{
    // A click is a left press on the box and the release inside it: a
    // press dragged off the box before letting go (a change of mind) leaves
    // it in place. The other buttons do what they do on any text box (the
    // right one opens its edit menu) and leave the box in place too.
    const bool leftButton = (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    if (watched == MemoRule->viewport() && leftButton) {
        if (event->type() == QEvent::MouseButtonPress) {
            memoPressed_ = true;
        } else if (std::exchange(memoPressed_, false)) {
            const QPoint at =
                MemoRule->viewport()->mapTo(MemoRule, static_cast<QMouseEvent*>(event)->position().toPoint());
            if (MemoRule->rect().contains(at)) {
                MemoRuleClick();
                speech_->Say(pyramid::RulesPhrase(false));
            }
        }
    } else if (watched == MemoRule && event->type() == QEvent::FocusOut
               && !FocusLeavesTheWindow(static_cast<QFocusEvent*>(event)->reason()))
        MemoRuleClick();
    return TForm::eventFilter(watched, event);
}

void TFormPyramid::TimerTimer()
{
    game_.Tick();
}

void TFormPyramid::CardMouseDown(TGraphicControl* sender, TMouseButton button, TShiftState, int, int)
{
    const auto slot = static_cast<std::uint8_t>(sender->Tag);
    press_ = {pyramid::Before(game_), slot, false};
    game_.CardMouseDown(slot, button == mbLeft);
    TableChanged(Change::Played);
    SayPress();
}

void TFormPyramid::SayPress()
{
    if (std::exchange(press_.Said, true))
        return;
    speech_->Say(pyramid::PressPhrase(game_, press_.Before, press_.Slot, PanelTime->text().toStdString()));
}

void TFormPyramid::CardMouseUp(TGraphicControl*, TMouseButton, TShiftState, int, int) {}
void TFormPyramid::CardMouseMove(TGraphicControl*, TShiftState, int, int) {}

void TFormPyramid::CreateDeck()
{
    deck_ = std::make_unique<TTrump>(sheet_);
    deck_->CreateCards(this);
    deck_->SetMouseEvents(
        [this](TGraphicControl* s, TMouseButton b, TShiftState sh, int x, int y) { CardMouseDown(s, b, sh, x, y); },
        [this](TGraphicControl* s, TMouseButton b, TShiftState sh, int x, int y) { CardMouseUp(s, b, sh, x, y); },
        [this](TGraphicControl* s, TShiftState sh, int x, int y) { CardMouseMove(s, sh, x, y); });
}

void TFormPyramid::MoveCard(std::uint8_t slot, int left, int top)
{
    deck_->Cards[slot]->SetPos(left, top);
}
void TFormPyramid::BringToFront(std::uint8_t slot)
{
    deck_->Cards[slot]->BringToFront();
}
void TFormPyramid::ShowCard(std::uint8_t slot)
{
    deck_->Cards[slot]->Show();
}
void TFormPyramid::HideCard(std::uint8_t slot)
{
    deck_->Cards[slot]->Hide();
}
void TFormPyramid::HideAllCards()
{
    deck_->HideAll();
}
void TFormPyramid::SelectCard(std::uint8_t slot)
{
    deck_->Cards[slot]->Select();
}
void TFormPyramid::DeselectCard(std::uint8_t slot)
{
    deck_->Cards[slot]->Deselect();
}
std::uint8_t TFormPyramid::CardRank(std::uint8_t slot)
{
    return deck_->Cards[slot]->Rank;
}

void TFormPyramid::FillTableTeal()
{
    TCanvas& table = ImageTable->Canvas();
    table.Brush.Color = clTeal;
    table.FillRect(table.ClipRect());
    // A game's table is shown at once, and the next idle spell's first drop too.
    ImageTable->ShowChanges();
}

void TFormPyramid::StampFace(std::uint8_t slot, int left, int top)
{
    TCanvas& face = deck_->Cards[slot]->Canvas();
    ImageTable->Canvas().CopyRect(Bounds(left, top, CardWidth, CardHeight), face, face.ClipRect());
}

int TFormPyramid::ClientAreaWidth()
{
    return ClientWidth();
}
int TFormPyramid::ClientAreaHeight()
{
    return ClientHeight();
}
std::int64_t TFormPyramid::MonotonicMs()
{
    return SteadyNowMs();
}

void TFormPyramid::ShowClockText(const std::string& text)
{
    const QString caption = QString::fromStdString(text);
    if (PanelTime->text() != caption) {
        PanelTime->setText(caption);
        PanelTime->setAccessibleName(ClockName(caption));
    }
}

void TFormPyramid::NextTickIn(std::int64_t ms)
{
    Timer->NextTickIn(static_cast<int>(std::min<std::int64_t>(ms, TTimer::UnseenPeriodMs)));
}

void TFormPyramid::ShowMessage(const std::string& text)
{
    // The game is over: the cards go out of reach before the box opens, and
    // the press that ended it is told.
    TableChanged(Change::Played);
    SayPress();
    ::ShowMessage(text);
}
