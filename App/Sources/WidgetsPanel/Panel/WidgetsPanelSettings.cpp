#include "WidgetsPanel/Panel/WidgetsPanelSettings.h"

#include "Defaults/UserDefaults.h"

WidgetsPanelSettings& WidgetsPanelSettings::shared()
{
    static WidgetsPanelSettings* instance = new WidgetsPanelSettings(UserDefaults::standard());
    return *instance;
}

WidgetsPanelSettings::WidgetsPanelSettings(UserDefaults& defaults, QObject* parent)
    : QObject(parent), m_defaults(defaults)
{
    m_isEnabled = m_defaults.boolValue(isEnabledKey).value_or(true);
    m_layout = m_defaults.value(layoutKey).toString() == QLatin1String("panel") ? WidgetsPanelLayout::panel
                                                                                : WidgetsPanelLayout::floating;
    m_trackpadSwipe = m_defaults.boolValue(trackpadSwipeKey).value_or(true);
    if (m_defaults.boolValue(edgeHoverMigrationKey).value_or(false)) {
        m_edgeHover = m_defaults.boolValue(edgeHoverKey).value_or(false);
    } else {
        m_defaults.setValue(edgeHoverMigrationKey, true);
        m_defaults.setValue(edgeHoverKey, false);
        m_edgeHover = false;
    }
    m_showsEdgeHandle = m_defaults.boolValue(showsEdgeHandleKey).value_or(true);
    m_edgeHandlePosition = EdgeHandlePositions::fromRawValue(m_defaults.value(edgeHandlePositionKey).toString())
                               .value_or(EdgeHandlePosition::middle);
}

void WidgetsPanelSettings::store(bool& field, bool value, const QString& key, void (WidgetsPanelSettings::*changed)())
{
    m_defaults.setValue(key, value);
    if (field == value)
        return;
    field = value;
    emit(this->*changed)();
}

void WidgetsPanelSettings::setEnabled(bool value)
{
    store(m_isEnabled, value, isEnabledKey, &WidgetsPanelSettings::isEnabledChanged);
}

void WidgetsPanelSettings::setTrackpadSwipe(bool value)
{
    store(m_trackpadSwipe, value, trackpadSwipeKey, &WidgetsPanelSettings::trackpadSwipeChanged);
}

void WidgetsPanelSettings::setEdgeHover(bool value)
{
    store(m_edgeHover, value, edgeHoverKey, &WidgetsPanelSettings::edgeHoverChanged);
}

void WidgetsPanelSettings::setShowsEdgeHandle(bool value)
{
    store(m_showsEdgeHandle, value, showsEdgeHandleKey, &WidgetsPanelSettings::showsEdgeHandleChanged);
}

void WidgetsPanelSettings::setLayout(WidgetsPanelLayout value)
{
    m_defaults.setValue(layoutKey, value == WidgetsPanelLayout::panel ? QStringLiteral("panel") : QStringLiteral("floating"));
    if (m_layout == value)
        return;
    m_layout = value;
    emit layoutChanged();
}

void WidgetsPanelSettings::setEdgeHandlePosition(EdgeHandlePosition value)
{
    m_defaults.setValue(edgeHandlePositionKey, EdgeHandlePositions::rawValue(value));
    if (m_edgeHandlePosition == value)
        return;
    m_edgeHandlePosition = value;
    emit edgeHandlePositionChanged();
}

bool WidgetsPanelSettings::isAtDefaults() const
{
    return m_isEnabled && m_layout == WidgetsPanelLayout::floating && m_trackpadSwipe && !m_edgeHover
        && m_showsEdgeHandle && m_edgeHandlePosition == EdgeHandlePosition::middle;
}

void WidgetsPanelSettings::resetToDefaults()
{
    setEnabled(true);
    setLayout(WidgetsPanelLayout::floating);
    setTrackpadSwipe(true);
    setEdgeHover(false);
    setShowsEdgeHandle(true);
    setEdgeHandlePosition(EdgeHandlePosition::middle);
}
