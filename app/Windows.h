// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TFormPyramid;
class TFormTrump;
class TFormSimon;

// The program's three windows, made in the order the program depends on: the
// Pyramid window first (it becomes the main window), then the card sheet,
// which every face is copied from and whose colours the Simon table takes,
// then the hidden Simon window. All three are made before the event loop
// runs, so the first tick finds the sheet; its picture is decoded only when
// that tick paints the first face. They are destroyed in the reverse order.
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
