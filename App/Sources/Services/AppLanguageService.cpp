#include "Services/AppLanguageService.h"

#include "Bundle/Bundle.h"
#include "Defaults/UserDefaults.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTimer>
#include <QTranslator>

namespace {

QString translationFile(const QString& code)
{
    return QStringLiteral(":/i18n/kestovan_%1.qm").arg(code);
}

}

AppLanguageService::AppLanguageService(UserDefaults& defaults, std::function<QStringList()> systemLanguages, QObject* parent)
    : QObject(parent), m_defaults(defaults), m_systemLanguages(std::move(systemLanguages))
{
    if (!m_systemLanguages)
        m_systemLanguages = [] { return QLocale::system().uiLanguages(); };
    // An unknown stored value means the system's languages; it is left as it is.
    const std::optional<QString> stored = m_defaults.stringValue(appLanguageKey);
    const AppLanguage language = stored ? AppLanguages::fromRawValue(*stored).value_or(AppLanguage::system) : AppLanguage::system;
    m_launchedWith = language;
    m_selection = language;
}

AppLanguageService::~AppLanguageService()
{
    if (m_previousLocale)
        QLocale::setDefault(*m_previousLocale);
}

AppLanguageService& AppLanguageService::shared()
{
    static AppLanguageService service(UserDefaults::standard());
    return service;
}

void AppLanguageService::setSelection(AppLanguage language)
{
    if (language == m_selection)
        return;
    m_selection = language;
    m_defaults.setValue(appLanguageKey, AppLanguages::rawValue(language));
    apply(language, m_defaults);
    emit selectionChanged();
}

void AppLanguageService::setSelectionRawValue(const QString& raw)
{
    if (const std::optional<AppLanguage> language = AppLanguages::fromRawValue(raw))
        setSelection(*language);
}

void AppLanguageService::apply(AppLanguage language, UserDefaults& defaults)
{
    if (language == AppLanguage::system)
        defaults.remove(appleLanguagesKey);
    else
        defaults.setValue(appleLanguagesKey, QStringList { AppLanguages::rawValue(language), QStringLiteral("en") });
}

QStringList AppLanguageService::bundledLocalizations()
{
    QStringList codes;
    for (AppLanguage language : AppLanguages::allCases())
        if (language != AppLanguage::system && QFile::exists(translationFile(AppLanguages::rawValue(language))))
            codes.append(AppLanguages::rawValue(language));
    return codes;
}

QStringList AppLanguageService::preferenceList(AppLanguage language) const
{
    if (language != AppLanguage::system)
        return { AppLanguages::rawValue(language) };
    return m_systemLanguages();
}

std::optional<QString> AppLanguageService::localizationCode(AppLanguage language) const
{
    const QStringList preferred = preferenceList(language);
    if (preferred.isEmpty())
        return std::nullopt;
    return Bundle::choosePreferredLocalization(bundledLocalizations(), preferred, QStringLiteral("en"));
}

QString AppLanguageService::localized(const QString& key, AppLanguage language) const
{
    const std::optional<QString> code = localizationCode(language);
    if (!code)
        return key;
    QTranslator translator;
    if (!translator.load(translationFile(*code)))
        return key;
    const QString text = translator.translate(context, key.toUtf8().constData());
    return text.isEmpty() ? key : text;
}

void AppLanguageService::installTranslation()
{
    // The override is what a relaunch reads; without one the system's languages decide.
    const std::optional<QStringList> override = m_defaults.stringListValue(appleLanguagesKey);
    const QStringList preferred = override && !override->isEmpty() ? *override : m_systemLanguages();
    const std::optional<QString> code =
        Bundle::choosePreferredLocalization(bundledLocalizations(), preferred, QStringLiteral("en"));
    if (m_installed) {
        QCoreApplication::removeTranslator(m_installed);
        delete m_installed;
        m_installed = nullptr;
    }
    if (m_previousLocale) {
        QLocale::setDefault(*m_previousLocale);
        m_previousLocale.reset();
    }
    if (!code)
        return;
    auto translator = std::make_unique<QTranslator>(this);
    if (translator->load(translationFile(*code)) && QCoreApplication::installTranslator(translator.get()))
        m_installed = translator.release();
    // Dates, times and relative times follow the interface language too, unless the system's
    // own locale already speaks it (and keeps its region's formats).
    const QLocale chosen(*code);
    if (m_installed && chosen.language() != QLocale().language()) {
        m_previousLocale = QLocale();
        QLocale::setDefault(chosen);
    }
}

void AppLanguageService::relaunch(std::function<bool()> start, std::function<void()> quitLater)
{
    if (!start)
        start = [] {
            return QProcess::startDetached(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
        };
    if (!quitLater)
        quitLater = [] { QTimer::singleShot(1000, qApp, [] { QCoreApplication::quit(); }); };
    if (start())
        quitLater();
}
