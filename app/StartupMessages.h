// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt ends a program with a core dump when no platform plugin can open a
// display (DISPLAY names a server that is not there, a platform is forced
// that cannot start). While the application object is made, its messages are
// held back here: a fatal one becomes one line on stderr and exit status 1;
// once the object stands, Release passes the held ones on as they came.
class StartupMessages {
public:
    StartupMessages();
    ~StartupMessages();
    void Release();

    StartupMessages(const StartupMessages&) = delete;
    StartupMessages& operator=(const StartupMessages&) = delete;
};
