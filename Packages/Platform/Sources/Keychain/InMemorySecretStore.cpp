/*
 * Keeps secrets in a list that is searched from the front, with one mutex guarding the items, the
 * scripted statuses and the write counter. Writing replaces a matching item before it would
 * append, so a service and account pair appears at most once. The scripted statuses affect writing
 * and listing, while reading and removing ignore them.
 */
#include "Keychain/InMemorySecretStore.h"

std::optional<QByteArray> InMemorySecretStore::read(const QString& service, const QString& account)
{
    QMutexLocker lock(&m_mutex);
    // The const view keeps the loop from detaching the shared list data.
    for (const Item& item : std::as_const(m_items)) {
        if (item.service == service && item.account == account)
            return item.secret;
    }
    return std::nullopt;
}

int InMemorySecretStore::write(const QString& service, const QString& account, const QByteArray& secret)
{
    QMutexLocker lock(&m_mutex);
    ++m_writeCount;
    // Checked before the list is touched, so a scripted failure leaves an older secret readable.
    if (m_writeStatus != success)
        return m_writeStatus;
    for (Item& item : m_items) {
        if (item.service == service && item.account == account) {
            item.secret = secret;
            return success;
        }
    }
    m_items.append({service, account, secret});
    return success;
}

SecretStore::Listing InMemorySecretStore::accounts(const QString& service)
{
    QMutexLocker lock(&m_mutex);
    if (m_listStatus != success)
        return {m_listStatus, {}};
    Listing listing;
    for (const Item& item : std::as_const(m_items)) {
        if (item.service == service)
            listing.accounts.append(item.account);
    }
    // No match is reported as a status of its own rather than as success with an empty list.
    if (listing.accounts.isEmpty())
        listing.status = itemNotFound;
    return listing;
}

void InMemorySecretStore::remove(const QString& service, const QString& account)
{
    QMutexLocker lock(&m_mutex);
    m_items.removeIf([&](const Item& item) { return item.service == service && item.account == account; });
}

void InMemorySecretStore::setWriteStatus(int status)
{
    QMutexLocker lock(&m_mutex);
    m_writeStatus = status;
}

void InMemorySecretStore::setListStatus(int status)
{
    QMutexLocker lock(&m_mutex);
    m_listStatus = status;
}

int InMemorySecretStore::writeCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_writeCount;
}
