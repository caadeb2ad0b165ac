#include "WidgetsPanel/Store/WidgetLayout.h"

#include "Defaults/UserDefaults.h"
#include "Logging/Log.h"

#include <algorithm>

QList<WidgetKind> WidgetLayout::defaultWidgets()
{
    return { WidgetKind::weather, WidgetKind::batteries,  WidgetKind::music,    WidgetKind::dayProgress,
             WidgetKind::calendar, WidgetKind::screenTime, WidgetKind::pomodoro, WidgetKind::system };
}

QList<WidgetKind> WidgetLayout::decode(const QVariant& stored)
{
    // Absent, or a value of another type than a list of texts (a list without a single text
    // is one): the defaults.
    if (stored.typeId() != QMetaType::QVariantList && stored.typeId() != QMetaType::QStringList)
        return defaultWidgets();
    const QVariantList entries = stored.toList();
    const auto isText = [](const QVariant& entry) { return entry.typeId() == QMetaType::QString; };
    if (!entries.isEmpty() && std::none_of(entries.begin(), entries.end(), isText))
        return defaultWidgets();
    // One bad entry costs only itself: the valid ones keep their order. What was left out is
    // told once with its count, however long the stored list is.
    QList<WidgetKind> loaded;
    qsizetype unknown = 0;
    qsizetype repeated = 0;
    for (const QVariant& entry : entries) {
        const auto kind = isText(entry) ? WidgetKinds::fromRawValue(entry.toString()) : std::nullopt;
        if (!kind)
            ++unknown;
        else if (loaded.contains(*kind))
            ++repeated;
        else
            loaded.append(*kind);
    }
    if (unknown > 0)
        qCInfo(Log::category(QStringLiteral("WidgetsPanel"))) << "the stored widget layout has" << unknown
                                                              << "entries that name no widget; left out";
    if (repeated > 0)
        qCInfo(Log::category(QStringLiteral("WidgetsPanel"))) << "the stored widget layout repeats widgets" << repeated
                                                              << "times; repeats left out";
    return loaded;
}

WidgetLayout::WidgetLayout(UserDefaults& defaults, QObject* parent)
    : QObject(parent), m_defaults(defaults), m_widgets(decode(defaults.value(key)))
{
    // The cleaned list is not written back: the stored value stays as it is until a change.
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
