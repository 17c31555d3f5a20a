// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormSimon.h"
#include "Application.h"
#include "Card.h"
#include "Fonts.h"
#include "FormTrump.h"
#include "MessageBox.h"

using namespace simon;

namespace {

// Connects the Simple Simon window to its game. Clicks, timer ticks and mouse events are forwarded
// to game_, which calls back through the SimonView overrides to move sprites, paint the table and
// switch the timer, often before the forwarded call returns. The deck does not exist until the
// game asks for it, on the first tick or deal, so the overrides that reach into deck_ rely on
// MakeDeck having run.
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
constexpr int ButtonTop = 14;
constexpr int ButtonStartLeft = 15;
constexpr int ButtonNewLeft = 113;
constexpr int ButtonGiveUpLeft = 214;
constexpr int ButtonCloseTop = 11;
// The close button is anchored to the panel's right edge: designed at left
// 786 in an 872-pixel panel, it keeps that distance from the right.
constexpr int ButtonCloseRightGap = DesignClientWidth - 786;
// 1 ms as the window was designed. The platform's timer raises any shorter
// interval than TTimer::ResolutionMs (one display frame, 16 ms) to it, so the
// idle animation ticks at most once a frame; and while the window is hidden,
// as it always is in the program, at most once a second.
constexpr unsigned TimerInterval = 1;

// The Qt parent owns the button and deletes it, so the form keeps plain pointers.
QPushButton* MakeButton(QWidget* parent, const char* caption, int left, int top)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setGeometry(left, top, ButtonWidth, ButtonHeight);
    return button;
}

} // namespace

// Members are initialised in the order the header declares them, so PanelMain must stay declared
// ahead of the four buttons built on it. The game receives a window still under construction; its
// constructor only stores the reference.
TFormSimon::TFormSimon(const TFormTrump& sheet)
    : TForm(QString::fromUtf8("トランプソリテア　シンプルサイモン　"), DesignClientWidth, DesignClientHeight, clBtnFace,
            {QString::fromUtf8(MsPGothic), 12, false})
    , PanelMain(new QFrame(this))
    , ButtonClose(MakeButton(PanelMain, "終了", DesignClientWidth - ButtonCloseRightGap, ButtonCloseTop))
    , ImageTable(new TImage(Layer()))
    , TimerStart(new TTimer(this))
    , ButtonStart(MakeButton(PanelMain, "開始", ButtonStartLeft, ButtonTop))
    , ButtonNew(MakeButton(PanelMain, "新しいゲーム", ButtonNewLeft, ButtonTop))
    , ButtonGiveUp(MakeButton(PanelMain, "ギブアップ", ButtonGiveUpLeft, ButtonTop))
    , sheet_(sheet)
    , game_(*this)
{
    // The table is never shown and holds nothing but card faces, teal and
    // aqua: a byte a pixel over the sheet's colours keeps it exact, and a
    // stamp moves a quarter of the bytes.
    ImageTable->SetIndexedColours([this] { return sheet_.Colours(); });
    PanelMain->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PanelMain->setAutoFillBackground(true);
    // Each call places its second button after its first, so the chain has to be built from its
    // head: close, start, new game, give up.
    setTabOrder(ButtonClose, ButtonStart);
    setTabOrder(ButtonStart, ButtonNew);
    setTabOrder(ButtonNew, ButtonGiveUp);

    SetClientSize(DesignClientWidth, DesignClientHeight);
    // ClientResized is connected only afterwards, so the first layout is called by hand.
    LayOut();
    connect(this, &TForm::ClientResized, this, &TFormSimon::LayOut);

    ImageTable->OnMouseDown = [this](TGraphicControl* sender, TMouseButton button, TShiftState shift, int x, int y) {
        ImageTableMouseDown(sender, button, shift, x, y);
    };
    connect(ButtonStart, &QPushButton::clicked, this, &TFormSimon::ButtonStartClick);
    connect(ButtonNew, &QPushButton::clicked, this, &TFormSimon::ButtonNewClick);
    connect(ButtonGiveUp, &QPushButton::clicked, this, &TFormSimon::ButtonGiveUpClick);
    connect(ButtonClose, &QPushButton::clicked, this, &TFormSimon::ButtonCloseClick);

    TimerStart->SetInterval(TimerInterval);
    TimerStart->OnTimer = [this] { TimerStartTimer(); };
}

TFormSimon::~TFormSimon() = default;

void TFormSimon::LayOut()
{
    // The panel's top is the table's height, so the bar begins where the table ends. A falling
    // suit reads that height again at every step, so a resize during the fall moves the line where
    // it lands.
    const int tableHeight = TableHeightOf(ClientHeight());
    ImageTable->SetBounds(0, 0, ClientWidth(), tableHeight);
    PanelMain->setGeometry(0, tableHeight, ClientWidth(), PanelHeight);
    // With the 872-pixel design the gap is 86: in a client area 1000 wide the button starts at 914
    // and, being 75 wide, leaves 11 pixels at its right.
    ButtonClose->move(ClientWidth() - ButtonCloseRightGap, ButtonCloseTop);
}

// A tick never clears the table, so the stamped faces pile up until the next deal repaints it.
void TFormSimon::TimerStartTimer()
{
    game_.Tick();
}

void TFormSimon::ButtonStartClick()
{
    game_.Start();
}

void TFormSimon::ButtonNewClick()
{
    game_.NewGame();
}

void TFormSimon::ButtonGiveUpClick()
{
    game_.GiveUp();
}

void TFormSimon::ButtonCloseClick()
{
    Close();
}

