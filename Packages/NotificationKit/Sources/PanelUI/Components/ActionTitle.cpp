#include "PanelUI/Components/ActionTitle.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace {

// The title, or the identifier for an untitled action, lower-cased over the whole of
// Unicode; spaces and punctuation are kept, so " accept" is not "accept".
QString vocabularyKey(const NotificationAction& action)
{
    return (action.title().isEmpty() ? action.identifier() : action.title());
}

QString translated(const char* english)
{
    return QCoreApplication::translate("ActionTitle", english);
}

struct Word {
    const char* key;
    const char* value;
};

constexpr std::array titles = {
    Word{"accept", QT_TRANSLATE_NOOP("ActionTitle", "Accept")}, Word{"reject", QT_TRANSLATE_NOOP("ActionTitle", "Reject")}, Word{"allow", QT_TRANSLATE_NOOP("ActionTitle", "Allow")}, Word{"deny", QT_TRANSLATE_NOOP("ActionTitle", "Deny")},
    Word{"approve", QT_TRANSLATE_NOOP("ActionTitle", "Approve")}, Word{"decline", QT_TRANSLATE_NOOP("ActionTitle", "Decline")}, Word{"open", QT_TRANSLATE_NOOP("ActionTitle", "Open")}, Word{"view", QT_TRANSLATE_NOOP("ActionTitle", "View")},
    Word{"snooze", QT_TRANSLATE_NOOP("ActionTitle", "Snooze")}, Word{"complete", QT_TRANSLATE_NOOP("ActionTitle", "Complete")}, Word{"mute", QT_TRANSLATE_NOOP("ActionTitle", "Mute")},
    Word{"mark as read", QT_TRANSLATE_NOOP("ActionTitle", "Mark as Read")}, Word{"markasread", QT_TRANSLATE_NOOP("ActionTitle", "Mark as Read")},
};

constexpr std::array symbols = {
    Word{"accept", "checkmark"}, Word{"allow", "checkmark"}, Word{"approve", "checkmark"}, Word{"complete", "checkmark"},
    Word{"reject", "xmark"}, Word{"deny", "xmark"}, Word{"decline", "xmark"},
    Word{"open", "arrow.up.right"}, Word{"view", "arrow.up.right"},
    Word{"snooze", "clock"}, Word{"mute", "bell.slash"},
    Word{"mark as read", "checkmark.message"}, Word{"markasread", "checkmark.message"},
};

template <size_t N>
const char* lookUp(const std::array<Word, N>& words, const QString& lowerKey)
{
    for (const Word& word : words) {
        if (lowerKey == QLatin1String(word.key))
            return word.value;
    }
    return nullptr;
}

}

namespace ActionTitle {

QString display(const NotificationAction& action)
{
    if (action.isLegacyActionButton())
        return QCoreApplication::translate("ActionTitle", "Show");
    if (action.identifier() == QLatin1String("open-software-update"))
        return QCoreApplication::translate("ActionTitle", "Open Software Update");
    if (action.identifier() == QLatin1String("open-login-items"))
        return QCoreApplication::translate("ActionTitle", "Open Login Items");
    if (action.identifier() == QLatin1String("manage-privacy"))
        return QCoreApplication::translate("ActionTitle", "Manage");
    const QString key = vocabularyKey(action);
    if (const char* title = lookUp(titles, key.toLower()))
        return translated(title);
    if (action.isMarkAsRead())
        return QCoreApplication::translate("ActionTitle", "Mark as Read");
    return key;
}

QString symbol(const NotificationAction& action)
{
    if (action.route().kind() == NotificationAction::Route::Kind::openURL || action.isLegacyActionButton())
        return QStringLiteral("arrow.up.right");
    if (action.isMarkAsRead())
        return QStringLiteral("checkmark.message");
    if (const char* name = lookUp(symbols, vocabularyKey(action).toLower()))
        return QLatin1String(name);
    return action.isDestructive() ? QStringLiteral("xmark") : QStringLiteral("bolt.fill");
}

}

namespace NotificationActionsRowRules {

bool centersButtons(const NotificationItem& item)
{
    const auto& actions = item.actions();
    return !actions.isEmpty() && std::all_of(actions.cbegin(), actions.cend(), [](const NotificationAction& action) {
        return action.route().kind() == NotificationAction::Route::Kind::openURL;
    });
}

bool isOnlyShowButton(const NotificationItem& item)
{
    const auto& actions = item.actions();
    return !actions.isEmpty() && std::all_of(actions.cbegin(), actions.cend(), [](const NotificationAction& action) {
        return action.isLegacyActionButton();
    });
}

bool usesDestructiveStyle(const NotificationAction& action)
{
    return action.isDestructive() && !action.isMarkAsRead();
}

}
