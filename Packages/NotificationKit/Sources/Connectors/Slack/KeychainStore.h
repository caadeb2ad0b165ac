#pragma once

#include "Keychain/SecretStore.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The keychain items of one service, one per account. Reads fold every failure into
// "nothing"; writes return the store's status.
class KeychainStore {
public:
    KeychainStore(QString service, SecretStore& store) : m_service(std::move(service)), m_store(&store) {}

    const QString& service() const { return m_service; }

    std::optional<QByteArray> read(const QString& account) const;
    // 0 on success, else the store's status.
    int write(const QByteArray& data, const QString& account) const;
    // Every account of the service in the store's order; empty when there are none or on
    // error (an unexpected error is logged).
    QStringList accounts() const;
    void remove(const QString& account) const;

private:
    QString m_service;
    SecretStore* m_store;
};
