#include "PyramidView.h"

#include "Board.h"

namespace pyramid {

std::uint8_t HeadlessView::CardRank(std::uint8_t slot)
{
    return static_cast<std::uint8_t>(slot % 13 + 1);
}

int HeadlessView::ClientAreaWidth()
{
    return TableWidth;
}

int HeadlessView::ClientAreaHeight()
{
    return TableHeight + PanelHeight;
}

} // namespace pyramid
