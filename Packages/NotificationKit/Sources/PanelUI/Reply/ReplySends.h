#pragma once

#include "NotificationActions/NotificationActionService.h"

#include <QFuture>
#include <QHash>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

// Replies in flight and the outcome of each notification's last reply, kept by the panel
// while composers come and go. A composer is made for each card shown; a send it started is
// not cancelled when the user moves to another card: its result lands here, and the composer
// of that card shows it when the user comes back.
class ReplySends : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    bool isSending(const QString& itemID) const;
    std::optional<ActionOutcome> outcome(const QString& itemID) const;
    // Starts keeping `reply` for the item; false (and nothing kept) while one is in flight.
    bool start(const QString& itemID, const QString& text, const QFuture<NotificationActionService::ReplyResult>& reply);
    bool start(const QString& itemID, const QString& text, const QFuture<ActionOutcome>& voiceReply);
    // Drops the finished outcome of the item (a reply in flight stays).
    void forgetOutcome(const QString& itemID);

signals:
    void changed(const QString& itemID);
    // A reply ended; `text` is what was sent (trimmed; a voice message's caption).
    void finished(const QString& itemID, const QString& text, bool succeeded, bool leavesNotification);

private:
    struct State {
        bool sending = false;
        std::optional<ActionOutcome> outcome;
    };
    QHash<QString, State> m_states;
};
