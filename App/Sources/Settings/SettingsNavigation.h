#pragma once

#include "Neighbours/SettingsWindow.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// The settings pages by name ("general" … "about") and the side panel each one wants.
namespace SettingsPages {

QList<SettingsPage> all();
QString rawValue(SettingsPage page);
// Nothing for an unknown name.
std::optional<SettingsPage> fromRawValue(const QString& raw);
// The panel asked for when the window is shown: the widgets panel for the Widgets page,
// the notification panel for every other page.
SettingsCompanionPanel companionWhenShown(SettingsPage page);
// The panel asked for when the user switches to `page` in an open window: none for the
// Permissions, Feedback and About pages, which leave the panel and the window alone.
std::optional<SettingsCompanionPanel> companionOnChange(SettingsPage page);

}

// The page the settings window shows, one for the process, so the window reopens at the
// last page and the shell can open it at any page. GUI thread.
class SettingsNavigation final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString page READ pageRawValue WRITE setPageRawValue NOTIFY pageChanged)

public:
    explicit SettingsNavigation(QObject* parent = nullptr) : QObject(parent) {}

    static SettingsNavigation& shared();

    SettingsPage page() const { return m_page; }
    // The page it already shows changes nothing and signals nothing.
    void setPage(SettingsPage page);

signals:
    void pageChanged();

private:
    QString pageRawValue() const { return SettingsPages::rawValue(m_page); }
    void setPageRawValue(const QString& raw);

    SettingsPage m_page = SettingsPage::general;
};
