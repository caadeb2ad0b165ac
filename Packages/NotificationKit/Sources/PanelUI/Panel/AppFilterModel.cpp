/*
 * Mirrors a feed's apps and selection into values that QML can draw. With a feed, a new selection
 * is written to the feed and returns through its signal; without one, it is stored here directly.
 * Either way the change ends in publish, which rebuilds the chip rows and then announces it. The
 * chip and overflow lists are not stored but computed from the apps, the limit and the selection
 * when read.
 */
#include "PanelUI/Panel/AppFilterModel.h"

#include "NotificationFeed/NotificationFeed.h"
#include "PanelUI/Panel/AppFilterSplit.h"

#include <QLocale>
#include <QVariantMap>

void AppFilterModel::setFeed(NotificationFeed* feed)
{
    if (feed == m_feed)
        return;
    // Without this, signals of the previous feed would go on triggering readFeed. The QPointer is
    // already null if that feed has been destroyed.
    if (m_feed)
        m_feed->disconnect(this);
    m_feed = feed;
    if (m_feed) {
        connect(m_feed, &NotificationFeed::appsChanged, this, &AppFilterModel::readFeed);
        connect(m_feed, &NotificationFeed::selectedAppBundleIDChanged, this, &AppFilterModel::readFeed);
    }
    readFeed();
    emit feedChanged();
}

void AppFilterModel::readFeed()
{
    // Clearing the feed keeps the last apps and selection, and `changed` is not emitted.
    if (!m_feed)
        return;
    m_apps = m_feed->apps();
    m_selection = m_feed->selectedAppBundleID();
    publish();
}

void AppFilterModel::setApps(const QList<AppSummary>& apps)
{
    m_apps = apps;
    publish();
}

void AppFilterModel::setSelection(const std::optional<QString>& bundleID)
{
    if (m_feed) {
        m_feed->setSelectedAppBundleID(bundleID); // comes back through selectedAppBundleIDChanged
        return;
    }
    m_selection = bundleID;
    publish();
}

void AppFilterModel::select(const QString& bundleID)
{
    setSelection(bundleID.isEmpty() ? std::nullopt : std::optional<QString>(bundleID));
}

void AppFilterModel::setVisibleLimit(int limit)
{
    if (limit == m_visibleLimit)
        return;
    // The limit is stored as given and clamped only when the split is computed: 20 reads back as
    // 20 but yields at most 8 chips.
    m_visibleLimit = limit;
    publish();
}

void AppFilterModel::publish()
{
    QList<KeyedListModel::Entry> rows;
    for (const QVariant& app : visibleAppValues())
        rows.append({ app.toMap().value(QStringLiteral("bundleID")).toString(), app });
    m_visibleRows.setEntries(rows);
    emit changed();
}

QList<AppSummary> AppFilterModel::visibleApps() const
{
    return AppFilterSplit::visibleApps(m_apps, m_visibleLimit, m_selection);
}

QList<AppSummary> AppFilterModel::overflowApps() const
{
    return AppFilterSplit::overflowApps(m_apps, m_visibleLimit, m_selection);
}

QVariantList AppFilterModel::visibleAppValues() const { return values(visibleApps()); }
QVariantList AppFilterModel::overflowAppValues() const { return values(overflowApps()); }

QString AppFilterModel::overflowCountText() const
{
    return QLocale().toString(overflowCount());
}

QVariantList AppFilterModel::values(const QList<AppSummary>& apps) const
{
    QVariantList list;
    for (const AppSummary& app : apps) {
        // An empty optional equals no bundle id, so isSelected is false for all apps while no
        // single app is chosen.
        list.append(QVariantMap {
            { QStringLiteral("bundleID"), app.bundleID },
            { QStringLiteral("name"), app.name },
            { QStringLiteral("count"), app.count },
            { QStringLiteral("countText"), QLocale().toString(app.count) },
            { QStringLiteral("isReplyable"), app.isReplyable },
            { QStringLiteral("isSelected"), m_selection == app.bundleID },
            { QStringLiteral("help"), AppFilterSplit::chipHelp(app) },
            { QStringLiteral("rowHelp"), AppFilterSplit::rowHelp(app) },
        });
    }
    return list;
}
