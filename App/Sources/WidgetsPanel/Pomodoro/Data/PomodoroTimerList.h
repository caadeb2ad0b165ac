#pragma once

#include "WidgetsPanel/Pomodoro/Data/PomodoroSession.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

// A timer the user made: a name, a length in whole minutes, a colour and an icon.
struct PomodoroCustomCategory {
    QUuid id;
    QString name;
    int durationMinutes = 25;
    QString colorHex;
    QString icon;

    bool operator==(const PomodoroCustomCategory&) const = default;

    // The twelve icons a custom timer may use, in the picker's order.
    static const QStringList& icons();
    // The id in its canonical upper-case form.
    QString idText() const;
};

// One entry of the timer list: a built-in session or a custom timer's id.
class PomodoroListItem {
public:
    static PomodoroListItem builtin(PomodoroSession session) { return PomodoroListItem(session, {}); }
    static PomodoroListItem custom(const QUuid& id) { return PomodoroListItem(std::nullopt, id); }
    // From an `id` text ("builtin:work", "custom:<UUID>"); nothing for anything else.
    static std::optional<PomodoroListItem> fromId(const QString& id);

    bool isBuiltin() const { return m_session.has_value(); }
    PomodoroSession session() const { return m_session.value_or(PomodoroSession::work); }
    QUuid customId() const { return m_customId; }
    // "builtin:" and the raw value, or "custom:" and the upper-case UUID.
    QString id() const;

    bool operator==(const PomodoroListItem&) const = default;

private:
    PomodoroListItem(std::optional<PomodoroSession> session, QUuid customId) : m_session(session), m_customId(customId) {}
    std::optional<PomodoroSession> m_session;
    QUuid m_customId;
};

// The stored forms of the timer list and its repair.
namespace PomodoroTimerList {

// The custom timers as compact JSON: [{"id","name","durationMinutes","colorHex","icon"}].
QByteArray encodeCategories(const QList<PomodoroCustomCategory>& categories);

struct DecodedCategories {
    QList<PomodoroCustomCategory> categories;
    // Elements that could not be read (each skipped), or the whole text was no JSON array.
    int skipped = 0;
    bool unreadable = false;
    bool lostSomething() const { return unreadable || skipped > 0; }
};
// Element by element: a timer lacking one of its five members, or with one of the wrong
// type, is skipped and the others are kept. Values are taken as stored (no clamping).
DecodedCategories decodeCategories(const QByteArray& json);

// The list order as compact JSON: [{"kind":"builtin","session":...} | {"kind":"custom","id":...}].
QByteArray encodeOrder(const QList<PomodoroListItem>& order);
// The whole array, or empty when any element cannot be read.
QList<PomodoroListItem> decodeOrder(const QByteArray& json);

// Work, short break, long break, quick, then the custom timers in creation order.
QList<PomodoroListItem> defaultOrder(const QList<PomodoroCustomCategory>& customs);
// The user's order for every known entry, without duplicates or deleted timers, then the
// missing built-ins and the missing custom timers in default order.
QList<PomodoroListItem> normalizedOrder(const QList<PomodoroListItem>& order, const QList<PomodoroCustomCategory>& customs);
// Moves the entries at `offsets` to before the entry at `destination` (an index in the list
// before the move), keeping their relative order.
QList<PomodoroListItem> moved(const QList<PomodoroListItem>& order, const QList<int>& offsets, int destination);

}
