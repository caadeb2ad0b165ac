#pragma once

#include <QSet>
#include <QString>

class UserDefaults;

// The ids of the notifications the user dismissed, kept across launches under the
// user-defaults key "dismissedNotificationIDs" so that polls never bring them back while
// the Notification Center still holds their rows.
class DismissedNotificationStore {
public:
    static inline const QString defaultsKey = QStringLiteral("dismissedNotificationIDs");

    // Reads the stored list; a missing key or a value that is not a list of texts is empty.
    explicit DismissedNotificationStore(UserDefaults& defaults);

    const QSet<QString>& ids() const { return m_ids; }
    bool contains(const QString& id) const { return m_ids.contains(id); }

    // Adds the ids and writes the whole set, on every call.
    void insert(const QSet<QString>& ids);
    // Keeps only the ids still present; writes only when that dropped some.
    void retainOnly(const QSet<QString>& presentIDs);
    // Forgets these ids (rows found gone); writes only when one was held.
    void remove(const QSet<QString>& ids);

private:
    void save();

    UserDefaults& m_defaults;
    QSet<QString> m_ids;
};
