/*
 * Removes notifications in two steps: the feed hides them and their selection goes at once, then
 * the action service is asked to remove them from the system Notification Center and answers
 * later. A chosen set goes through dismiss(); clear() covers either the selected app or the whole
 * feed. Both reset the stored outcome before they ask, and an answer stores a new one only when
 * something fell short. The text shown to the user is derived from that outcome together with the
 * kind of request that caused it.
 */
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

    // The last removal's message goes before the new request starts, so it cannot be taken for the
    // result of this one.
    setOutcome(std::nullopt);
    m_feed.hide(items);
    const auto& selected = m_navigation.selectedItemID();
    // Only a selection among the removed items is cleared; a conversation about another item stays
    // open.
    if (selected && std::any_of(items.begin(), items.end(), [&](const NotificationItem& item) { return item.id() == *selected; }))
        m_navigation.clearSelection();

    send(kept);
}

void PanelRemoval::send(const QList<NotificationItem>& kept)
{
    // A list of nothing but event alerts leaves nothing to ask for. The service is held through a
    // QPointer, which turns null when the service is destroyed.
    if (kept.isEmpty() || !m_actionService)
        return;
    const qsizetype sent = kept.size();
    // The service is the context: the request runs on after the panel is hidden.
    QPointer<PanelRemoval> self(this);
    using RemovalResult = NotificationActionService::RemovalResult;
    // The callback may run after this object is gone, so it captures a guarded pointer and the
    // count by value. The shortfall is logged in either case, but the outcome is stored only while
    // the object exists.
    handOff(m_actionService->dismiss(kept), m_actionService, [self, sent](const RemovalResult& result) {
        // The outcome alone does not settle it: a request for 3 that succeeded but closed 2 still
        // counts as a shortfall.
        if (result.outcome == ActionOutcome::succeeded && result.closed >= sent)
            return;
        qCInfo(panelRemovalLog).noquote() << "Notification Center closed" << result.closed << "of" << sent
                                          << "dismissed notifications:" << actionOutcomeName(result.outcome);
        // A shortfall reported as succeeded is stored as failed; another outcome is kept as it is,
        // since it names the cause that outcomeText() explains.
        if (self)
            self->setOutcome(result.outcome == ActionOutcome::succeeded ? ActionOutcome::failed : result.outcome, Request::dismiss);
    });
}

void PanelRemoval::clear()
{
    // With an app selected only that app is cleared, and the return at the end of this branch
    // keeps the clear-all below from reaching other apps' notifications.
    if (const auto app = m_feed.selectedAppBundleID()) {
        dismiss(m_feed.visibleItems());
        // The list holds only the newest rows: the app's older ones go the same way, or the
        // next launch, reading the newest rows again, would list them.
        handOff(m_feed.hideUnlistedRowsOfApp(*app), this, [this](const QList<NotificationItem>& rows) {
            QList<NotificationItem> kept;
            for (const NotificationItem& row : rows)
                if (isSent(m_feed, row))
                    kept.append(row);
            // These rows go straight to send(), not through dismiss(): the feed has been asked to
            // hide them already, and dismiss() would reset an outcome that the first request may
            // have stored.
            send(kept);
        });
        return;
    }
    setOutcome(std::nullopt);
    m_feed.hide(m_feed.items());
    // Every item was hidden, so the selection goes without the id check that dismiss() makes.
    m_navigation.clearSelection();

    // Sample cards were never in the system Notification Center: clearing it would wipe
    // real notifications the panel never showed.
    if (m_feed.usesSampleData() || !m_actionService)
        return;
    QPointer<PanelRemoval> self(this);
    using ClearAllResult = NotificationActionService::ClearAllResult;
    // Clearing everything has no number to compare, so the outcome alone tells whether it worked.
    handOff(m_actionService->clearAll(), m_actionService, [self](const ClearAllResult& result) {
        if (result.outcome == ActionOutcome::succeeded)
            return;
        qCInfo(panelRemovalLog).noquote() << "Clearing Notification Center did not succeed:" << result.reason
                                          << QStringLiteral("(%1)").arg(actionOutcomeName(result.outcome));
        // The kind of request is stored with the outcome, because a general failure reads
        // differently for a clear-all than for a dismissal.
        if (self)
            self->setOutcome(result.outcome, Request::clearAll);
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
    // Values that hold no notification were skipped above. If none is left, nothing is dismissed
    // and an earlier outcome stays in place.
    if (!list.isEmpty())
        dismiss(list);
}

QString PanelRemoval::outcomeText() const
{
    if (!m_outcome)
        return {};
    // The two causes with a text of their own are answered here whatever the request was; the
    // others leave the switch and are worded by the request.
    switch (*m_outcome) {
    case ActionOutcome::notificationCenterUnreachable:
        return QCoreApplication::translate("PanelRemoval",
                                           "No Notification Center is reachable on this computer, so the notifications "
                                           "were only hidden here.");
    case ActionOutcome::needsAccessibilityPermission:
        return QCoreApplication::translate("PanelRemoval",
                                           "Kestovan needs Accessibility access to remove notifications from Notification "
                                           "Center, so they were only hidden here.");
    case ActionOutcome::succeeded:
    case ActionOutcome::openedApp:
    case ActionOutcome::failed:
        break;
    }
    if (m_failedRequest == Request::clearAll)
        return QCoreApplication::translate("PanelRemoval",
                                           "Notification Center's Clear All button could not be found or pressed, so the "
                                           "notifications were only hidden here.");
    return QCoreApplication::translate("PanelRemoval",
                                       "Notification Center did not show some of these notifications to close, so they "
                                       "were only hidden here.");
}

void PanelRemoval::setOutcome(std::optional<ActionOutcome> outcome, Request request)
{
    // Both values are compared because both shape the text: a failed dismissal followed by a
    // failed clear-all has the same outcome but needs a new message, so it must still signal.
    if (outcome == m_outcome && request == m_failedRequest)
        return;
    m_outcome = outcome;
    m_failedRequest = request;
    emit outcomeChanged();
}
