#pragma once

#include "NotificationModels/NotificationItem.h"
#include "PanelUI/Components/Card/CardDetailState.h"
#include "PanelUI/Calendar/CalendarCardModel.h"

#include <QDateTime>
#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// What the calendar views of a card show, from the card's CalendarCardModel: the event
// block's texts, the answer buttons or the confirmation, and whether Join stands in for
// the row.
class CalendarCardState : public CardDetailState {
    Q_OBJECT
    QML_ELEMENT
    // The event block: {calendarName, calendarColor, hasCalendarColor, timeSpan,
    // organizer, responseTitle, responseSymbol, responseTone, location, notes}, texts ""
    // when absent.
    Q_PROPERTY(bool hasDetails READ hasDetails NOTIFY changed)
    Q_PROPERTY(QVariantMap details READ details NOTIFY changed)
    // The row: own answer buttons, else the notification's actions, else nothing.
    Q_PROPERTY(bool usesSmartActions READ usesSmartActions NOTIFY changed)
    Q_PROPERTY(bool hasNotificationActions READ hasNotificationActions NOTIFY changed)
    // "idle", "working", "failed" or "responded".
    Q_PROPERTY(QString phase READ phase NOTIFY changed)
    // In `failed`: what the row says, with the reason when it is known.
    Q_PROPERTY(QString failureText READ failureText NOTIFY changed)
    // In `responded`: {title, symbol, tone ("positive", "secondary", "warning")}.
    Q_PROPERTY(QVariantMap confirmation READ confirmation NOTIFY changed)
    // The answers offered, in order: [{status, title, symbol, destructive}].
    Q_PROPERTY(QVariantList answers READ answers NOTIFY changed)
    Q_PROPERTY(bool showsJoin READ showsJoin NOTIFY changed)
    Q_PROPERTY(QString joinTitle READ joinTitle NOTIFY changed)
    Q_PROPERTY(QString joinServiceName READ joinServiceName NOTIFY changed)
    Q_PROPERTY(QUrl joinURL READ joinURL NOTIFY changed)
    // Why the last Join opened nothing ("" after one that opened the link, and for another
    // notification).
    Q_PROPERTY(QString joinProblem READ joinProblem NOTIFY changed)

public:
    explicit CalendarCardState(QObject* parent = nullptr);

    CalendarCardModel* model() const { return static_cast<CalendarCardModel*>(modelObject()); }

    bool hasDetails() const;
    QVariantMap details() const;
    bool usesSmartActions() const;
    bool hasNotificationActions() const { return !item().actions().isEmpty(); }
    QString phase() const;
    QString failureText() const;
    QVariantMap confirmation() const;
    QVariantList answers() const;
    bool showsJoin() const;
    QString joinTitle() const;
    QString joinServiceName() const;
    QUrl joinURL() const;
    QString joinProblem() const;

    // Opens the meeting link with whatever takes it; says so in `joinProblem` when nothing did.
    Q_INVOKABLE void join();

    // Answers the invitation ("accepted", "declined", "tentative"); `finished` follows once
    // the answer was recorded and shown for a moment.
    Q_INVOKABLE void respond(const QString& status);

private:
    void setJoinProblem(const QString& problem);

    QString m_joinProblem;
    QString m_joinProblemItemID; // the notification whose link it is about

    QMetaObject::Connection watch(QObject* model) override;
    bool showsKindOf(const NotificationItem& item) const override;
    QObject* makeModel() override;
    void loadModel(const NotificationItem& item) override;
};
