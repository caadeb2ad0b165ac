#pragma once

#include "NotificationModels/NotificationItem.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>

class CardController;

// One card state per listed notification, kept for as long as the notification is listed,
// whether or not the list has made its card: a card the list lets go and makes again finds
// its outcome, running request and calendar notes where it left them, and a request that
// ends with no card still reports. A controller is made when a card first asks for it and
// let go once the last card that held it is gone, if it holds nothing a new one would not
// (a group of a hundred cards scrolled through leaves no hundred controllers behind), and
// otherwise once its notification has left the list and its last card is gone.
class CardControllers : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The listed notifications: each kept controller follows its notification's newest
    // value; those no longer listed are let go.
    void setItems(const QList<NotificationItem>& items);
    // The controller of a listed notification, held by `view` (the card) until it is
    // destroyed. For a notification not listed, a controller of the view's own.
    CardController* controllerFor(const QString& itemID, QObject* view);
    // The controller kept for a notification, if any (tests).
    CardController* kept(const QString& itemID) const { return m_kept.value(itemID); }
    qsizetype count() const { return m_kept.size(); }

signals:
    // A notification's action or open request ended with it handled; `item` is the
    // notification (NotificationItem).
    void actionCompleted(const QVariant& item);
    // An open left for the app: the panel should close.
    void closePanelRequested();
    // An own event alert is to be shown in the calendar.
    void eventAlertOpenRequested(const QVariant& item);

private:
    void retire(CardController* controller);
    void deleteWhenUnheld(CardController* controller);

    QHash<QString, NotificationItem> m_listed;
    QHash<QString, CardController*> m_kept;
    // The cards each controller was handed to, kept or retired.
    QHash<CardController*, QList<QPointer<QObject>>> m_holders;
};
