#pragma once

#include "PanelUI/Panel/PanelRootModel.h"

#include <QObject>
#include <QQuickView>

#include <memory>

class NotificationActionService;
class NotificationFeed;
class PanelPreferences;

// The notification panel's window: frameless, above other windows, at the right edge of the
// screen, showing the root view of the stored design mode and switching when it changes.
class PanelWindow final : public QObject {
    Q_OBJECT
public:
    PanelWindow(NotificationFeed& feed, NotificationActionService& actionService, PanelPreferences& preferences,
                QObject* parent = nullptr);
    ~PanelWindow() override;

    void show();
    // The QML errors of the last load; empty when the view is up.
    QString errors() const;

private:
    void loadDesignMode();
    void placeAtRightEdge();

    NotificationFeed& m_feed;
    NotificationActionService& m_actionService;
    PanelPreferences& m_preferences;
    std::unique_ptr<PanelRootModel> m_root;
    QQuickView m_view;
};
