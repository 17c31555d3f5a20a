// Velmora: the Pyramid window is the program; the card-sheet window and the
// Simple Simon window are made hidden beside it and never shown.
#include "Application.h"
#include "FormPyramid.h"
#include "FormSimon.h"
#include "FormTrump.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>

namespace {
// Qt aborts with a core dump when it finds no display; say what is missing instead.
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
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/velmora.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral("velmora"));
    QApplication::setQuitOnLastWindowClosed(false); // only the main window's close ends the program
    InitApplication();

    // Created in this order: the main window first, then the card sheet, so
    // the sheet is loaded before any timer can tick, then the Simon window.
    auto* pyramid = new TFormPyramid;
    auto* trump = new TFormTrump;
    auto* simon = new TFormSimon;

    pyramid->show();
    // The new window takes the keyboard, as a desktop would give it, so the
    // rules box holds the focus from the start (also with no window manager).
    pyramid->activateWindow();
    const int status = QApplication::exec();

    delete simon;
    delete trump;
    delete pyramid;
    return status;
}
