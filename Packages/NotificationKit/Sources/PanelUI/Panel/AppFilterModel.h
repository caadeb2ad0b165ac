#pragma once

#include "NotificationFeed/AppSummary.h"
#include "NotificationFeed/NotificationFeed.h"
#include "PanelUI/Components/List/KeyedListModel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>


// What the filter bar and the "More" menu draw: the chips and the overflow rows of the
// feed's apps, split by AppFilterSplit. Choosing an app writes the feed's selection; the
// feed narrows its list and drops a selection whose app is gone.
//
// Each app is a map: bundleID, name, count, countText (locale digits), isReplyable,
// isSelected, help (chip tooltip), rowHelp (popover row tooltip). The chips are also rows
// keyed by bundle id (`visibleAppRows`), so a chip that stays keeps its item (and the
// keyboard) when counts or the selection change.
class AppFilterModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NotificationFeed* feed READ feed WRITE setFeed NOTIFY feedChanged)
    Q_PROPERTY(int visibleLimit READ visibleLimit WRITE setVisibleLimit NOTIFY changed)
    Q_PROPERTY(QString selection READ selectionText NOTIFY changed)
    Q_PROPERTY(bool isAllSelected READ isAllSelected NOTIFY changed)
    Q_PROPERTY(bool hasApps READ hasApps NOTIFY changed)
    Q_PROPERTY(QVariantList visibleApps READ visibleAppValues NOTIFY changed)
    Q_PROPERTY(KeyedListModel* visibleAppRows READ visibleAppRows CONSTANT)
    Q_PROPERTY(QVariantList overflowApps READ overflowAppValues NOTIFY changed)
    Q_PROPERTY(int overflowCount READ overflowCount NOTIFY changed)
    Q_PROPERTY(QString overflowCountText READ overflowCountText NOTIFY changed)

public:
    using QObject::QObject;

    NotificationFeed* feed() const { return m_feed; }
    void setFeed(NotificationFeed* feed);
    // Without a feed (gallery scenes): the apps and selection are set directly.
    void setApps(const QList<AppSummary>& apps);
    void setSelection(const std::optional<QString>& bundleID);

    int visibleLimit() const { return m_visibleLimit; }
    void setVisibleLimit(int limit);

    const QList<AppSummary>& apps() const { return m_apps; }
    const std::optional<QString>& selection() const { return m_selection; }
    bool isAllSelected() const { return !m_selection.has_value(); }
    bool hasApps() const { return !m_apps.isEmpty(); }
    QList<AppSummary> visibleApps() const;
    QList<AppSummary> overflowApps() const;
    KeyedListModel* visibleAppRows() { return &m_visibleRows; }
    int overflowCount() const { return int(overflowApps().size()); }

    // An empty id chooses all apps. Choosing the selected app again keeps it selected.
    Q_INVOKABLE void select(const QString& bundleID);

signals:
    void feedChanged();
    void changed();

private:
    QString selectionText() const { return m_selection.value_or(QString()); }
    QVariantList visibleAppValues() const;
    QVariantList overflowAppValues() const;
    QString overflowCountText() const;
    QVariantList values(const QList<AppSummary>& apps) const;
    void readFeed();
    // Updates the chips' rows, then tells of the change.
    void publish();

    QPointer<NotificationFeed> m_feed;
    QList<AppSummary> m_apps;
    std::optional<QString> m_selection;
    int m_visibleLimit = 5;
    KeyedListModel m_visibleRows;
};
