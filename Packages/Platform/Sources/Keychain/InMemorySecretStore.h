#pragma once

#include "Keychain/SecretStore.h"

#include <QList>
#include <QMutex>

// A secret store kept in memory, for tests and the sample run. Failures can be scripted:
// a status for every write, or for listing.
class InMemorySecretStore final : public SecretStore {
public:
    std::optional<QByteArray> read(const QString& service, const QString& account) override;
    int write(const QString& service, const QString& account, const QByteArray& secret) override;
    Listing accounts(const QString& service) override;
    void remove(const QString& service, const QString& account) override;

    // Writes fail with `status` (and store nothing) until reset with success.
    void setWriteStatus(int status);
    // Listing fails with `status` until reset with success.
    void setListStatus(int status);
    // How many writes were attempted, failed ones included.
    int writeCount() const;

private:
    struct Item {
        QString service;
        QString account;
        QByteArray secret;
    };

    mutable QMutex m_mutex;
    QList<Item> m_items; // in the order they were added
    int m_writeStatus = success;
    int m_listStatus = success;
    int m_writeCount = 0;
};
