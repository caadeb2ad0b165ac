#pragma once

#include "PanelUI/Onboarding/OnboardingItems.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The rows of the permission status list: Full Disk Access, Accessibility, the trackpad
// gesture, Automation, Microphone and Speech Recognition, read afresh when the list shows
// and each time the application becomes active again; it never polls and never prompts.
// Importance, state and their words are the setup's (OnboardingItems, OnboardingDetail), so
// both windows say the same of every item.
class SetupPermissionStatusModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Each row: {id, title, icon, granted, state, importance, recommended}; granted is true,
    // false or undefined (asked when needed); state and importance are the shown words.
    Q_PROPERTY(QVariantList statuses READ statuses NOTIFY statusesChanged)

public:
    struct Entry {
        QString id;
        QString title; // localised
        QString icon;  // symbol name
        std::optional<bool> granted;
        OnboardingImportance importance = OnboardingImportance::necessary;
        QString state; // localised
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    explicit SetupPermissionStatusModel(QObject* parent = nullptr);

    // The six entries from the current states, in display order.
    static QList<Entry> currentEntries();

    QVariantList statuses() const;
    const QList<Entry>& entries() const { return m_entries; }

    Q_INVOKABLE void refresh();

signals:
    void statusesChanged();

private:
    QList<Entry> m_entries;
};
