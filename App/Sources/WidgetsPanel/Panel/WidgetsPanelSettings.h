#pragma once

#include "PanelUI/Preferences/NotificationDesignMode.h"

#include <QObject>

class UserDefaults;

// The widgets panel's look: all cards on one shaped backdrop, or each card floating.
enum class WidgetsPanelLayout { panel, floating };

// The six preferences of the widgets panel over the user defaults. Every assignment is
// written at once (also an unchanged value); observers hear only of changes. A stored value
// of the wrong type reads as the default. Hovering at the edge was once on by default: the
// first start with this version turns it off once ("migration.widgetsPanel.edgeHoverOffByDefault").
class WidgetsPanelSettings final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isEnabled READ isEnabled WRITE setEnabled NOTIFY isEnabledChanged)
    Q_PROPERTY(bool isFloating READ isFloating NOTIFY layoutChanged)
    Q_PROPERTY(bool trackpadSwipe READ trackpadSwipe WRITE setTrackpadSwipe NOTIFY trackpadSwipeChanged)
    Q_PROPERTY(bool edgeHover READ edgeHover WRITE setEdgeHover NOTIFY edgeHoverChanged)
    Q_PROPERTY(bool showsEdgeHandle READ showsEdgeHandle WRITE setShowsEdgeHandle NOTIFY showsEdgeHandleChanged)

public:
    static inline const QString isEnabledKey = QStringLiteral("widgetsPanel.isEnabled");
    static inline const QString layoutKey = QStringLiteral("widgetsPanel.layout");
    static inline const QString trackpadSwipeKey = QStringLiteral("widgetsPanel.trackpadSwipe");
    static inline const QString edgeHoverKey = QStringLiteral("widgetsPanel.edgeHover");
    static inline const QString showsEdgeHandleKey = QStringLiteral("widgetsPanel.showsEdgeHandle");
    static inline const QString edgeHandlePositionKey = QStringLiteral("widgetsPanel.edgeHandlePosition");
    static inline const QString edgeHoverMigrationKey = QStringLiteral("migration.widgetsPanel.edgeHoverOffByDefault");

    // The program's instance, over the standard user defaults.
    static WidgetsPanelSettings& shared();
    explicit WidgetsPanelSettings(UserDefaults& defaults, QObject* parent = nullptr);

    bool isEnabled() const { return m_isEnabled; }
    void setEnabled(bool value);
    WidgetsPanelLayout layout() const { return m_layout; }
    void setLayout(WidgetsPanelLayout value);
    bool isFloating() const { return m_layout == WidgetsPanelLayout::floating; }
    bool trackpadSwipe() const { return m_trackpadSwipe; }
    void setTrackpadSwipe(bool value);
    bool edgeHover() const { return m_edgeHover; }
    void setEdgeHover(bool value);
    bool showsEdgeHandle() const { return m_showsEdgeHandle; }
    void setShowsEdgeHandle(bool value);
    EdgeHandlePosition edgeHandlePosition() const { return m_edgeHandlePosition; }
    void setEdgeHandlePosition(EdgeHandlePosition value);

    bool isAtDefaults() const;
    void resetToDefaults();

signals:
    void isEnabledChanged();
    void layoutChanged();
    void trackpadSwipeChanged();
    void edgeHoverChanged();
    void showsEdgeHandleChanged();
    void edgeHandlePositionChanged();

private:
    void store(bool& field, bool value, const QString& key, void (WidgetsPanelSettings::*changed)());

    UserDefaults& m_defaults;
    bool m_isEnabled = true;
    WidgetsPanelLayout m_layout = WidgetsPanelLayout::floating;
    bool m_trackpadSwipe = true;
    bool m_edgeHover = false;
    bool m_showsEdgeHandle = true;
    EdgeHandlePosition m_edgeHandlePosition = EdgeHandlePosition::middle;
};
