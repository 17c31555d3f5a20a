// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the README's screenshots from the real program on a real X display:
// the table between games, a game in progress, and the win box. Usage:
//   velmora-screenshots <output folder>     (run under Xvfb, see make-screenshots.sh)
#include "Application.h"
#include "FormPyramid.h"
#include "FormSimon.h"
#include "Windows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <cstdio>

namespace {
QString outDir;

void Wait(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The window with its frame and, for the win box, the box on top of it.
void Grab(const QString& name, QWidget* window)
{
    QApplication::processEvents();
    const QRect area = window->frameGeometry().adjusted(-1, -1, 1, 1);
    const QPixmap shot =
        QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    const QString path = outDir + "/" + name;
    std::printf("%s %s\n", shot.save(path) ? "wrote" : "could not write", qPrintable(path));
}

// A left press on the slot's sprite, as the sprite hands it to the window.
void Press(TFormPyramid* pyramid, std::uint8_t slot)
{
    pyramid->CardMouseDown(pyramid->Deck()->Cards[slot], mbLeft, TShiftState{}, 0, 0);
}

void PlaySteps(TFormPyramid* pyramid, int from, int downTo)
{
    const pyramid::PyramidGame& game = pyramid->Game();
    for (int i = from; i >= downTo; --i) {
        Press(pyramid, game.Steps[i].Card1);
        if (game.Steps[i].Card2 != pyramid::EMPTY)
            Press(pyramid, game.Steps[i].Card2);
        Wait(30);
    }
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    InitApplication();
    Windows windows;
    TFormPyramid* pyramid = windows.FormPyramid.get();
    TFormSimon* simon = windows.FormSimon.get();
    windows.ShowMain();

    Wait(1500);
    Grab("pyramid-idle.png", pyramid);

    pyramid->MemoRule->hide(); // what the focus moving to the button does
    pyramid->ButtonBeginClick();
    Wait(300);
    PlaySteps(pyramid, pyramid::StepCount - 1, 20);
    Wait(1200);
    Grab("pyramid-game.png", pyramid);

    QTimer::singleShot(800, [pyramid] {
        Grab("pyramid-win.png", pyramid);
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->accept();
    });
    PlaySteps(pyramid, 19, 0);

    // The program never shows the Simple Simon window; this tool does, to
    // let the game behind it be seen.
    pyramid->hide();
    simon->show();
    simon->ButtonStartClick();
    Wait(500);
    Grab("simon-game.png", simon);

    return 0;
}
