#pragma once
#include "Colors.h"

// What both games know of a card without knowing about sprites: the size of a
// card sprite and of a card-sheet cell, in pixels, and (through Colors.h) the
// colours their tables are painted with. Plain C++, so that the rules place
// and paint cards without Qt.
constexpr int CardWidth = 72;
constexpr int CardHeight = 96;
