#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Secret items keyed by service and account: the program's keychain. Statuses follow the
// keychain's numbers so the connector can show them: 0 is success, itemNotFound means no
// such item, anything else is another failure.
class SecretStore {
public:
    static constexpr int success = 0;
    static constexpr int itemNotFound = -25300;
    // No secret service can be reached (no keyring running, no session bus).
    static constexpr int notAvailable = -25291;
    // The secret service answered with an error of its own.
    static constexpr int serviceError = -25293;

    struct Listing {
        int status = success;     // itemNotFound when the service holds no items
        QStringList accounts;     // in the order the store returns them
    };

    virtual ~SecretStore() = default;

    // The item's secret, or nothing when there is no readable item.
    virtual std::optional<QByteArray> read(const QString& service, const QString& account) = 0;
    // Adds the item, or replaces the secret of an existing one; a status.
    virtual int write(const QString& service, const QString& account, const QByteArray& secret) = 0;
    virtual Listing accounts(const QString& service) = 0;
    // Deleting a missing item is not an error.
    virtual void remove(const QString& service, const QString& account) = 0;
    // Connects to the store ahead of the first call, so that call does not pay for it. Safe
    // on any thread; false when the store cannot be reached (the calls then fail as usual).
    virtual bool prepare() { return true; }

    // The desktop's secret service, shared by the whole process.
    static SecretStore& system();
};
