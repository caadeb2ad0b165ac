/*
 * Matches cards to lasting controllers by notification id. setItems() refreshes or retires the
 * kept controllers, and controllerFor() makes one on demand and records the card as a holder. When
 * a card is destroyed, its controller is let go unless another card holds it or it is listed and
 * has state to keep. Retired controllers leave the kept table at once but are deleted only when no
 * card holds them.
 */
#include "PanelUI/Components/List/CardControllers.h"

#include "PanelUI/Components/Card/CardController.h"

#include <QQmlEngine>

void CardControllers::setItems(const QList<NotificationItem>& items)
{
    m_listed.clear();
    m_listed.reserve(items.size());
    // If an id occurs twice, the last item wins.
    for (const NotificationItem& item : items)
        m_listed.insert(item.id(), item);
    for (auto it = m_kept.begin(); it != m_kept.end();) {
        const auto listed = m_listed.constFind(it.key());
        if (listed != m_listed.cend()) {
            it.value()->setItem(*listed);
            ++it;
            continue;
        }
        CardController* controller = it.value();
        it = m_kept.erase(it);
        retire(controller);
    }
}

CardController* CardControllers::controllerFor(const QString& itemID, QObject* view)
{
    const auto listed = m_listed.constFind(itemID);
    if (listed == m_listed.cend()) {
        // This controller belongs to the view, gets no item here and is not connected, so its
        // signals are not passed on.
        auto* own = new CardController(view);
        // C++ ownership keeps the QML engine from garbage-collecting an object that this code
        // still points to.
        QQmlEngine::setObjectOwnership(own, QQmlEngine::CppOwnership);
        return own;
    }
    CardController* controller = m_kept.value(itemID);
    if (!controller) {
        controller = new CardController(this);
        QQmlEngine::setObjectOwnership(controller, QQmlEngine::CppOwnership);
        controller->setItem(*listed);
        // Results are told from here, once, whether or not a card exists.
        connect(controller, &CardController::actionCompleted, this, [this, controller] {
            emit actionCompleted(QVariant::fromValue(controller->item()));
        });
        connect(controller, &CardController::closePanelRequested, this, &CardControllers::closePanelRequested);
        connect(controller, &CardController::eventAlertOpenRequested, this, [this, controller] {
            emit eventAlertOpenRequested(QVariant::fromValue(controller->item()));
        });
        m_kept.insert(itemID, controller);
    }
    if (view) {
        m_holders[controller].append(view);
        // With the controller as context, the connection ends when the controller is deleted. It
        // also survives retire(), which cuts only the connections to this object.
        connect(view, &QObject::destroyed, controller, [this, controller] {
            QList<QPointer<QObject>>& holders = m_holders[controller];
            // QPointers to the dying card are already null when destroyed() is emitted, so this
            // removes its entry.
            holders.removeIf([](const QPointer<QObject>& card) { return card.isNull(); });
            const QString id = controller->item().id();
            // Comparing pointers matters because a notification that left and came back may have a
            // newer controller under the same id.
            const bool kept = m_kept.value(id) == controller;
            if (kept && (!holders.isEmpty() || controller->holdsState()))
                return;
            // At rest with no card: a card made again starts from a new one, which is the same.
            if (kept)
                m_kept.remove(id);
            retire(controller);
        });
    }
    return controller;
}

// Can run more than once for a controller: when its notification leaves the list, then again as
// each remaining card is destroyed.
void CardControllers::retire(CardController* controller)
{
    // A notification that left the list reports nothing more; its card may still be fading
    // out, so the controller stays until that card is gone.
    disconnect(controller, nullptr, this, nullptr);
    deleteWhenUnheld(controller);
}

void CardControllers::deleteWhenUnheld(CardController* controller)
{
    auto holders = m_holders.find(controller);
    if (holders != m_holders.end()) {
        holders->removeIf([](const QPointer<QObject>& card) { return card.isNull(); });
        if (!holders->isEmpty())
            return;
        // The key is a raw pointer, so a leftover entry could be taken for that of a later
        // controller at the same address.
        m_holders.erase(holders);
    }
    controller->deleteLater();
}
