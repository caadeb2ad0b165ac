#pragma once

#include "NotificationModels/NotificationItem.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// What the calendar and reminder states of a card share: the card's detail model, the
// notification it shows and the moment its texts are reckoned from. The notification card
// hands it its controller's model; a host without one (the conversation view) sets
// `loadsOwnModel` and gets a model of its own, made and loaded for `item`.
class CardDetailState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ANONYMOUS
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QObject* model READ modelObject WRITE setModelObject NOTIFY changed)
    Q_PROPERTY(QVariant item READ itemValue WRITE setItemValue NOTIFY changed)
    // The reference moment of the texts (the card's minute clock).
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY changed)
    Q_PROPERTY(bool loadsOwnModel MEMBER m_loadsOwnModel NOTIFY changed)

public:
    QObject* modelObject() const { return m_model; }
    // A model of another kind counts as none.
    void setModelObject(QObject* model);
    const NotificationItem& item() const { return m_item; }
    void setItem(const NotificationItem& item);
    QVariant itemValue() const;
    void setItemValue(const QVariant& item);
    QDateTime now() const { return m_now; }
    void setNow(const QDateTime& now);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();
    // The card is done: it leaves the list.
    void finished();

protected:
    explicit CardDetailState(QObject* parent = nullptr);

    // Whether `model` is of the kind this state shows; its `changed` is forwarded.
    virtual QMetaObject::Connection watch(QObject* model) = 0;
    virtual bool showsKindOf(const NotificationItem& item) const = 0;
    // A new model owned by this state; null without a maker.
    virtual QObject* makeModel() = 0;
    // Starts the current model loading `item`.
    virtual void loadModel(const NotificationItem& item) = 0;

private:
    void loadOwnModel();

    QPointer<QObject> m_model;
    QMetaObject::Connection m_modelConnection;
    NotificationItem m_item;
    QDateTime m_now;
    bool m_loadsOwnModel = false;
    bool m_isComplete = false;
};
