#pragma once

class TFormPyramid;
class TFormTrump;
class TFormSimon;

// The program's three windows, made in the order the program depends on: the
// Pyramid window first (it becomes the main window), then the card sheet, so
// that it is loaded before any timer can tick, then the hidden Simon window.
// They are destroyed in the reverse order.
class Windows {
public:
    Windows();
    ~Windows();
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    TFormPyramid* const Pyramid;
    TFormTrump* const Trump;
    TFormSimon* const Simon;

    // Shows the main window, centred, with the keyboard: the rules box holds
    // the focus from the start, also with no window manager to hand it over.
    void ShowMain();
};
