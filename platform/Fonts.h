#pragma once
#include <QString>
#include <QStringList>

// The windows name the Japanese system fonts "ＭＳ ゴシック" and "ＭＳ Ｐゴシック".
// They are mapped to the IPA Gothic fonts, then Noto Sans CJK JP, so that no
// caption falls back to a font without kana.
constexpr const char* MsGothic = "ＭＳ ゴシック";
constexpr const char* MsPGothic = "ＭＳ Ｐゴシック";
QStringList SubstitutesFor(const QString& family);

// Installs the substitutions; returns false, after a warning on stderr naming
// the package to install, when none of the Japanese fonts is present.
bool InstallFontSubstitutions();
