#pragma once

#include "Keychain/SecretStore.h"

// The desktop's secret service (GNOME Keyring, KWallet) over libsecret. Items carry two
// attributes, "service" and "account"; the secret is kept as bytes. Calls block while the
// service answers, which is a local D-Bus round trip; the first call of a process also
// connects and opens an encrypted session (tens of milliseconds), which prepare() does
// ahead of time, on whatever thread calls it.
class SecretServiceStore final : public SecretStore {
public:
    bool prepare() override;
    std::optional<QByteArray> read(const QString& service, const QString& account) override;
    int write(const QString& service, const QString& account, const QByteArray& secret) override;
    Listing accounts(const QString& service) override;
    void remove(const QString& service, const QString& account) override;
};
