// libsecret pulls in GLib headers whose struct members are named "signals", which Qt
// defines as a macro; it has to come before any Qt header.
#include <libsecret/secret.h>

#include "Keychain/SecretServiceStore.h"

#include "Logging/Log.h"

#include <memory>

namespace {

const SecretSchema* itemSchema()
{
    // Static, because callers receive a pointer to it. The entry with a null name ends the
    // attribute list. With SECRET_SCHEMA_NONE the schema name takes part in matching, so renaming
    // it would hide items stored earlier.
    static const SecretSchema schema = {
        "com.kestovan.GenericPassword",
        SECRET_SCHEMA_NONE,
        {
            {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
        },
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    };
    return &schema;
}

struct HashTableDeleter {
    void operator()(GHashTable* table) const { g_hash_table_unref(table); }
};
using Attributes = std::unique_ptr<GHashTable, HashTableDeleter>;

// Builds the table that libsecret stores with an item or matches against. The table frees its keys
// and values with g_free, so each is a g_strdup copy; the toUtf8 temporaries are gone after their
// statement. Leaving out the account matches all accounts of the service, which is how accounts()
// lists them.
Attributes attributes(const QString& service, const std::optional<QString>& account)
{
    Attributes table(g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free));
    g_hash_table_insert(table.get(), g_strdup("service"), g_strdup(service.toUtf8().constData()));
    if (account)
        g_hash_table_insert(table.get(), g_strdup("account"), g_strdup(account->toUtf8().constData()));
    return table;
}

// Takes ownership of `error`. D-Bus and I/O failures mean no secret service is reachable.
int statusFor(GError* error, const char* operation)
{
    // Read before the error is freed. A D-Bus error gives notAvailable, while one from libsecret's
    // own domain gives serviceError.
    const bool unreachable = error->domain != SECRET_ERROR;
    qCWarning(Log::category(QStringLiteral("Keychain"))) << "secret service" << operation
                                                         << "failed:" << error->message;
    g_error_free(error);
    return unreachable ? SecretStore::notAvailable : SecretStore::serviceError;
}

}

SecretStore& SecretStore::system()
{
    static SecretServiceStore store;
    return store;
}

bool SecretServiceStore::prepare()
{
    GError* error = nullptr;
    // libsecret keeps the connected service for the process and every later call uses it.
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
    if (error) {
        // Called for the log line and to free the error; the status itself is not needed here.
        statusFor(error, "connect");
        return false;
    }
    // Gives up the reference this call received.
    g_object_unref(service);
    return true;
}

std::optional<QByteArray> SecretServiceStore::read(const QString& service, const QString& account)
{
    GError* error = nullptr;
    const Attributes query = attributes(service, account);
    SecretValue* value = secret_password_lookupv_binary_sync(itemSchema(), query.get(), nullptr, &error);
    if (error) {
        statusFor(error, "lookup");
        return std::nullopt;
    }
    // Null without an error means no item matched, which is an ordinary result and is not logged.
    if (!value)
        return std::nullopt;
    gsize length = 0;
    const gchar* bytes = secret_value_get(value, &length);
    // The bytes belong to the value, so they are copied before it is released. Passing the length
    // keeps secrets that contain zero bytes whole.
    QByteArray secret(bytes, qsizetype(length));
    secret_value_unref(value);
    return secret;
}

int SecretServiceStore::write(const QString& service, const QString& account, const QByteArray& secret)
{
    GError* error = nullptr;
    const Attributes item = attributes(service, account);
    SecretValue* value = secret_value_new(secret.constData(), secret.size(), "application/octet-stream");
    // The label is what keyring tools display, such as "mail (work)" for service mail and account
    // work. Lookups go by the attributes instead.
    const QByteArray label = (service + QStringLiteral(" (") + account + QStringLiteral(")")).toUtf8();
    // Storing under the same attributes replaces the existing item's secret.
    const gboolean stored = secret_password_storev_binary_sync(itemSchema(), item.get(), SECRET_COLLECTION_DEFAULT,
                                                               label.constData(), value, nullptr, &error);
    // Released before the error check, so both outcomes free it.
    secret_value_unref(value);
    if (error)
        return statusFor(error, "store");
    return stored ? success : serviceError;
}

SecretStore::Listing SecretServiceStore::accounts(const QString& service)
{
    GError* error = nullptr;
    const Attributes query = attributes(service, std::nullopt);
    // SECRET_SEARCH_ALL is needed because a search otherwise returns a single match. The flags do
    // not ask for the secrets to be loaded, as the attributes are enough here.
    GList* found = secret_password_searchv_sync(itemSchema(), query.get(), SECRET_SEARCH_ALL, nullptr, &error);
    if (error)
        return {statusFor(error, "search"), {}};
    Listing listing;
    for (GList* entry = found; entry; entry = entry->next) {
        // Holds the reference returned for this item and drops it at the end of each turn. The
        // account text lives in that table, so it is converted before then.
        Attributes itemAttributes(secret_retrievable_get_attributes(SECRET_RETRIEVABLE(entry->data)));
        if (const auto* account = static_cast<const char*>(g_hash_table_lookup(itemAttributes.get(), "account")))
            listing.accounts.append(QString::fromUtf8(account));
    }
    // The caller owns both the list and a reference to each item in it.
    g_list_free_full(found, g_object_unref);
    if (listing.accounts.isEmpty())
        listing.status = itemNotFound;
    return listing;
}

void SecretServiceStore::remove(const QString& service, const QString& account)
{
    GError* error = nullptr;
    const Attributes query = attributes(service, account);
    // The returned flag, which tells whether something was deleted, is ignored because a missing
    // item is not an error.
    secret_password_clearv_sync(itemSchema(), query.get(), nullptr, &error);
    if (error)
        statusFor(error, "clear");
}
