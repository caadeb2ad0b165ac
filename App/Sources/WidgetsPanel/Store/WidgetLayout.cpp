#include "WidgetsPanel/Store/WidgetLayout.h"

#include "Defaults/UserDefaults.h"

QList<WidgetKind> WidgetLayout::defaultWidgets()
{
    return { WidgetKind::weather, WidgetKind::batteries,  WidgetKind::music,    WidgetKind::dayProgress,
             WidgetKind::calendar, WidgetKind::screenTime, WidgetKind::pomodoro, WidgetKind::system };
}

WidgetLayout::WidgetLayout(UserDefaults& defaults, QObject* parent) : QObject(parent), m_defaults(defaults)
{
    // A value of any other type than a list of texts reads as absent.
    const std::optional<QStringList> stored = m_defaults.stringListValue(key);
    QList<WidgetKind> loaded;
    if (stored) {
        for (const QString& name : *stored)
            if (const auto kind = WidgetKinds::fromRawValue(name); kind && !loaded.contains(*kind))
                loaded.append(*kind);
    } else {
        loaded = defaultWidgets();
    }
    m_widgets = loaded;
}

void WidgetLayout::setWidgets(const QList<WidgetKind>& widgets)
{
    const bool differs = widgets != m_widgets;
    m_widgets = widgets;
    QStringList names;
    for (WidgetKind kind : m_widgets)
        names.append(WidgetKinds::rawValue(kind));
    m_defaults.setValue(key, names);
    if (differs)
        emit widgetsChanged();
}

void WidgetLayout::setEditing(bool editing)
{
    if (editing == m_isEditing)
        return;
    m_isEditing = editing;
    emit isEditingChanged();
}

QList<WidgetKind> WidgetLayout::available() const
{
    QList<WidgetKind> result;
    for (WidgetKind kind : WidgetKinds::allCases())
        if (!m_widgets.contains(kind))
            result.append(kind);
    return result;
}

void WidgetLayout::add(WidgetKind kind)
{
    if (contains(kind))
        return;
    setWidgets(m_widgets + QList<WidgetKind>{ kind });
}

void WidgetLayout::remove(WidgetKind kind)
{
    QList<WidgetKind> list = m_widgets;
    list.removeAll(kind);
    setWidgets(list);
}

void WidgetLayout::move(WidgetKind kind, WidgetKind target)
{
    const qsizetype from = m_widgets.indexOf(kind);
    const qsizetype to = m_widgets.indexOf(target);
    if (from < 0 || to < 0 || from == to)
        return;
    QList<WidgetKind> list = m_widgets;
    list.removeAt(from);
    list.insert(to, kind);
    setWidgets(list);
}

void WidgetLayout::move(WidgetKind kind, int offset)
{
    if (!canMove(kind, offset))
        return;
    const qsizetype from = m_widgets.indexOf(kind);
    QList<WidgetKind> list = m_widgets;
    list.removeAt(from);
    list.insert(from + offset, kind);
    setWidgets(list);
}

bool WidgetLayout::canMove(WidgetKind kind, int offset) const
{
    const qsizetype from = m_widgets.indexOf(kind);
    return from >= 0 && from + offset >= 0 && from + offset < m_widgets.size();
}

QStringList WidgetLayout::widgetNames() const
{
    QStringList names;
    for (WidgetKind kind : m_widgets)
        names.append(WidgetKinds::rawValue(kind));
    return names;
}

QStringList WidgetLayout::availableNames() const
{
    QStringList names;
    for (WidgetKind kind : available())
        names.append(WidgetKinds::rawValue(kind));
    return names;
}

void WidgetLayout::moveBy(const QString& kind, int offset)
{
    if (const auto parsed = WidgetKinds::fromRawValue(kind))
        move(*parsed, offset);
}

bool WidgetLayout::canMoveBy(const QString& kind, int offset) const
{
    const auto parsed = WidgetKinds::fromRawValue(kind);
    return parsed && canMove(*parsed, offset);
}
