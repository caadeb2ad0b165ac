#include "Settings/SettingsNavigation.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<SettingsPage, const char*>, 9> settingsPageNames { {
    { SettingsPage::general, "general" },
    { SettingsPage::appearance, "appearance" },
    { SettingsPage::notifications, "notifications" },
    { SettingsPage::opening, "opening" },
    { SettingsPage::widgetsPanel, "widgetsPanel" },
    { SettingsPage::apps, "apps" },
    { SettingsPage::permissions, "permissions" },
    { SettingsPage::feedback, "feedback" },
    { SettingsPage::about, "about" },
} };

}

QList<SettingsPage> SettingsPages::all()
{
    QList<SettingsPage> pages;
    for (const auto& [page, name] : settingsPageNames)
        pages.append(page);
    return pages;
}

QString SettingsPages::rawValue(SettingsPage page)
{
    for (const auto& [candidate, name] : settingsPageNames) {
        if (candidate == page)
            return QString::fromLatin1(name);
    }
    return QStringLiteral("general");
}

std::optional<SettingsPage> SettingsPages::fromRawValue(const QString& raw)
{
    for (const auto& [page, name] : settingsPageNames) {
        if (raw == QLatin1String(name))
            return page;
    }
    return std::nullopt;
}

SettingsCompanionPanel SettingsPages::companionWhenShown(SettingsPage page)
{
    return page == SettingsPage::widgetsPanel ? SettingsCompanionPanel::widgets : SettingsCompanionPanel::notifications;
}

std::optional<SettingsCompanionPanel> SettingsPages::companionOnChange(SettingsPage page)
{
    switch (page) {
    case SettingsPage::permissions:
    case SettingsPage::feedback:
    case SettingsPage::about:
        return std::nullopt;
    default:
        return companionWhenShown(page);
    }
}

SettingsNavigation& SettingsNavigation::shared()
{
    static SettingsNavigation navigation;
    return navigation;
}

void SettingsNavigation::setPage(SettingsPage page)
{
    if (page == m_page)
        return;
    m_page = page;
    emit pageChanged();
}

void SettingsNavigation::setPageRawValue(const QString& raw)
{
    if (const std::optional<SettingsPage> page = SettingsPages::fromRawValue(raw))
        setPage(*page);
}