void TFormSimon::CardMouseDown(TGraphicControl* sender, TMouseButton button, TShiftState, int x, int y)
{
    // Tag has to be the sprite's index in deck_->Cards, because the game hands it back as the slot
    // in the overrides below. Other buttons are passed on too; the game itself ignores them.
    game_.CardMouseDown(static_cast<std::uint8_t>(sender->Tag), button == mbLeft, x, y);
}

void TFormSimon::CardMouseUp(TGraphicControl* sender, TMouseButton button, TShiftState, int x, int y)
{
    game_.CardMouseUp(static_cast<std::uint8_t>(sender->Tag), button == mbLeft, x, y);
}

// The point is relative to the sprite, which moves along with the pointer. After a press at x 10,
// a report of 25 moves the run 15 pixels right, unless DragReach cuts the step; the pointer is
// then over x 10 again, and a further report there moves nothing.
void TFormSimon::CardMouseMove(TGraphicControl* sender, TShiftState, int x, int y)
{
    game_.CardMouseMove(static_cast<std::uint8_t>(sender->Tag), x, y);
}

void TFormSimon::ImageTableMouseDown(TGraphicControl*, TMouseButton, TShiftState, int x, int y)
{
    game_.ImageTableMouseDown(x, y);
}

// The game's deckMade_ flag lets this run once. A second call would replace the sprites whose
// places the game is tracking.
void TFormSimon::MakeDeck()
{
    deck_ = std::make_unique<TTrump>(sheet_);
    deck_->CreateCards(this);
    deck_->SetMouseEvents(
        [this](TGraphicControl* sender, TMouseButton button, TShiftState shift, int x, int y) {
            CardMouseDown(sender, button, shift, x, y);
        },
        [this](TGraphicControl* sender, TMouseButton button, TShiftState shift, int x, int y) {
            CardMouseUp(sender, button, shift, x, y);
        },
        [this](TGraphicControl* sender, TShiftState shift, int x, int y) { CardMouseMove(sender, shift, x, y); });
}

void TFormSimon::HideAllCards()
{
    deck_->HideAll();
}

// The game deals slots from 0 upwards every time, so only a shuffle makes one deal differ from the
// last.
void TFormSimon::ShuffleDeck()
{
    deck_->Shuffle();
}

CardFace TFormSimon::Face(std::uint8_t slot)
{
    return {deck_->Cards[slot]->Suit, deck_->Cards[slot]->Rank};
}

// The game keeps no pixel positions: while a run is dragged or a suit falls, it reads the sprite's
// place back, adds its step and calls MoveCard.
int TFormSimon::CardLeft(std::uint8_t slot)
{
    return deck_->Cards[slot]->Left();
}

int TFormSimon::CardTop(std::uint8_t slot)
{
    return deck_->Cards[slot]->Top();
}

void TFormSimon::MoveCard(std::uint8_t slot, int left, int top)
{
    deck_->Cards[slot]->SetPos(left, top);
}

void TFormSimon::ShowCard(std::uint8_t slot)
{
    deck_->Cards[slot]->Show();
}

void TFormSimon::HideCard(std::uint8_t slot)
{
    deck_->Cards[slot]->Hide();
}

// The order of calls matters: SelectRun raises a run from its first card to its last, which leaves
// the last on top.
void TFormSimon::BringToFront(std::uint8_t slot)
{
    deck_->Cards[slot]->BringToFront();
}

void TFormSimon::SelectCard(std::uint8_t slot)
{
    deck_->Cards[slot]->Select();
}

void TFormSimon::DeselectCard(std::uint8_t slot)
{
    deck_->Cards[slot]->Deselect();
}

void TFormSimon::FillTable(TColor color)
{
    TCanvas& canvas = ImageTable->Canvas();
    canvas.Brush.Color = color;
    canvas.FillRect(canvas.ClipRect());
}

void TFormSimon::FillTableRect(int left, int top, int width, int height, TColor color)
{
    TCanvas& canvas = ImageTable->Canvas();
    canvas.Brush.Color = color;
    canvas.FillRect(Bounds(left, top, width, height));
}

void TFormSimon::StampFace(std::uint8_t slot, int left, int top)
{
    // The source is the sprite's own canvas, not the screen, as Tick hides all the cards just
    // before it stamps one.
    TCanvas& picture = deck_->Cards[slot]->Canvas();
    ImageTable->Canvas().CopyRect(Bounds(left, top, CardWidth, CardHeight), picture, picture.ClipRect());
}

TColor TFormSimon::TablePixel(int x, int y)
{
    // Reads the table's picture without the sprites lying over it. The game compares the result
    // with BaseColor for equality, so the picture has to keep colours exact.
    return ImageTable->Canvas().Pixel(x, y);
}

int TFormSimon::TableHeight()
{
    return ImageTable->Height();
}

int TFormSimon::ClientAreaWidth()
{
    return ClientWidth();
}

// Counts the button bar as well, unlike TableHeight, so the random point of a tick can lie below
// the table.
int TFormSimon::ClientAreaHeight()
{
    return ClientHeight();
}

void TFormSimon::SetTimerEnabled(bool enabled)
{
    // Off from a deal until its result. ShowResult switches it on before opening the box.
    TimerStart->SetEnabled(enabled);
}

// The leading :: selects the free function; without it the member would call itself without end.
void TFormSimon::ShowMessage(const std::string& text)
{
    ::ShowMessage(text);
}

// Handlers run before this returns, so a click can re-enter the game in the middle of a fall; its
// falling_ flag turns such calls away.
void TFormSimon::ProcessMessages()
{
    ::ProcessMessages();
}
