#pragma once

#include "DesktopToggles/DesktopToggles.h"

class ToolRunner;
class UserDefaults;

// The quick toggles on a freedesktop session:
// - dark mode: the stand-in global "AppleInterfaceStyle" (DesktopTogglesStyle);
// - colour adaptation: no common facility, never usable;
// - keep awake: a logind "idle:sleep" inhibitor on the system bus plus the screen saver's
//   Inhibit on the session bus, both held until the activity ends;
// - hidden files: the GTK file chooser's "show-hidden" key through `gsettings` (an argument
//   list, never a shell); desktop icons: no common facility;
// - screen saver: org.freedesktop.ScreenSaver SetActive; lock: logind's Session.Lock of this
//   session, the screen saver's Lock as the other way;
// - Trash: the home's freedesktop Trash (DesktopTogglesTrash).
class LinuxDesktopToggles final : public DesktopToggles {
    Q_OBJECT
public:
    // Addresses of the buses to use; empty for the machine's system and session buses.
    struct Buses {
        QString system;
        QString session;
    };

    LinuxDesktopToggles(UserDefaults& defaults, ToolRunner& tools, QString trashPath, Buses buses = {},
                        QObject* parent = nullptr);
    ~LinuxDesktopToggles() override;

    bool isDarkMode() const override;
    Outcome flipDarkMode() override;
    bool isColorAdaptationUsable() override { return false; }
    bool isColorAdaptationEnabled() override { return false; }
    bool toggleColorAdaptation() override { return false; }
    std::unique_ptr<KeepAwakeActivity> beginKeepAwake(const QString& reason) override;
    QVariant fileManagerPreference(const QString& key) override;
    // Only hidden files, the GTK file chooser's; desktops keep their icons each their own way.
    bool offersFileManagerPreference(const QString& key) const override { return key == showAllFilesKey; }
    Outcome setFileManagerPreference(const QString& key, bool value) override;
    Outcome startScreenSaver() override;
    int lockSession() override;
    Outcome lockWithScreenSaver() override;
    Outcome emptyTrash() override;

private:
    struct Connections;
    UserDefaults& m_defaults;
    ToolRunner& m_tools;
    QString m_trashPath;
    std::unique_ptr<Connections> m_connections;
};
