#include "Services/AppLanguage.h"

#include <QCoreApplication>

#include <array>
#include <utility>

namespace AppLanguages {

namespace {

struct Choice {
    AppLanguage language;
    const char16_t* raw;
    const char16_t* label;
};

// Every label but the system's is the language's own name and is never translated.
constexpr std::array<Choice, 12> choices = { {
    { AppLanguage::system, u"system", u"System" },
    { AppLanguage::english, u"en", u"English" },
    { AppLanguage::french, u"fr", u"Français" },
    { AppLanguage::german, u"de", u"Deutsch" },
    { AppLanguage::spanish, u"es", u"Español" },
    { AppLanguage::chineseSimplified, u"zh-Hans", u"简体中文" },
    { AppLanguage::portugueseBrazil, u"pt-BR", u"Português (Brasil)" },
    { AppLanguage::italian, u"it", u"Italiano" },
    { AppLanguage::japanese, u"ja", u"日本語" },
    { AppLanguage::dutch, u"nl", u"Nederlands" },
    { AppLanguage::korean, u"ko", u"한국어" },
    { AppLanguage::polish, u"pl", u"Polski" },
} };

const Choice& choice(AppLanguage language)
{
    return choices[std::size_t(language)];
}

}

const QList<AppLanguage>& allCases()
{
    static const QList<AppLanguage> cases = [] {
        QList<AppLanguage> list;
        for (const Choice& c : choices)
            list.append(c.language);
        return list;
    }();
    return cases;
}

QString rawValue(AppLanguage language)
{
    return QString::fromUtf16(choice(language).raw);
}

std::optional<AppLanguage> fromRawValue(const QString& raw)
{
    for (const Choice& c : choices)
        if (raw == QString::fromUtf16(c.raw))
            return c.language;
    return std::nullopt;
}

QString pickerLabel(AppLanguage language)
{
    if (language == AppLanguage::system)
        return QCoreApplication::translate("Kestovan", "System");
    return QString::fromUtf16(choice(language).label);
}

}
