// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QBrush>
#include <QImage>
#include <QLabel>
#include <cstdint>

// A label that changes often and alone, such as a running clock. Qt's X11
// backing store keeps the window's pixels in memory it shares with the X
// server, and before it paints again where it last sent pixels from, it waits
// for the server to answer a request: a label that changes once a second then
// wakes the program three times a second (the tick, Qt's X thread taking the
// answer, the main thread woken by it) where one would do. On X11 this label
// has a small window of its own and sends each picture of itself there as
// one image request, which the server does not answer. What it shows is
// exactly what a plain label shows, drawn the same way; anything that paints
// it elsewhere (a grab, the zoom's scene) gets the plain label's painting.
// Away from X11, or where the server's image format is not the one Qt's
// pictures have, it is a plain label.
class TScreenLabel : public QLabel {
    Q_OBJECT
public:
    explicit TScreenLabel(QWidget* parent);
    ~TScreenLabel() override;

    // Whether its pictures go straight to the X server.
    bool Direct() const { return direct_; }
    // How many pictures it has sent that way: tests count them.
    int PicturesSent() const { return sent_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    QPaintEngine* paintEngine() const override;
    QPaintDevice* redirected(QPoint* offset) const override;

private:
    QBrush Ground() const;
    void DrawPicture(QImage& picture);
    bool SendPicture(const QImage& picture);
    void BecomePlain();
    void FreeContext();

    bool direct_ = false;
    QImage* drawing_ = nullptr;       // the picture its own painting goes to, while it is drawn
    std::uint32_t checkedWindow_ = 0; // the X window whose depth was last found to fit
    std::uint8_t depth_ = 0;          // and that depth
    std::uint32_t context_ = 0;       // the graphics context its pictures are put with
    QImage picture_;                  // kept from one picture to the next
    int sent_ = 0;
};
