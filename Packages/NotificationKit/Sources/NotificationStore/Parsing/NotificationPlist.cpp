/*
 * Decodes a record's bytes into a tree and answers questions about it by trying places in a fixed
 * order. The object holds the tree, and m_request as well as the nodes in the returned lists point
 * into it, so use them only while the object lives. Texts are handed out as QStrings of their own.
 */
#include "NotificationStore/Parsing/NotificationPlist.h"

#include <utility>

std::optional<NotificationPlist> NotificationPlist::decode(const QByteArray& bytes)
{
    auto tree = PlistTree::decode(bytes);
    if (!tree || !Plist::isDictionary(tree->root()))
        return std::nullopt;
    return NotificationPlist(std::move(*tree));
}

NotificationPlist::NotificationPlist(PlistTree tree)
    : m_tree(std::move(tree))
{
    // A "req" of another type is treated as missing, which makes actionsOwner fall back to the
    // root.
    plist_t request = Plist::value(m_tree.root(), "req");
    m_request = Plist::isDictionary(request) ? request : nullptr;
}

std::optional<QString> NotificationPlist::text(const char* key, const QString& bundleID,
    const LocalizedNotificationText::Lookup& lookup) const
{
    const plist_t content = Plist::value(m_request, "cont");
    const plist_t dictionaries[] = { Plist::isDictionary(content) ? content : nullptr, m_request, root() };
    // A blank text, an array that cannot be resolved or a value of another type does not end the
    // search. With "  " in the content and "Hi" in the request, the result is "Hi".
    for (plist_t dictionary : dictionaries) {
        const plist_t value = Plist::value(dictionary, key);
        if (!value)
            continue;
        if (auto text = Plist::string(value)) {
            // Trimmed in place: a copy of a text of megabytes would double its cost.
            QString trimmed = std::move(*text).trimmed();
            if (!trimmed.isEmpty())
                return trimmed;
        } else if (Plist::isArray(value)) {
            if (auto resolved = LocalizedNotificationText::resolveLocalizationArray(value, bundleID, lookup))
                return resolved;
        }
    }
    return std::nullopt;
}

std::optional<QString> NotificationPlist::requestThenRootText(const char* key) const
{
    // Unlike in text(), a blank text in the request is an answer here; only a missing or non-text
    // value leads to the root.
    if (auto text = Plist::string(Plist::value(m_request, key)))
        return text;
    return Plist::string(Plist::value(root(), key));
}

QList<plist_t> NotificationPlist::standardActions() const
{
    // The owner is chosen once: when a request exists, lists in the root are not consulted, even
    // if the request has none.
    const plist_t owner = actionsOwner();
    if (const auto atea = Plist::dictionaries(Plist::value(owner, "atea")); atea && !atea->isEmpty())
        return *atea;
    return Plist::dictionaries(Plist::value(owner, "acts")).value_or(QList<plist_t>());
}

QList<plist_t> NotificationPlist::appSpecificActions() const
{
    const plist_t category = Plist::value(actionsOwner(), "scat");
    return Plist::dictionaries(Plist::value(category, "acts")).value_or(QList<plist_t>());
}

std::optional<QString> NotificationPlist::attachmentPath() const
{
    // Read from the request alone, with no fallback to the root.
    const auto attachments = Plist::dictionaries(Plist::value(m_request, "atta"));
    if (!attachments || attachments->isEmpty())
        return std::nullopt;
    return Plist::string(Plist::value(attachments->first(), "pat"));
}

QStringList NotificationPlist::communicationArchiveStrings() const
{
    const auto bytes = Plist::data(Plist::value(m_request, "uncc"));
    if (!bytes)
        return {};
    // The value is itself an encoded property list, decoded into a second tree that lives only
    // during this call.
    const auto archive = PlistTree::decode(*bytes);
    if (!archive)
        return {};
    const plist_t objects = Plist::value(archive->root(), "$objects");
    QStringList strings;
    const uint32_t size = Plist::count(objects);
    for (uint32_t i = 0; i < size; ++i) {
        // Objects that are not texts are left out, so an index in the result is not an index in
        // "$objects".
        if (auto text = Plist::string(Plist::element(objects, i)))
            strings << *text;
    }
    return strings;
}
