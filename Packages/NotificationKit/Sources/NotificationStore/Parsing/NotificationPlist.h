#pragma once

#include "NotificationStore/Parsing/LocalizedNotificationText.h"
#include "PropertyList/PlistTree.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A read-only view over one record's decoded property list: the root dictionary and its
// "req" request dictionary, which hold the texts, actions, attachments and the sender.
class NotificationPlist {
public:
    // Nothing when the bytes do not decode or the root is not a dictionary.
    static std::optional<NotificationPlist> decode(const QByteArray& bytes);

    plist_t root() const { return m_tree.root(); }
    plist_t request() const { return m_request; }

    // The display text under `key`: the content dictionary ("cont"), then the request, then
    // the root; a blank text passes on, a localisation array is resolved through `lookup`.
    std::optional<QString> text(const char* key, const QString& bundleID,
        const LocalizedNotificationText::Lookup& lookup = LocalizedNotificationText::lookup) const;

    // "iden" / "cate" of the request, else of the root, when they are texts.
    std::optional<QString> identifier() const { return requestThenRootText("iden"); }
    std::optional<QString> category() const { return requestThenRootText("cate"); }

    // In the request when there is one, else in the root: a non-empty "atea" list, else "acts".
    QList<plist_t> standardActions() const;
    // "scat"'s "acts" list, in the request when there is one, else in the root.
    QList<plist_t> appSpecificActions() const;
    // The first attachment's "pat".
    std::optional<QString> attachmentPath() const;
    // The texts of the "uncc" keyed archive's "$objects" list, in list order. References
    // inside the archive are never followed, so hostile archives cannot loop.
    QStringList communicationArchiveStrings() const;
    // Every text anywhere in the root.
    QStringList allStrings() const { return Plist::allStrings(root()); }
    // "soun" in the request or the root.
    bool requestsSound() const { return Plist::hasKey(m_request, "soun") || Plist::hasKey(root(), "soun"); }

private:
    explicit NotificationPlist(PlistTree tree);
    std::optional<QString> requestThenRootText(const char* key) const;
    plist_t actionsOwner() const { return m_request ? m_request : root(); }

    PlistTree m_tree;
    plist_t m_request = nullptr;
};
