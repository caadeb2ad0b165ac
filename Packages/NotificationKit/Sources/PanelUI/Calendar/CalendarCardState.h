#pragma once

#include "NotificationModels/NotificationItem.h"
#include "PanelUI/Calendar/CalendarCardModel.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// What the calendar views of a card show, from the card's CalendarCardModel: the event
// block's texts, the answer buttons or the confirmation, and whether Join stands in for
// the row. The notification card hands it its controller's model; a host without one (the
// conversation view) sets `loadsOwnModel` and gets a model of its own, loaded for `item`.
class CalendarCardState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QObject* model READ modelObject WRITE setModelObject NOTIFY changed)
    Q_PROPERTY(QVariant item READ itemValue WRITE setItemValue NOTIFY changed)
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY changed)
    Q_PROPERTY(bool loadsOwnModel MEMBER m_loadsOwnModel NOTIFY changed)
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
    // In `responded`: {title, symbol, tone ("positive", "secondary", "warning")}.
    Q_PROPERTY(QVariantMap confirmation READ confirmation NOTIFY changed)
    // The answers offered, in order: [{status, title, symbol, destructive}].
    Q_PROPERTY(QVariantList answers READ answers NOTIFY changed)
    Q_PROPERTY(bool showsJoin READ showsJoin NOTIFY changed)
    Q_PROPERTY(QString joinTitle READ joinTitle NOTIFY changed)
    Q_PROPERTY(QString joinServiceName READ joinServiceName NOTIFY changed)
    Q_PROPERTY(QUrl joinURL READ joinURL NOTIFY changed)

public:
    explicit CalendarCardState(QObject* parent = nullptr);

    CalendarCardModel* model() const { return m_model; }
    void setModel(CalendarCardModel* model);
    QObject* modelObject() const;
    void setModelObject(QObject* model);
    const NotificationItem& item() const { return m_item; }
    void setItem(const NotificationItem& item);
    QVariant itemValue() const;
    void setItemValue(const QVariant& item);
    QDateTime now() const { return m_now; }
    void setNow(const QDateTime& now);

    bool hasDetails() const;
    QVariantMap details() const;
    bool usesSmartActions() const;
    bool hasNotificationActions() const { return !m_item.actions().isEmpty(); }
    QString phase() const;
    QVariantMap confirmation() const;
    QVariantList answers() const;
    bool showsJoin() const;
    QString joinTitle() const;
    QString joinServiceName() const;
    QUrl joinURL() const;

    // Answers the invitation ("accepted", "declined", "tentative"); `finished` follows once
    // the answer was recorded and shown for a moment.
    Q_INVOKABLE void respond(const QString& status);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();
    // The card is done: it leaves the list.
    void finished();

private:
    void loadOwnModel();

    QPointer<CalendarCardModel> m_model;
    QMetaObject::Connection m_modelConnection;
    NotificationItem m_item;
    QDateTime m_now;
    bool m_loadsOwnModel = false;
    bool m_isComplete = false;
};
