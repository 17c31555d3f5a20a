// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// Qt draws some texts of its own: the edit menu of a text box (the rules
// box's right-click menu), the buttons of its standard boxes. The program's
// interface is Japanese whatever the user's locale, so Qt's own Japanese
// translations (qtbase_ja.qm, which distributions ship apart from Qt) are
// installed for the life of the application. Returns false, after one line on
// stderr naming the file missing and the folder it was looked for in, when
// the folder has no such file; Qt's texts then stay in English.
bool InstallQtTranslations(const QString& folder);
