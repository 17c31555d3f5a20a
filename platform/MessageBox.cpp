// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace {
MessageHook hook;
}

void SetMessageHook(MessageHook h)
{
    hook = std::move(h);
}

void ShowMessage(const std::string& text)
{
    if (hook) {
        MessageHook current = hook; // the hook may replace itself while it runs
        current(text);
        return;
    }
    QString shown = QString::fromStdString(text);
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // No parent: the box is centred on the screen and blocks every window of the program.
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), shown, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
