#pragma once

#include "Neighbours/SettingsWindow.h"
#include "Settings/SettingsEnvironment.h"

#include <QObject>
#include <QPointer>
#include <QRectF>

#include <memory>
#include <optional>

class LanguageRelaunchPrompt;
class QPropertyAnimation;
class QQuickView;
class SettingsContent;
class WindowMemoryRelease;

// The settings window: made on first use and kept while closed, shown at a page, with the
// side panel that goes with the page shown beside it (asked of the shell through
// onShowPanel) and the window placed in the room that panel leaves, once per companion. While it is open the program
// is a regular application. GUI thread.
class SettingsWindowHost final : public QObject, public SettingsWindowController {
    Q_OBJECT

public:
    static constexpr const char* activationName = "settings";
    static constexpr int moveMilliseconds = 200;

    explicit SettingsWindowHost(SettingsEnvironment environment, QObject* parent = nullptr);
    ~SettingsWindowHost() override;

    void show(std::optional<SettingsPage> page) override;
    SettingsPage page() const override;
    void setPage(SettingsPage page) override;

    // The window, once made.
    QQuickView* window() const { return m_window.get(); }
    SettingsContent* content() const { return m_content.get(); }
    // What the window gives back while closed, once made.
    WindowMemoryRelease* memoryRelease() const { return m_memory; }
    LanguageRelaunchPrompt& relaunchPrompt() const { return *m_relaunchPrompt; }
    // Where the window is heading (its frame once a move ends), in Qt's screen space.
    QRectF targetFrame() const;

private:
    void createWindow();
    void pageDidChange();
    void placeBeside(SettingsCompanionPanel companion);
    // Places the window for `companion` (`first`: its first placing); a move that may wait
    // waits while the pointer lies over the window.
    void place(SettingsCompanionPanel companion, bool first, bool mayWait);
    void pointerLeft();
    bool pointerIsOver() const;
    void windowClosed();
    // The visible frame of the window's screen, and the primary frame, in Qt's space.
    std::optional<QRectF> visibleFrame() const;
    QRectF primaryFrame() const;

    SettingsEnvironment m_environment;
    std::unique_ptr<LanguageRelaunchPrompt> m_relaunchPrompt;
    std::unique_ptr<SettingsContent> m_content;
    std::unique_ptr<QQuickView> m_window;
    WindowMemoryRelease* m_memory = nullptr; // owned by m_window
    QPointer<QPropertyAnimation> m_move;
    std::optional<int> m_targetX;
    std::optional<SettingsCompanionPanel> m_placedFor;
    bool m_isObservingPage = false;
    // A move beside the companion put off until the pointer leaves the window.
    bool m_movesOnceLeft = false;
};
