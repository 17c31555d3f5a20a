// SPDX-FileCopyrightText: 2026-2027 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibilitySwitch.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>
#include <vector>

namespace {

constexpr const char* StatusInterface = "org.a11y.Status";
// The bridge's own object that reads the switch, and the slot by which it
// does: it reads both properties afresh and connects to the bus if either is on.
constexpr const char* BridgeClass = "DBusConnection";
constexpr const char* BridgeSlot = "serviceRegistered()";
// What the bridge tells the rest of Qt when it finds the switch changed.
constexpr const char* BridgeSignal = "enabledChanged(bool)";
// The name Qt gives its connection to the accessibility bus.
constexpr const char* BusConnectionName = "a11y";

std::vector<std::function<void()>>& ActiveCalls()
{
    static std::vector<std::function<void()>> calls;
    return calls;
}

// Qt's bridge object has no parent, so it is found as it is made: the
// bridge gives it its watcher of the bus launcher as a child, and the
// application sees that ChildAdded event go by.
class BridgeFinder : public QObject {
public:
    QPointer<QObject> Found;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded && !Found) {
            const QMetaObject* meta = watched->metaObject();
            if (qstrcmp(meta->className(), BridgeClass) == 0 && meta->indexOfSlot(BridgeSlot) >= 0
                && meta->indexOfSignal(BridgeSignal) >= 0)
                Found = watched;
        }
        return false;
    }
};

class SwitchWatch : public QObject, public QAccessible::ActivationObserver {
    Q_OBJECT
public:
    explicit SwitchWatch(QObject* bridge)
        : QObject(QCoreApplication::instance())
        , bridge_(bridge)
    {
        QAccessible::installActivationObserver(this);
        // No sender named: naming org.a11y.Bus would cost a call to the bus at
        // start to learn its owner. A change from anyone else only makes Qt
        // read the real switch once more.
        if (bridge_)
            watching_ = QDBusConnection::sessionBus().connect(
                QString(), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.freedesktop.DBus.Properties"),
                QStringLiteral("PropertiesChanged"), this, SLOT(PropertiesChanged(QString, QVariantMap, QStringList)));
    }
    ~SwitchWatch() override { QAccessible::removeActivationObserver(this); }

    void accessibilityActiveChanged(bool active) override
    {
        if (!active)
            return;
        if (watching_) {
            watching_ = false;
            QDBusConnection::sessionBus().disconnect(
                QString(), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.freedesktop.DBus.Properties"),
                QStringLiteral("PropertiesChanged"), this, SLOT(PropertiesChanged(QString, QVariantMap, QStringList)));
        }
        // After the bridge has registered the program on the bus, which it
        // does right after telling us.
        QTimer::singleShot(0, this, [] {
            for (const auto& call : ActiveCalls())
                call();
        });
    }

private slots:
    void PropertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList&)
    {
        if (interface != QLatin1String(StatusInterface) || !bridge_ || QAccessible::isActive())
            return;
        const bool on = changed.value(QStringLiteral("IsEnabled")).toBool()
            || changed.value(QStringLiteral("ScreenReaderEnabled")).toBool();
        if (on)
            QTimer::singleShot(0, this, &SwitchWatch::TurnOn);
    }

private:
    void TurnOn()
    {
        if (!bridge_ || QAccessible::isActive())
            return;
        if (QDBusConnection(QLatin1String(BusConnectionName)).isConnected()) {
            // On an X screen the bridge has connected to the accessibility bus
            // at start, from the address the bus launcher leaves on the
            // screen, and then read the switch as off: read again, it would
            // see nothing new. It is told the switch is on, as it is.
            QMetaObject::invokeMethod(bridge_, "enabledChanged", Q_ARG(bool, true));
        } else {
            // It reads the switch, asks the launcher for the bus's address and
            // connects.
            QMetaObject::invokeMethod(bridge_, "serviceRegistered");
        }
    }

private:
    QPointer<QObject> bridge_;
    bool watching_ = false;
};

} // namespace

void WatchAccessibilitySwitch()
{
    static bool watched = false;
    if (watched || !QCoreApplication::instance())
        return;
    watched = true;
    // The bridge is made on the first question about accessibility: ask it
    // here, with the finder looking.
    BridgeFinder finder;
    QCoreApplication::instance()->installEventFilter(&finder);
    QAccessible::isActive();
    QCoreApplication::instance()->removeEventFilter(&finder);
    new SwitchWatch(finder.Found);
}

void OnAccessibilityActive(std::function<void()> call)
{
    ActiveCalls().push_back(std::move(call));
}

#include "AccessibilitySwitch.moc"
