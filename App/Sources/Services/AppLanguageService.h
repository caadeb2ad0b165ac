#pragma once

#include "Services/AppLanguage.h"

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QTranslator;
class UserDefaults;

// The interface language the program runs in. The choice is stored under "appLanguage" and
// put into the per-application override "AppleLanguages" ([choice, "en"], absent for the
// system's languages), which the program reads when it starts: a change shows after a
// relaunch. Strings are Qt translations with the English text as the key, one file per
// language code (":/i18n/kestovan_<code>.qm"); a language without one falls back to English.
// GUI thread.
class AppLanguageService final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString selection READ selectionRawValue WRITE setSelectionRawValue NOTIFY selectionChanged)
    Q_PROPERTY(QString launchedWith READ launchedWithRawValue CONSTANT)

public:
    static inline const QString appLanguageKey = QStringLiteral("appLanguage");
    static inline const QString appleLanguagesKey = QStringLiteral("AppleLanguages");
    // The context of the program's translated texts.
    static constexpr const char* context = "Kestovan";

    // `defaults` is the program's store; `systemLanguages` the languages the system is set
    // to, best first (by default the system locale's), which the system choice follows
    // whatever override this program has.
    explicit AppLanguageService(UserDefaults& defaults, std::function<QStringList()> systemLanguages = {},
                                QObject* parent = nullptr);
    ~AppLanguageService() override;

    static AppLanguageService& shared();

    AppLanguage launchedWith() const { return m_launchedWith; }
    AppLanguage selection() const { return m_selection; }
    // Stores and applies a changed choice; the same choice again writes nothing.
    void setSelection(AppLanguage language);

    // Writes the override for `language` into `defaults`.
    static void apply(AppLanguage language, UserDefaults& defaults);
    // The bundled localisation the choice resolves to; nothing when none fits.
    std::optional<QString> localizationCode(AppLanguage language) const;
    // `key` in the strings of `language`; the key itself when there are none.
    QString localized(const QString& key, AppLanguage language) const;
    // Installs the translation of the stored choice into the application, and its locale as
    // the default one when the system's speaks another language; called at start-up, before
    // any window exists.
    void installTranslation();

    // Starts a new instance of the program and, once it started, ends this one a second
    // later; when it cannot be started nothing happens. `start` and `quitLater` replace how
    // the new instance is started and how this one ends (tests).
    void relaunch(std::function<bool()> start = {}, std::function<void()> quitLater = {});

    // The localisation codes bundled with the program.
    static QStringList bundledLocalizations();

signals:
    void selectionChanged();

private:
    QString selectionRawValue() const { return AppLanguages::rawValue(m_selection); }
    void setSelectionRawValue(const QString& raw);
    QString launchedWithRawValue() const { return AppLanguages::rawValue(m_launchedWith); }
    QStringList preferenceList(AppLanguage language) const;

    UserDefaults& m_defaults;
    std::function<QStringList()> m_systemLanguages;
    AppLanguage m_launchedWith = AppLanguage::system;
    AppLanguage m_selection = AppLanguage::system;
    QTranslator* m_installed = nullptr;
    // The default locale before the chosen language replaced it.
    std::optional<QLocale> m_previousLocale;
};
