#pragma once

#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>

#include <functional>

class AppUpdater;
class SettingsWindowController;

// The program's icon in the menu bar (the desktop's tray) with its fixed menu. Where the
// desktop has no tray (a bare X server), the program says once how else to open the panel.
class StatusItemController final : public QObject {
    Q_OBJECT
public:
    struct Callbacks {
        std::function<void()> onToggle;             // "Show Notifications"
        std::function<void()> onToggleWidgetsPanel; // "Show Widgets"
        std::function<void()> onShowSetup;          // "Permissions Setup…"
    };

    StatusItemController(Callbacks callbacks, SettingsWindowController& settings, AppUpdater& updater,
                         QObject* parent = nullptr);

    // The first symbol of "chevron.forward.2", "chevron.right.2", "chevron.right" that exists.
    static QString menuBarSymbol(const std::function<bool(const QString&)>& exists);
    static QIcon menuBarIcon();

    void setVisible(bool visible);
    bool isVisible() const { return m_visible; }
    QMenu& menu() { return m_menu; }
    QSystemTrayIcon& item() { return m_item; }

private:
    void buildMenu();

    Callbacks m_callbacks;
    SettingsWindowController& m_settings;
    AppUpdater& m_updater;
    QMenu m_menu;
    QSystemTrayIcon m_item;
    bool m_visible = false;
    bool m_saidNoTray = false;
};
