// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardsticks for the whole-program figures.
//
// Without arguments: the least a Qt 6 Widgets program does to show a window
// of the game's size with one button on it. The button sits where the game's
// new-game button is and carries the same caption, so a click there and the
// Japanese font it needs cost both programs alike.
//
// With --animate it also does, with plain Qt, the work the game does while
// left alone: a timer at one display frame that copies a 72 x 96 picture to
// a random place on an 840 x 680 table and repaints that rectangle; after a
// click on the button the timer only keeps a clock, whose label changes once
// a second. What this costs is the floor for any Qt program that animates
// the same way on the same machine.
//
// With --clock it is a window with a clock and nothing else: from a click on
// the button, a label at the game clock's place set once a second to the
// minutes and seconds since the click, by a plain one-second Qt timer. That
// is the least a window showing a running clock can do, the yardstick for
// the game in progress.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>
#include <QWidget>
#include <cstring>

namespace {
constexpr int ClientWidth = 840;
constexpr int ClientHeight = 727;
constexpr int TableHeight = 680;
constexpr int FaceWidth = 72;
constexpr int FaceHeight = 96;
constexpr int FrameMs = 16;

class Table : public QWidget {
public:
    explicit Table(QWidget* parent)
        : QWidget(parent)
        , picture_(ClientWidth, TableHeight, QImage::Format_RGB32)
        , face_(FaceWidth, FaceHeight, QImage::Format_RGB32)
    {
        setGeometry(0, 0, ClientWidth, TableHeight);
        setAttribute(Qt::WA_OpaquePaintEvent);
        picture_.fill(Qt::white);
        face_.fill(Qt::darkCyan);
    }

    // One drop: the face centred on a random point of the client area.
    void Drop()
    {
        auto* random = QRandomGenerator::global();
        const int x = random->bounded(ClientWidth) - FaceWidth / 2;
        const int y = random->bounded(ClientHeight) - FaceHeight / 2;
        const QRect area = QRect(x, y, FaceWidth, FaceHeight) & picture_.rect();
        if (area.isEmpty())
            return;
        for (int row = area.top(); row <= area.bottom(); ++row)
            std::memcpy(picture_.scanLine(row) + area.left() * 4, face_.constScanLine(row - y) + (area.left() - x) * 4,
                        static_cast<std::size_t>(area.width()) * 4);
        update(area);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.drawImage(event->rect(), picture_, event->rect());
    }

private:
    QImage picture_;
    QImage face_;
};
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const bool animate = argc > 1 && std::strcmp(argv[1], "--animate") == 0;
    const bool clockOnly = argc > 1 && std::strcmp(argv[1], "--clock") == 0;
    QWidget window;
    window.setWindowTitle(QStringLiteral("velmora-reference"));
    window.resize(ClientWidth, ClientHeight);
    QPushButton button(QString::fromUtf8("新しいゲーム開始"), &window);
    button.setGeometry(176, 688, 128, 30);

    Table* table = nullptr;
    QLabel* clock = nullptr;
    QTimer timer;
    QElapsedTimer started;
    qint64 shownSecond = -1;
    bool playing = false;
    if (animate) {
        table = new Table(&window);
        clock = new QLabel(&window);
        clock->setGeometry(340, 686, 158, 32);
        QObject::connect(&button, &QPushButton::clicked, [&] {
            playing = true;
            started.start();
        });
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (!playing) {
                table->Drop();
                return;
            }
            const qint64 second = started.elapsed() / 1000;
            if (second != shownSecond) {
                shownSecond = second;
                clock->setText(QString::number(second));
            }
        });
        timer.start(FrameMs);
    }
    if (clockOnly) {
        clock = new QLabel(QString::fromUtf8("　分　秒"), &window);
        clock->setGeometry(340, 686, 158, 32);
        clock->setAlignment(Qt::AlignCenter);
        auto showClock = [&] {
            const qint64 seconds = started.elapsed() / 1000;
            clock->setText(QString::fromUtf8("%1分%2秒").arg(seconds / 60 % 60, 3).arg(seconds % 60, 2));
        };
        QObject::connect(&timer, &QTimer::timeout, showClock);
        QObject::connect(&button, &QPushButton::clicked, [&] {
            started.start();
            showClock();
            timer.start(1000);
        });
    }
    window.show();
    return QApplication::exec();
}
