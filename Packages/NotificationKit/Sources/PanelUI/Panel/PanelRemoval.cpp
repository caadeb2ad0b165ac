#include "PanelUI/Panel/PanelRemoval.h"
#include "CalendarKit/EventAlertID.h"

#include "Logging/Log.h"
#include "NotificationActions/NotificationActionService.h"
#include "NotificationFeed/NotificationFeed.h"
#include "PanelUI/Components/Card/CardController.h"
#include "PanelUI/Navigation/PanelNavigation.h"
#include "PanelUI/QmlSupport/ItemMetaType.h"
#include "Concurrency/HandOff.h"

#include <QCoreApplication>

namespace {
const QLoggingCategory& panelRemovalLog() { return Log::category(QStringLiteral("Panel")); }
}

PanelRemoval::PanelRemoval(NotificationFeed& feed, PanelNavigation& navigation, NotificationActionService& actionService,
                           QObject* parent)
    : QObject(parent), m_feed(feed), m_navigation(navigation), m_actionService(&actionService)
{
}

bool PanelRemoval::isSent(const NotificationFeed& feed, const NotificationItem& item)
{
    // The program's own event alerts never stand in the system Notification Center.
    return feed.isInNotificationCenter(item) && !EventAlertID::isEventAlert(item);
}

void PanelRemoval::dismiss(const QList<NotificationItem>& items)
{
    // Asked before hiding: hiding drops a waiting alert, on which the answer depends.
    QList<NotificationItem> kept;
    for (const NotificationItem& item : items)
        if (isSent(m_feed, item))
            kept.append(item);

    setOutcome(std::nullopt);
    m_feed.hide(items);
    const auto& selected = m_navigation.selectedItemID();
    if (selected && std::any_of(items.begin(), items.end(), [&](const NotificationItem& item) { return item.id() == *selected; }))
        m_navigation.clearSelection();

    if (kept.isEmpty() || !m_actionService)
        return;
    const qsizetype sent = kept.size();
    // The service is the context: the request runs on after the panel is hidden.
    QPointer<PanelRemoval> self(this);
    handOff(m_actionService->dismiss(kept), m_actionService, [self, sent](int closed) {
        if (closed >= sent)
            return;
        qCInfo(panelRemovalLog) << "Notification Center closed" << closed << "of" << sent << "dismissed notifications";
        if (self)
            self->setOutcome(self->failureOutcome());
    });
}

void PanelRemoval::clear()
{
    if (m_feed.selectedAppBundleID()) {
        dismiss(m_feed.visibleItems());
        return;
    }
    setOutcome(std::nullopt);
    m_feed.hide(m_feed.items());
    m_navigation.clearSelection();

    // Sample cards were never in the system Notification Center: clearing it would wipe
    // real notifications the panel never showed.
    if (m_feed.usesSampleData() || !m_actionService)
        return;
    QPointer<PanelRemoval> self(this);
    handOff(m_actionService->clearAll(), m_actionService, [self](bool cleared) {
        if (cleared)
            return;
        qCInfo(panelRemovalLog) << "Clearing Notification Center did not succeed";
        if (self)
            self->setOutcome(self->failureOutcome());
    });
}

void PanelRemoval::dismissItem(const QVariant& item)
{
    if (item.canConvert<NotificationItem>())
        dismiss({ item.value<NotificationItem>() });
}

void PanelRemoval::dismissItems(const QVariantList& items)
{
    QList<NotificationItem> list;
    for (const QVariant& item : items)
        if (item.canConvert<NotificationItem>())
            list.append(item.value<NotificationItem>());
    if (!list.isEmpty())
        dismiss(list);
}

QString PanelRemoval::outcomeText() const
{
    if (!m_outcome)
        return {};
    if (*m_outcome == ActionOutcome::notificationCenterUnreachable)
        return QCoreApplication::translate("PanelRemoval",
                                           "No Notification Center is reachable on this computer, so the notifications "
                                           "were only hidden here.");
    return QCoreApplication::translate("PanelRemoval",
                                       "Some notifications could not be removed from Notification Center. "
                                       "Check that Kestovan has Accessibility access.");
}

ActionOutcome PanelRemoval::failureOutcome() const
{
    // Without a Notification Center to drive, permission is not what is missing.
    return m_actionService && !m_actionService->reachesNotificationCenter() ? ActionOutcome::notificationCenterUnreachable
                                                                           : ActionOutcome::failed;
}

void PanelRemoval::setOutcome(std::optional<ActionOutcome> outcome)
{
    if (outcome == m_outcome)
        return;
    m_outcome = outcome;
    emit outcomeChanged();
}
