// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>
#include <QString>
#include <QStringList>

// The windows name the Japanese system fonts "ＭＳ ゴシック" and "ＭＳ Ｐゴシック".
// They are mapped to the IPA Gothic fonts, then Noto Sans CJK JP, so that no
// caption falls back to a font without kana.
constexpr const char* MsGothic = "ＭＳ ゴシック";
constexpr const char* MsPGothic = "ＭＳ Ｐゴシック";
QStringList SubstitutesFor(const QString& family);

// How a window's font is described: the face name as the window stores it
// ("ＭＳ ゴシック"), its character height in pixels and its weight.
struct TFontSpec {
    QString Name;
    int Height = 12;
    bool Bold = false;
};
// The font itself, its substitutes named after it.
QFont MakeFont(const TFontSpec& wanted);

// Maps the two names to their substitutes, in order. Nothing is looked up:
// a substitute that is not installed is passed over when a font is matched.
void InsertFontSubstitutions();

// Whether one of the Japanese fonts is installed; when none is, says so on
// stderr, naming the package to install. It reads the whole font list
// (fontconfig's set-up), which the first text drawn needs anyway: the
// program asks once its window is on screen.
bool JapaneseFontInstalled();

// Both of the above: returns false, after the warning, when none of the
// Japanese fonts is present.
bool InstallFontSubstitutions();
