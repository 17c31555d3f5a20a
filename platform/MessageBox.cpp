// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMessageBox>

namespace {
MessageHook hook;

constexpr const char* BoxName = "velmora-message";

// The box tells a result, not a warning: Qt's own description of a message
// box is an alert, which a screen reader opens with the word for warning.
// As a dialog it is read by its title, then its text.
class ResultBoxAccessible : public QAccessibleWidget {
public:
    explicit ResultBoxAccessible(QMessageBox* box)
        : QAccessibleWidget(box, QAccessible::Dialog)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const auto* box = static_cast<const QMessageBox*>(widget());
        switch (t) {
        case QAccessible::Name:
            return box->windowTitle();
        case QAccessible::Description:
            return box->text().simplified();
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface* MessageFactory(const QString&, QObject* object)
{
    auto* box = qobject_cast<QMessageBox*>(object);
    if (!box || box->objectName() != QLatin1String(BoxName))
        return nullptr;
    return new ResultBoxAccessible(box);
}
} // namespace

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
    static const bool described = [] {
        QAccessible::installFactory(MessageFactory);
        return true;
    }();
    (void)described;
    // Named before anything of it reaches Qt's accessibility, which keeps
    // the first description it makes of an object.
    QMessageBox box;
    box.setObjectName(QLatin1String(BoxName));
    box.setWindowTitle(QApplication::applicationName());
    box.setTextFormat(Qt::PlainText);
    box.setText(shown);
    box.setStandardButtons(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
