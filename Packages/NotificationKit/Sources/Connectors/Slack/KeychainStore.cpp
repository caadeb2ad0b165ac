#include "Connectors/Slack/KeychainStore.h"

#include "Logging/Log.h"

std::optional<QByteArray> KeychainStore::read(const QString& account) const
{
    return m_store->read(m_service, account);
}

int KeychainStore::write(const QByteArray& data, const QString& account) const
{
    return m_store->write(m_service, account, data);
}

QStringList KeychainStore::accounts() const
{
    const SecretStore::Listing listing = m_store->accounts(m_service);
    if (listing.status == SecretStore::itemNotFound)
        return {};
    if (listing.status != SecretStore::success) {
        qCCritical(Log::category(QStringLiteral("Keychain"))).noquote()
            << QStringLiteral("listing %1 failed: %2").arg(m_service).arg(listing.status);
        return {};
    }
    return listing.accounts;
}

void KeychainStore::remove(const QString& account) const
{
    m_store->remove(m_service, account);
}
