#pragma once

// The size of a card sprite and of a card-sheet cell, in pixels. Plain C++ so
// that the rules can place cards without knowing about sprites.
constexpr int CardWidth = 72;
constexpr int CardHeight = 96;
