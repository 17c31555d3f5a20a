#pragma once
#include "Controls.h"
#include "Form.h"
#include "PyramidView.h"
#include "Timer.h"
#include "Trump.h"

#include <QFrame>
#include <QLabel>
#include <QTextEdit>
#include <QPushButton>
#include <cstdint>
#include <functional>
#include <memory>

// The main window: the Pyramid table, the bar with the game buttons and the
// clock, and the yellow rules box. Between games its timer drops random card
// faces on the table; during a game it shows the clock.
class TFormPyramid : public TForm, public PyramidView {
    Q_OBJECT
public:
    TFormPyramid();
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

    // The clocks the game reads; tests put in their own.
    std::function<double()> LocalNow;
    std::function<std::int64_t()> SteadyNowMs;

    // PyramidView: what the rules do to the sprites, the table and the clock.
    void MoveCard(std::uint8_t slot, int left, int top) override;
    void BringToFront(std::uint8_t slot) override;
    void ShowCard(std::uint8_t slot) override;
    void HideCard(std::uint8_t slot) override;
    void SelectCard(std::uint8_t slot) override;
    void DeselectCard(std::uint8_t slot) override;
    std::uint8_t CardRank(std::uint8_t slot) override;
    void FillTableTeal() override;
    double Now() override;
    std::int64_t MonotonicMs() override;
    void ShowMessage(const std::string& text) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateDeckAndFirstDeal();
    void LayOut();
    void ShowClock();
    void DropRandomFace();

    std::unique_ptr<TTrump> deck_;
    std::int64_t clockSecond_ = -1; // the elapsed second the clock last showed
    int dropPhase_ = 0; // the idle drop whose turn it is, 0 .. DropsPerRepaint - 1; 0 shows
};

extern TFormPyramid* FormPyramid;

// The clock's text for an elapsed time: minutes (counting from 0 again at
// each hour) and seconds, as "%3d分%2d秒".
std::string ClockText(std::int64_t elapsedMs);
