// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Velmora: the Pyramid window is the program; the card-sheet window and the
// Simple Simon window are made hidden beside it and never shown.
#include "Application.h"
#include "QtTranslations.h"
#include "StartupMessages.h"
#include "Windows.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
constexpr const char* HelpText =
    "Usage: velmora [--help | --version]\n"
    "Velmora is a Pyramid solitaire with a Japanese interface: take a free King on\n"
    "its own, or two free cards whose ranks add up to 13, until the table is clear.\n"
    "Every deal can be won.\n"
    "\n"
    "Mouse: click a free King to take it, or two free cards that make 13.\n"
    "Keys:  Tab, Shift+Tab  go through the rules box and the buttons\n"
    "       Space           presses the button that has the focus\n"
    "       F6              moves between the buttons and the table\n"
    "       arrow keys      move from card to card on the table\n"
    "       Space, Enter    press the card, as a click would\n"
    "       Escape          goes back from the table to the buttons\n"
    "       C, T            the screen reader says the cards left, the time\n"
    "       Ctrl+Plus       makes the window larger (Ctrl+Minus smaller,\n"
    "                       Ctrl+0 back to the size that fits the screen)\n"
    "\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "Any other argument goes to Qt (-platform, -display, ...).\n"
    "The manual: man velmora (in Japanese: man -L ja velmora).\n";

// --help and --version answer on stdout and end the program before anything
// of Qt is made, so they need no display. Returns true when one was given.
bool AnsweredOnTheCommandLine(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::fputs("velmora " VELMORA_VERSION "\n", stdout);
            return true;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(HelpText, stdout);
            return true;
        }
    }
    return false;
}

// Without any display there is no point in starting Qt: say what is missing.
bool DisplayAvailable()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform)
        return true;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}
} // namespace

int main(int argc, char* argv[])
{
    if (AnsweredOnTheCommandLine(argc, argv))
        return std::fflush(stdout) == 0 ? 0 : 1;
    if (!DisplayAvailable()) {
        std::fprintf(stderr, "velmora: a graphical display is needed (DISPLAY or WAYLAND_DISPLAY is not set)\n");
        return 1;
    }
    StartupMessages startup;
    QApplication app(argc, argv);
    startup.Release();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/velmora.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral("velmora"));
    QApplication::setQuitOnLastWindowClosed(false); // only the main window's close ends the program
    InitApplication();
    InstallQtTranslations(QLibraryInfo::path(QLibraryInfo::TranslationsPath));

    Windows windows;
    windows.ShowMain(); // the window is mapped here: what follows waits for the event loop
    MainWindowShown();
    return QApplication::exec();
}
