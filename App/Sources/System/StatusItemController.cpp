/*
 * Builds the tray icon and its menu once, in the constructor, and leaves the icon hidden until
 * setVisible(true). A chosen menu item leads out to the owner's callbacks, the settings window,
 * the updater or the program's quit. The settings window and the updater are held by reference, so
 * both must outlive this object.
 */
#include "System/StatusItemController.h"
#include "System/QuitShortcut.h"

#include "DesignSystem/Symbols/Symbols.h"
#include "Logging/Log.h"
#include "Neighbours/SettingsWindow.h"
#include "System/AppUpdater.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>

StatusItemController::StatusItemController(Callbacks callbacks, SettingsWindowController& settings, AppUpdater& updater,
                                           QObject* parent)
    : QObject(parent), m_callbacks(std::move(callbacks)), m_settings(settings), m_updater(updater)
{
    buildMenu();
    m_item.setIcon(menuBarIcon());
    m_item.setToolTip(QStringLiteral("Kestovan"));
    // The icon does not own the menu. m_menu is declared before m_item, so it is destroyed after
    // the icon that points at it.
    m_item.setContextMenu(&m_menu);
    // A left click opens the same menu, as a menu-bar item does.
    connect(&m_item, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // Only a plain click is handled; a context request already opens the menu set above.
        if (reason == QSystemTrayIcon::Trigger)
            m_menu.popup(QCursor::pos());
    });
}

QString StatusItemController::menuBarSymbol(const std::function<bool(const QString&)>& exists)
{
    // Order is preference: when only "chevron.right" exists, the first two tests fail and the
    // third name is returned. With none, the empty name makes menuBarIcon() return a null icon.
    for (const QString& name : { QStringLiteral("chevron.forward.2"), QStringLiteral("chevron.right.2"),
                                QStringLiteral("chevron.right") })
        if (exists(name))
            return name;
    return {};
}

QIcon StatusItemController::menuBarIcon()
{
    const QString name = menuBarSymbol(Symbols::exists);
    if (name.isEmpty())
        return {};
    // Drawn light for the usual dark tray; 14 pt at twice the pixels for sharp edges.
    QIcon icon(QPixmap::fromImage(Symbols::render(name, QColor(0xf2, 0xf2, 0xf2), QSize(44, 44))));
    icon.setIsMask(true);
    return icon;
}

void StatusItemController::buildMenu()
{
    const auto add = [this](const QString& title, std::function<void()> action, const QKeySequence& shortcut = {}) {
        QAction* item = m_menu.addAction(title);
        item->setShortcut(shortcut);
        // The check covers only the function given to add(). The lambdas below call the members of
        // m_callbacks directly, so those must be set by the time their items are chosen.
        connect(item, &QAction::triggered, this, [action = std::move(action)] {
            if (action)
                action();
        });
    };
    add(tr("Show Notifications"), [this] { m_callbacks.onToggle(); });
    add(tr("Show Widgets"), [this] { m_callbacks.onToggleWidgetsPanel(); });
    add(tr("Settings…"), [this] { m_settings.show(std::nullopt); }, QKeySequence(Qt::CTRL | Qt::Key_Comma));
    add(tr("Permissions Setup…"), [this] { m_callbacks.onShowSetup(); });
    add(tr("Send Feedback…"), [this] { m_settings.show(SettingsPage::feedback); });
    m_menu.addSeparator();
    add(tr("About Kestovan"), [this] { m_settings.show(SettingsPage::about); });
    add(tr("Check for Updates…"), [this] { m_updater.checkForUpdates(); });
    m_menu.addSeparator();
    // Control-Q quits from every window of the program too (QuitShortcut).
    add(tr("Quit Kestovan"), &ProgramQuit::request, QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void StatusItemController::setVisible(bool visible)
{
    m_visible = visible;
    if (visible && !QSystemTrayIcon::isSystemTrayAvailable() && !m_saidNoTray) {
        m_saidNoTray = true;
        qCInfo(Log::category(QStringLiteral("App")))
            << "this desktop has no tray for the status item; open the panel with Control-Alt-N or the handle at the right screen edge";
    }
    // Asked for even without a tray: Qt adds a visible icon by itself once a tray appears.
    m_item.setVisible(visible);
}
