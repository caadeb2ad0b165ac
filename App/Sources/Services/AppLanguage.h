#pragma once

#include <QList>
#include <QString>

#include <optional>

// The interface languages the user can choose, in the picker's order.
enum class AppLanguage {
    system,
    english,
    french,
    german,
    spanish,
    chineseSimplified,
    portugueseBrazil,
    italian,
    japanese,
    dutch,
    korean,
    polish,
};

namespace AppLanguages {

const QList<AppLanguage>& allCases();
// "system", "en", "fr", ...: also the localisation code of every choice but the system's.
QString rawValue(AppLanguage language);
std::optional<AppLanguage> fromRawValue(const QString& raw);
// The language's own name ("Français"); "System" in the current interface language.
QString pickerLabel(AppLanguage language);

}
