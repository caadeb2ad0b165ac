#include "PanelUI/Settings/SetupPermissionStatusModel.h"

#include "PanelUI/Settings/PermissionProbes.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QVariantMap>

namespace {

}

SetupPermissionStatusModel::SetupPermissionStatusModel(QObject* parent) : QObject(parent)
{
    // Coming back from System Settings makes the program active again: read the states anew.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                refresh();
        });
    }
}

QList<SetupPermissionStatusModel::Entry> SetupPermissionStatusModel::currentEntries()
{
    const PermissionProbes& probes = PermissionProbes::shared();
    return {
        {QStringLiteral("fda"), QCoreApplication::translate("SettingsKit", "Full Disk Access"), QStringLiteral("externaldrive.fill"), probes.fullDiskAccess()},
        {QStringLiteral("ax"), QCoreApplication::translate("SettingsKit", "Accessibility"), QStringLiteral("accessibility"),
         probes.accessibility() == AccessibilityPermission::State::granted},
        {QStringLiteral("trackpad"), QCoreApplication::translate("SettingsKit", "Trackpad Gesture"), QStringLiteral("hand.draw"),
         !probes.systemNotificationCenterGestureOn()},
        {QStringLiteral("automation"), QCoreApplication::translate("SettingsKit", "Automation"), QStringLiteral("message.fill"), std::nullopt},
        {QStringLiteral("mic"), QCoreApplication::translate("SettingsKit", "Microphone"), QStringLiteral("mic.fill"), probes.microphone() == PermissionStatus::authorized},
        {QStringLiteral("speech"), QCoreApplication::translate("SettingsKit", "Speech Recognition"), QStringLiteral("waveform"),
         probes.speechRecognition() == PermissionStatus::authorized},
    };
}

void SetupPermissionStatusModel::refresh()
{
    QList<Entry> next = currentEntries();
    if (next == m_entries)
        return;
    m_entries = std::move(next);
    emit statusesChanged();
}

QVariantList SetupPermissionStatusModel::statuses() const
{
    QVariantList rows;
    for (const Entry& entry : m_entries) {
        QVariantMap row {{QStringLiteral("id"), entry.id}, {QStringLiteral("title"), entry.title}, {QStringLiteral("icon"), entry.icon}};
        row.insert(QStringLiteral("granted"), entry.granted ? QVariant(*entry.granted) : QVariant());
        rows.append(row);
    }
    return rows;
}
