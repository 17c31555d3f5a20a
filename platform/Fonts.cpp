// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <cstdio>

// Supplies ordered substitute families for the two Gothic names and builds fonts with them. The
// lists returned here feed Qt's substitution table, the check for an installed Japanese font and
// the family list of each font made, so a change to them reaches all three. Any other name gets an
// empty list, and its font then names that family alone.
QStringList SubstitutesFor(const QString& family)
{
    if (family == QString::fromUtf8(MsGothic))
        return {"IPAGothic", "Noto Sans CJK JP", "Noto Sans Mono CJK JP"};
    if (family == QString::fromUtf8(MsPGothic))
        return {"IPAPGothic", "Noto Sans CJK JP", "IPAGothic"};
    return {};
}

void InsertFontSubstitutions()
{
    for (const char* name : {MsGothic, MsPGothic}) {
        const QString family = QString::fromUtf8(name);
        // Qt skips substitutes a name already has, so a repeated call adds nothing.
        QFont::insertSubstitutions(family, SubstitutesFor(family));
    }
}

bool JapaneseFontInstalled()
{
    const QStringList families = QFontDatabase::families();
    for (const char* name : {MsGothic, MsPGothic})
        for (const QString& candidate : SubstitutesFor(QString::fromUtf8(name)))
            if (families.contains(candidate))
                return true;
    std::fprintf(stderr,
                 "velmora: no Japanese font found (IPAGothic or Noto Sans CJK JP); "
                 "captions use whatever CJK font exists.\n");
    return false;
}

bool InstallFontSubstitutions()
{
    InsertFontSubstitutions();
    return JapaneseFontInstalled();
}

QFont MakeFont(const TFontSpec& wanted)
{
    QFont font(wanted.Name);
    QStringList families{wanted.Name};
    families << SubstitutesFor(wanted.Name);
    font.setFamilies(families);
    font.setPixelSize(wanted.Height);
    font.setBold(wanted.Bold);
    return font;
}
