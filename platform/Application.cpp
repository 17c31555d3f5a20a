// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"
#include "AccessibilitySwitch.h"
#include "Fonts.h"

#include <QCoreApplication>

// Pumps Qt's event loop and splits start-up work around the first window.
void ProcessMessages()
{
    // User input is included, so a caller's own handlers can be re-entered here.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void InitApplication()
{
    InsertFontSubstitutions();
    // Does nothing unless the application object already exists.
    WatchAccessibilitySwitch();
}

void MainWindowShown()
{
    JapaneseFontInstalled();
}
