#include "PyramidView.h"

namespace {

// Stands in until a window installs itself: the deal printer, the benchmarks
// and the property tests run the rules with no window at all. The clocks read
// zero so that a headless game never touches the system clock.
class HeadlessPyramidView final : public PyramidView {
public:
    void MoveCard(std::uint8_t, int, int) override {}
    void BringToFront(std::uint8_t) override {}
    void ShowCard(std::uint8_t) override {}
    void HideCard(std::uint8_t) override {}
    void SelectCard(std::uint8_t) override {}
    void DeselectCard(std::uint8_t) override {}
    // The Pyramid deck is never shuffled, so a slot's rank follows from the slot.
    std::uint8_t CardRank(std::uint8_t slot) override { return static_cast<std::uint8_t>(slot % 13 + 1); }
    void FillTableTeal() override {}
    double Now() override { return 0.0; }
    std::int64_t MonotonicMs() override { return 0; }
    void ShowMessage(const std::string&) override {}
};

HeadlessPyramidView headlessView;
PyramidView* currentView = &headlessView;

} // namespace

PyramidView& CurrentPyramidView()
{
    return *currentView;
}

void SetPyramidView(PyramidView* view)
{
    currentView = view ? view : &headlessView;
}
