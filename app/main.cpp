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

namespace {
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
