#include "Settings/LanguageRelaunchPrompt.h"

#include "PanelUI/QmlSupport/SharedQmlEngine.h"
#include "Services/AppLanguageService.h"
#include "Settings/SettingsModule.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>

LanguageRelaunchPrompt::LanguageRelaunchPrompt(AppLanguageService& language, QObject* parent)
    : QObject(parent), m_language(language)
{
    connect(&m_language, &AppLanguageService::selectionChanged, this, &LanguageRelaunchPrompt::textsChanged);
}

LanguageRelaunchPrompt::~LanguageRelaunchPrompt() = default;

QString LanguageRelaunchPrompt::localized(const char* key) const
{
    return m_language.localized(QString::fromUtf8(key), m_language.selection());
}

QString LanguageRelaunchPrompt::title() const { return localized(QT_TRANSLATE_NOOP("Kestovan", "Relaunch Kestovan to switch languages")); }

QString LanguageRelaunchPrompt::message() const
{
    return localized(QT_TRANSLATE_NOOP("Kestovan", "Kestovan will quit and open again right away. Your notifications and settings stay as they are."));
}

QString LanguageRelaunchPrompt::laterTitle() const { return localized(QT_TRANSLATE_NOOP("Kestovan", "Later")); }
QString LanguageRelaunchPrompt::relaunchTitle() const { return localized(QT_TRANSLATE_NOOP("Kestovan", "Relaunch Now")); }

QString LanguageRelaunchPrompt::fromLabel() const
{
    const AppLanguage from = m_language.launchedWith();
    return from == AppLanguage::system ? localized(QT_TRANSLATE_NOOP("Kestovan", "System")) : AppLanguages::pickerLabel(from);
}

QString LanguageRelaunchPrompt::toLabel() const
{
    const AppLanguage to = m_language.selection();
    return to == AppLanguage::system ? localized(QT_TRANSLATE_NOOP("Kestovan", "System")) : AppLanguages::pickerLabel(to);
}

bool LanguageRelaunchPrompt::isShown() const
{
    return m_window && m_window->isVisible();
}

void LanguageRelaunchPrompt::show()
{
    dismiss();
    QWindow* over = QGuiApplication::focusWindow();
    m_isRelaunching = false;
    emit isRelaunchingChanged();

    QQmlEngine* shared = SharedQmlEngine::current();
    m_window = shared ? std::make_unique<QQuickView>(shared, nullptr) : std::make_unique<QQuickView>();
    SettingsModule::install(*m_window->engine());
    m_window->setFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    m_window->setTitle(title());
    m_window->setResizeMode(QQuickView::SizeViewToRootObject);
    m_window->setInitialProperties({ { QStringLiteral("prompt"), QVariant::fromValue(this) } });
    m_window->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Kestovan/Settings/LanguageRelaunchPromptView.qml")));
    if (QQuickItem* root = m_window->rootObject())
        m_window->resize(int(root->width()), int(root->height()));

    const QSize size = m_window->size();
    if (over && over->isVisible()) {
        const QRect frame = over->geometry();
        m_window->setPosition(frame.center().x() - size.width() / 2, frame.center().y() - size.height() / 2);
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        m_window->setPosition(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2);
    }
    m_window->show();
    m_window->raise();
    m_window->requestActivate();
}

void LanguageRelaunchPrompt::dismiss()
{
    if (!m_window)
        return;
    m_window->close();
    // Deleted later: the prompt's own button may be what asked.
    m_window.release()->deleteLater();
}

void LanguageRelaunchPrompt::later()
{
    dismiss();
}

void LanguageRelaunchPrompt::relaunchNow()
{
    if (m_isRelaunching)
        return;
    m_isRelaunching = true;
    emit isRelaunchingChanged();
    if (m_relaunch)
        m_relaunch();
    else
        m_language.relaunch();
}
