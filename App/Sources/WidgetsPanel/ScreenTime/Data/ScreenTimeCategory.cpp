#include "WidgetsPanel/ScreenTime/Data/ScreenTimeCategory.h"

#include <QCoreApplication>

#include <array>
#include <vector>

namespace {

struct CategoryInfo {
    ScreenTimeCategory category;
    const char* rawValue;
    const char* name;
    double red, green, blue;
    std::vector<const char*> keywords;
};

// Walked in this order: an identifier with keywords of several categories takes the first.
const std::array<CategoryInfo, 10>& table()
{
    static const std::array<CategoryInfo, 10> categories{{
        {ScreenTimeCategory::games, "games", QT_TRANSLATE_NOOP("ScreenTime", "Games"), 1.0, 0.23, 0.19,
         {"game", "steam", "epicgames", "riotgames", "blizzard", "minecraft", "roblox", "chess"}},
        {ScreenTimeCategory::browsing, "browsing", QT_TRANSLATE_NOOP("ScreenTime", "Browsing"), 0.35, 0.78, 0.98,
         {"safari", "chrome", "chromium", "firefox", "brave", "edgemac", "opera", "vivaldi", "arc.net", "thebrowser",
          "orion", "zen"}},
        {ScreenTimeCategory::communication, "communication", QT_TRANSLATE_NOOP("ScreenTime", "Communication"), 0.29,
         0.89, 0.56,
         {"slack", "discord", "telegram", "teams", "zoom", "skype", "webex", "facetime", "messages", "mobilesms",
          "whatsapp", "signal", "mattermost"}},
        {ScreenTimeCategory::social, "social", QT_TRANSLATE_NOOP("ScreenTime", "Social"), 0.89, 0.29, 0.56,
         {"facebook", "instagram", "twitter", "tiktok", "reddit", "linkedin", "mastodon", "bluesky", "threads"}},
        {ScreenTimeCategory::development, "development", QT_TRANSLATE_NOOP("ScreenTime", "Development"), 1.0, 0.58,
         0.0,
         {"xcode", "cursor", "vscode", "jetbrains", "intellij", "sublime", "nova.", "zed.", "bbedit", "terminal",
          "iterm", "warp", "ghostty", "github", "gitlab", "tower", "fork", "docker", "postman", "tableplus",
          "simulator", "claude"}},
        {ScreenTimeCategory::creative, "creative", QT_TRANSLATE_NOOP("ScreenTime", "Creativity"), 1.0, 0.39, 0.51,
         {"figma", "sketch", "adobe", "affinity", "pixelmator", "finalcut", "imovie", "garageband", "logic", "davinci",
          "blender", "procreate"}},
        {ScreenTimeCategory::entertainment, "entertainment", QT_TRANSLATE_NOOP("ScreenTime", "Entertainment"), 0.61,
         0.29, 0.89,
         {"netflix", "youtube", "spotify", "music", "appletv", "tv.", "disney", "twitch", "vlc", "iina", "plex",
          "podcast"}},
        {ScreenTimeCategory::productivity, "productivity", QT_TRANSLATE_NOOP("ScreenTime", "Productivity"), 0.29, 0.56,
         0.89,
         {"mail", "outlook", "spark", "calendar", "fantastical", "notion", "obsidian", "bear", "notes", "reminders",
          "things", "omnifocus", "todoist", "pages", "keynote", "numbers", "word", "excel", "powerpoint", "linear",
          "jira", "preview", "pdf", "1password"}},
        {ScreenTimeCategory::utilities, "utilities", QT_TRANSLATE_NOOP("ScreenTime", "Utilities"), 0.56, 0.56, 0.58,
         {"finder", "systempreferences", "settings", "activitymonitor", "console", "diskutility", "appstore", "raycast",
          "alfred"}},
        {ScreenTimeCategory::other, "other", QT_TRANSLATE_NOOP("ScreenTime", "Other"), 0.37, 0.36, 0.9, {}},
    }};
    return categories;
}

const CategoryInfo& info(ScreenTimeCategory category)
{
    return table()[static_cast<size_t>(category)];
}

}

namespace ScreenTimeCategories {

QList<ScreenTimeCategory> allCases()
{
    QList<ScreenTimeCategory> cases;
    for (const auto& entry : table())
        cases.append(entry.category);
    return cases;
}

ScreenTimeCategory fromBundleID(const QString& bundleID)
{
    const QString lowered = bundleID.toLower();
    for (const auto& entry : table()) {
        for (const char* keyword : entry.keywords) {
            if (lowered.contains(QLatin1String(keyword)))
                return entry.category;
        }
    }
    return ScreenTimeCategory::other;
}

QString name(ScreenTimeCategory category)
{
    return QCoreApplication::translate("ScreenTime", info(category).name);
}

QColor color(ScreenTimeCategory category)
{
    const auto& entry = info(category);
    return QColor::fromRgbF(float(entry.red), float(entry.green), float(entry.blue), 1.0f);
}

QString rawValue(ScreenTimeCategory category)
{
    return QString::fromLatin1(info(category).rawValue);
}

}
