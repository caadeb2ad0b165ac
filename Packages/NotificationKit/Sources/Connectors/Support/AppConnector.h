#pragma once

#include "Connectors/Support/ConnectedAccount.h"

#include <QList>
#include <QObject>
#include <QVariantList>

#include <optional>

#include <qcoro/qcorotask.h>

// A link to an account of a chat app through the app's own web service, so its
// notifications can be answered, reacted to and marked read after they left Notification
// Center. Observable: every change of the accounts, the sign-in state or the error is
// signalled. GUI thread only.
//
// connect() and disconnect() hide QObject's static functions of the same names inside
// connector classes; code there calls QObject::connect explicitly.
class AppConnector : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString appName READ appName CONSTANT)
    Q_PROPERTY(QString appBundleID READ appBundleID CONSTANT)
    Q_PROPERTY(bool isAvailable READ isAvailable NOTIFY accountsChanged)
    Q_PROPERTY(bool isInstalled READ isInstalled CONSTANT)
    Q_PROPERTY(QVariantList accounts READ accountList NOTIFY accountsChanged)
    Q_PROPERTY(bool isConnected READ isConnected NOTIFY accountsChanged)
    Q_PROPERTY(bool isConnecting READ isConnecting NOTIFY isConnectingChanged)
    Q_PROPERTY(QString lastError READ lastErrorText NOTIFY lastErrorChanged)
    Q_PROPERTY(QString benefitSummary READ benefitSummary CONSTANT)
    Q_PROPERTY(QString addAccountTitle READ addAccountTitle NOTIFY accountsChanged)

public:
    using QObject::QObject;

    virtual QString id() const = 0;
    virtual QString appName() const = 0;
    virtual QString appBundleID() const = 0;
    virtual bool isAvailable() const = 0;
    // Every account, in the connector's order.
    virtual QList<ConnectedAccount> accounts() const = 0;
    virtual bool isConnecting() const = 0;
    virtual std::optional<QString> lastError() const = 0;
    virtual QString benefitSummary() const = 0;
    virtual QString addAccountTitle() const = 0;

    // Runs the sign-in; the outcome shows in accounts, isConnecting and lastError.
    virtual QCoro::Task<> connect() = 0;
    virtual QCoro::Task<> disconnect(QString accountID) = 0;

    // Whether the system can locate the app the connector serves.
    bool isInstalled() const;
    // The accounts that do not need reconnecting, in order.
    QList<ConnectedAccount> connectedAccounts() const;
    bool isConnected() const { return !connectedAccounts().isEmpty(); }
    Q_INVOKABLE bool isConnected(const QString& accountID) const;

    // For views: start a sign-in or a disconnect without waiting for it.
    Q_INVOKABLE void startConnect();
    Q_INVOKABLE void startDisconnect(const QString& accountID);

    // Each account as {"id", "name", "needsReconnect"}.
    QVariantList accountList() const;
    QString lastErrorText() const { return lastError().value_or(QString()); }

signals:
    void accountsChanged();
    void isConnectingChanged();
    void lastErrorChanged();
};
