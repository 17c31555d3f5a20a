// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtTranslations.h"

#include <QCoreApplication>
#include <QTranslator>
#include <cstdio>

// Loads Qt's Japanese catalogue from the given folder into a translator that the application
// object owns, so that object must exist before the call; a translator that fails to load is
// deleted at once.
bool InstallQtTranslations(const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_ja"), folder)) {
        delete translator;
        std::fprintf(stderr,
                     "velmora: Qt's Japanese translations (qtbase_ja.qm) are not in %s; menus that Qt draws "
                     "read in English.\n",
                     qUtf8Printable(folder));
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}
