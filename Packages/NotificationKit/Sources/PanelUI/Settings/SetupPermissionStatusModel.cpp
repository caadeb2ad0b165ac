#include "PanelUI/Settings/SetupPermissionStatusModel.h"

#include "PanelUI/Onboarding/OnboardingItems.h"
#include "PanelUI/Settings/PermissionProbes.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QVariantMap>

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

namespace {

SetupPermissionStatusModel::Entry permissionEntry(const char* id, const char* title, const char* icon, OnboardingItemID item,
                                                  std::optional<OnboardingPermissionStatus> status)
{
    SetupPermissionStatusModel::Entry entry {QString::fromLatin1(id), QCoreApplication::translate("SettingsKit", title), QString::fromLatin1(icon), std::nullopt,
                                             OnboardingItems::importance(item), QCoreApplication::translate("SettingsKit", "Asked when needed")};
    if (status) {
        entry.granted = *status == OnboardingPermissionStatus::granted;
        entry.state = OnboardingDetail::statusWord(*status);
    }
    return entry;
}

}

QList<SetupPermissionStatusModel::Entry> SetupPermissionStatusModel::currentEntries()
{
    using Item = OnboardingItemID;
    const PermissionProbes& probes = PermissionProbes::shared();
    return {
        permissionEntry("fda", QT_TRANSLATE_NOOP("SettingsKit", "Full Disk Access"), "externaldrive.fill", Item::fullDiskAccess,
                        OnboardingItems::fromFullDiskAccess(probes.fullDiskAccess())),
        permissionEntry("ax", QT_TRANSLATE_NOOP("SettingsKit", "Accessibility"), "accessibility", Item::accessibility,
                        OnboardingItems::fromAccessibility(probes.accessibility())),
        permissionEntry("trackpad", QT_TRANSLATE_NOOP("SettingsKit", "Trackpad Gesture"), "hand.draw", Item::trackpadGesture,
                        OnboardingItems::fromSystemGesture(probes.systemNotificationCenterGestureOn())),
        // Reading the automation state could prompt: it is asked when a reply needs it.
        permissionEntry("automation", QT_TRANSLATE_NOOP("SettingsKit", "Automation"), "message.fill", Item::automation, std::nullopt),
        permissionEntry("mic", QT_TRANSLATE_NOOP("SettingsKit", "Microphone"), "mic.fill", Item::microphone, OnboardingItems::fromPermission(probes.microphone())),
        permissionEntry("speech", QT_TRANSLATE_NOOP("SettingsKit", "Speech Recognition"), "waveform", Item::speechRecognition,
                        OnboardingItems::fromPermission(probes.speechRecognition())),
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
        row.insert(QStringLiteral("state"), entry.state);
        row.insert(QStringLiteral("importance"), OnboardingDetail::importanceLabel(entry.importance));
        row.insert(QStringLiteral("recommended"), entry.importance != OnboardingImportance::necessary);
        rows.append(row);
    }
    return rows;
}
