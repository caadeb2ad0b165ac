#include "Settings/LanguageRelaunchPrompt.h"

#include "Panel/WindowKeyboard.h"
#include "PanelUI/QmlSupport/SharedQmlEngine.h"
#include "Services/AppLanguageService.h"
#include "Settings/SettingsModule.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <utility>

LanguageRelaunchPrompt::LanguageRelaunchPrompt(AppLanguageService& language, QObject* parent)
    : QObject(parent), m_language(language)
{
    connect(&m_language, &AppLanguageService::selectionChanged, this, &LanguageRelaunchPrompt::textsChanged);
    // Opened from the keyboard, the prompt shows where the keyboard is at once.
    WindowKeyboard::followInput();
}

LanguageRelaunchPrompt::~LanguageRelaunchPrompt()
{
    // The window's hiding as it goes gives nothing back: the prompt is going first.
    if (m_window)
        m_window->disconnect(this);
}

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
    QWindow* over = QGuiApplication::focusWindow();
    // The prompt replaced keeps the window it was shown over; a menu's popup window gives the
    // keyboard back to its own window as it closes.
    if (!m_window || over != m_window.get())
        m_keyboardBefore = over && over->type() != Qt::Popup ? over : nullptr;
    if (over == m_window.get())
        over = m_keyboardBefore;
    closeWindow();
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
    // Closed by its own close button, as by "Later", it gives the keyboard back.
    connect(m_window.get(), &QWindow::visibleChanged, this, [this, shown = QPointer<QQuickView>(m_window.get())](bool visible) {
        if (!visible && shown && shown == m_window.get())
            giveKeyboardBack();
    });
    m_window->show();
    m_window->raise();
    m_window->requestActivate();
    WindowKeyboard::ringFirstStopWhenActive(*m_window);
}

void LanguageRelaunchPrompt::dismiss()
{
    if (!m_window)
        return;
    closeWindow();
    giveKeyboardBack();
}

void LanguageRelaunchPrompt::closeWindow()
{
    if (!m_window)
        return;
    // The visibility's signal would find the window already let go.
    m_window->disconnect(this);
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

void LanguageRelaunchPrompt::giveKeyboardBack()
{
    // Without a window manager nobody else gives it back: to the window the prompt was shown
    // over (the settings), once the prompt is hidden; left alone when another window took it.
    QTimer::singleShot(0, this, [back = QPointer<QWindow>(std::exchange(m_keyboardBefore, nullptr))] {
        if (!back || !back->isVisible() || back->isActive())
            return;
        QWindow* focused = QGuiApplication::focusWindow();
        if (focused && focused != back && focused->isVisible())
            return;
        back->requestActivate();
    });
}
