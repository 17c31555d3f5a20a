// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>

class TFormPyramid;
class TFormTrump;
class TFormSimon;

// The program's three windows. The card sheet comes first: both game windows
// take it when they are made, and every face comes from it (its picture is
// decoded as it is made). Then the Pyramid window, the main window, and the
// hidden Simon window. All three are made before the event loop runs, so the
// first tick finds the sheet. They go in the reverse order.
class Windows {
public:
    Windows();
    ~Windows();
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    // Declared in the order they are made.
    const std::unique_ptr<TFormTrump> FormTrump;
    const std::unique_ptr<TFormPyramid> FormPyramid;
    const std::unique_ptr<TFormSimon> FormSimon;

    // Shows the main window, centred, with the keyboard: the rules box holds
    // the focus from the start, also with no window manager to hand it over.
    void ShowMain();
};
