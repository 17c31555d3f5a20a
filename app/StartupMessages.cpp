// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartupMessages.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Queues Qt's messages in a file-wide list and later replays them through the handler that was
// installed before. The constructor puts Hold in place; Release, called directly or by the
// destructor, restores the earlier handler and empties the list. Since this state belongs to the
// file, only one object may be holding at a time.
struct HeldMessage {
    QtMsgType type;
    QString text;
    std::string file, function, category;
    int line;
};

std::vector<HeldMessage> held;
QtMessageHandler previous = nullptr;
bool holding = false;

// The variables that chose the display, as the player set them.
std::string DisplaySettings()
{
    std::string settings;
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        const char* value = std::getenv(name);
        if (!value)
            continue;
        // A variable set to nothing still appears, as DISPLAY="", while an unset one is skipped.
        settings += (settings.empty() ? "" : ", ") + std::string(name) + "=\"" + value + "\"";
    }
    return settings;
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // The half-made application object is left as it is: nothing of it is needed any more.
        std::fprintf(stderr, "velmora: a graphical display is needed, and none could be opened (%s)\n",
                     DisplaySettings().c_str());
        std::_Exit(1);
    }
    // The context carries bare pointers, so their text is copied; null becomes an empty string.
    held.push_back({type, text, context.file ? context.file : "", context.function ? context.function : "",
                    context.category ? context.category : "", context.line});
}

} // namespace

StartupMessages::StartupMessages()
{
    holding = true;
    previous = qInstallMessageHandler(Hold);
}

StartupMessages::~StartupMessages()
{
    Release();
}

void StartupMessages::Release()
{
    // Makes the destructor harmless after an explicit Release.
    if (!holding)
        return;
    holding = false;
    // Must come before the loop, or each replayed message would land in Hold again and grow the
    // list being walked.
    qInstallMessageHandler(previous);
    for (const HeldMessage& m : held) {
        const QMessageLogContext context(m.file.empty() ? nullptr : m.file.c_str(), m.line,
                                         m.function.empty() ? nullptr : m.function.c_str(),
                                         m.category.empty() ? nullptr : m.category.c_str());
        qt_message_output(m.type, context, m.text);
    }
    held.clear();
}
