// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenLabel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QSysInfo>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {
xcb_connection_t* XConnection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The window's depth where the server takes a picture's bytes as Qt lays
// them out (32 bits a pixel, blue first, rows of whole words), else 0.
uint8_t FittingDepth(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    if (!geometry)
        return 0;
    const uint8_t depth = geometry->depth;
    std::free(geometry);
    const xcb_setup_t* setup = xcb_get_setup(connection);
    if ((depth != 24 && depth != 32) || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST
        || QSysInfo::ByteOrder != QSysInfo::LittleEndian)
        return 0;
    const xcb_format_t* format = xcb_setup_pixmap_formats(setup);
    const xcb_format_t* end = format + xcb_setup_pixmap_formats_length(setup);
    for (; format != end; ++format)
        if (format->depth == depth)
            return format->bits_per_pixel == 32 && format->scanline_pad == 32 ? depth : 0;
    return 0;
}
} // namespace

TScreenLabel::TScreenLabel(QWidget* parent)
    : QLabel(parent)
{
    if (!XConnection())
        return;
    direct_ = true;
    // A window of its own inside its parent's, which X needs to be a window
    // too; every other widget of the form, the label's siblings and its
    // parent's included, stays painted with the form, as Qt would otherwise
    // give each of them a window of its own as well.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    setAttribute(Qt::WA_DontCreateNativeAncestors);
    setAttribute(Qt::WA_NativeWindow);
    setAttribute(Qt::WA_PaintOnScreen);
    // Its picture covers it whole: Qt is not to fill it first on screen. (It
    // is not opaque: wherever Qt paints it, the bar is painted under it.)
    setAttribute(Qt::WA_NoSystemBackground);
}

TScreenLabel::~TScreenLabel()
{
    FreeContext();
}

void TScreenLabel::FreeContext()
{
    if (context_)
        if (xcb_connection_t* connection = XConnection())
            xcb_free_gc(connection, context_);
    context_ = 0;
}

bool TScreenLabel::event(QEvent* event)
{
    if (event->type() == QEvent::WinIdChange)
        checkedWindow_ = 0;
    return QLabel::event(event);
}

QPaintEngine* TScreenLabel::paintEngine() const
{
    // Qt paints a label that paints itself on screen only through what this
    // returns: nothing, since its pictures go to the server as images.
    return direct_ ? nullptr : QLabel::paintEngine();
}

QPaintDevice* TScreenLabel::redirected(QPoint* offset) const
{
    if (drawing_) {
        if (offset)
            *offset = QPoint();
        return drawing_;
    }
    return QLabel::redirected(offset);
}

void TScreenLabel::paintEvent(QPaintEvent* event)
{
    if (!direct_) {
        QLabel::paintEvent(event);
        return;
    }
    // A grab, the zoom's scene or any other painter Qt lends the label: the
    // plain label's painting, into that painter. Qt counts a label that
    // paints itself on screen as opaque and paints nothing under it, so the
    // bar is painted under it first.
    if (QLabel::redirected(nullptr) || QLabel::sharedPainter()) {
        QPainter(this).fillRect(rect(), Ground());
        QLabel::paintEvent(event);
        return;
    }
    // A window shown only through a scene (the zoom's) has nothing on screen.
    if (window()->testAttribute(Qt::WA_DontShowOnScreen))
        return;
    const qreal ratio = devicePixelRatioF();
    // An opaque picture, so that the text's edges blend exactly as on Qt's
    // own pictures of an opaque window.
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (picture_.size() != pixels)
        picture_ = QImage(pixels, QImage::Format_RGB32);
    if (picture_.isNull())
        return;
    picture_.setDevicePixelRatio(ratio);
    DrawPicture(picture_);
    if (!SendPicture(picture_))
        BecomePlain();
}

QBrush TScreenLabel::Ground() const
{
    // The label paints no background of its own: what shows under it is the
    // nearest widget under it that fills its own, or else its window.
    const QWidget* ground = parentWidget();
    while (ground && !ground->autoFillBackground() && !ground->isWindow())
        ground = ground->parentWidget();
    if (!ground)
        ground = this;
    return ground->palette().brush(ground->backgroundRole());
}

void TScreenLabel::DrawPicture(QImage& picture)
{
    QPainter(&picture).fillRect(rect(), Ground());
    // Then the label's own painting, which Qt's painter sends to the picture
    // while `drawing_` is set.
    drawing_ = &picture;
    QPaintEvent whole(rect());
    QLabel::paintEvent(&whole);
    drawing_ = nullptr;
}

bool TScreenLabel::SendPicture(const QImage& picture)
{
    xcb_connection_t* connection = XConnection();
    if (!connection)
        return false;
    const xcb_window_t window = static_cast<xcb_window_t>(winId());
    if (checkedWindow_ != window) {
        FreeContext();
        depth_ = FittingDepth(connection, window);
        if (!depth_)
            return false;
        checkedWindow_ = window;
        context_ = xcb_generate_id(connection);
        const uint32_t noExposures = 0;
        xcb_create_gc(connection, context_, window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    }
    // As many whole rows to a request as the server takes.
    const auto stride = static_cast<uint32_t>(picture.bytesPerLine());
    const std::uint64_t requestBytes = std::uint64_t{xcb_get_maximum_request_length(connection)} * 4;
    const std::uint64_t room = std::min<std::uint64_t>(
        requestBytes - std::min<std::uint64_t>(requestBytes, sizeof(xcb_put_image_request_t)), UINT32_MAX);
    if (stride == 0 || room < stride)
        return false;
    const int rowsAPut = static_cast<int>(room / stride);
    for (int top = 0; top < picture.height(); top += rowsAPut) {
        const int rows = std::min(rowsAPut, picture.height() - top);
        xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, context_, static_cast<uint16_t>(picture.width()),
                      static_cast<uint16_t>(rows), 0, static_cast<int16_t>(top), 0, depth_,
                      stride * static_cast<uint32_t>(rows), picture.constScanLine(top));
    }
    xcb_flush(connection);
    ++sent_;
    return true;
}

void TScreenLabel::BecomePlain()
{
    direct_ = false;
    FreeContext();
    picture_ = QImage();
    setAttribute(Qt::WA_PaintOnScreen, false);
    setAttribute(Qt::WA_NoSystemBackground, false);
    update();
}
