/*
 * Parses Slack's notification identifiers into references, builds deep links from them, and stores
 * them as JSON. An identifier is split at its bars and checked piece by piece; a required piece of
 * the wrong shape means no reference at all. The kind decides what follows: a message needs a
 * conversation id and a timestamp, a saved item only an id. The kind's raw text is shared by the
 * identifier and the JSON, so changing it affects both.
 */
#include "NotificationModels/SlackMessageRef.h"

#include <QTextBoundaryFinder>
#include <QUrlQuery>

namespace {

// A Slack id: one of `prefixes` first, then only ASCII capitals and digits, two at least.
bool isSlackID(const QString& text, QStringView prefixes)
{
    // The length test also protects front(), which needs a non-empty string. With prefixes "TE",
    // "T1" passes, while "T", "t1" and "T-1" don't.
    if (text.size() < 2 || !prefixes.contains(text.front()))
        return false;
    for (const QChar c : text)
        if (!((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')))
            return false;
    return true;
}

// Every user-perceived character starts with a number (any script's digits, numerals,
// fractions and the like).
bool isNumeric(const QString& text)
{
    // Positions count UTF-16 units, and one character may take several of them. Converting each
    // slice to UCS-4 gives its first whole code point, even for digits stored as surrogate pairs;
    // combining marks after it are not judged. Empty text passes, which is why isTimestamp rules
    // it out itself.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    qsizetype end;
    while ((end = finder.toNextBoundary()) != -1) {
        const char32_t first = QStringView(text).mid(start, end - start).toUcs4().value(0);
        if (!QChar::isNumber(first))
            return false;
        start = end;
    }
    return true;
}

// Seconds and fraction as Slack writes them: "1700000000.000100".
bool isTimestamp(const QString& text)
{
    // Exactly one dot with something on both sides: "17", ".5" and "1.2.3" are all refused.
    const QStringList parts = text.split(u'.');
    return parts.size() == 2 && !parts[0].isEmpty() && !parts[1].isEmpty() && isNumeric(parts[0])
        && isNumeric(parts[1]);
}

}

SlackMessageRef::SlackMessageRef(QString teamID, Kind kind, QString itemID, std::optional<QString> ts,
                                 std::optional<QString> threadTS)
    : m_teamID(std::move(teamID))
    , m_kind(kind)
    , m_itemID(std::move(itemID))
    , m_ts(std::move(ts))
    , m_threadTS(std::move(threadTS))
{
}

std::optional<SlackMessageRef> SlackMessageRef::fromNotificationIdentifier(const QString& identifier)
{
    // "T0AB|msg|C12|1700000000.000100" gives four pieces. Empty pieces are kept, so positions stay
    // fixed and emptiness has to be tested separately.
    const QStringList pieces = identifier.split(u'|');
    if (pieces.size() < 3 || !isSlackID(pieces[0], u"TE"))
        return std::nullopt;
    const auto kind = kindFromRawValue(pieces[1]);
    if (!kind || pieces[2].isEmpty())
        return std::nullopt;
    // The item id only has to be non-empty here, and later pieces are ignored.
    if (*kind == Kind::saved)
        return SlackMessageRef(pieces[0], Kind::saved, pieces[2], std::nullopt, std::nullopt);

    // The size is tested before pieces[3] is touched; a message without a valid timestamp gives no
    // reference.
    if (!isSlackID(pieces[2], u"CDG") || pieces.size() < 4 || !isTimestamp(pieces[3]))
        return std::nullopt;
    std::optional<QString> threadTS;
    // The thread is optional: a fifth piece that is no timestamp is dropped and the message
    // reference still stands.
    if (pieces.size() >= 5 && isTimestamp(pieces[4]))
        threadTS = pieces[4];
    return SlackMessageRef(pieces[0], Kind::message, pieces[2], pieces[3], threadTS);
}

std::optional<QString> SlackMessageRef::channelID() const
{
    return m_kind == Kind::message ? std::optional(m_itemID) : std::nullopt;
}

bool SlackMessageRef::isThreadReply() const
{
    // A thread's parent carries its own timestamp as the thread timestamp, so equal values mean
    // parent, not reply. With a thread timestamp but no message timestamp, which fromJson can
    // produce, the result is true.
    return m_threadTS && (!m_ts || *m_threadTS != *m_ts);
}

std::optional<QUrl> SlackMessageRef::openURL() const
{
    QUrl url;
    url.setScheme(QStringLiteral("slack"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("team"), m_teamID);
    if (m_kind == Kind::saved) {
        // For a saved item the link names only the workspace; the item id isn't part of it.
        url.setHost(QStringLiteral("open"));
    } else {
        url.setHost(QStringLiteral("channel"));
        query.addQueryItem(QStringLiteral("id"), m_itemID);
        if (m_ts)
            query.addQueryItem(QStringLiteral("message"), *m_ts);
        // A true result implies that m_threadTS holds a value, so the dereference is valid.
        if (isThreadReply())
            query.addQueryItem(QStringLiteral("thread_ts"), *m_threadTS);
    }
    url.setQuery(query);
    return url.isValid() ? std::optional(url) : std::nullopt;
}

QString SlackMessageRef::kindRawValue(Kind kind)
{
    return kind == Kind::message ? QStringLiteral("msg") : QStringLiteral("saved");
}

std::optional<SlackMessageRef::Kind> SlackMessageRef::kindFromRawValue(const QString& rawValue)
{
    for (const auto kind : {Kind::message, Kind::saved})
        if (rawValue == kindRawValue(kind))
            return kind;
    return std::nullopt;
}

OrderedJson SlackMessageRef::toJson() const
{
    return OrderedJson::object()
        .insert(QStringLiteral("teamID"), m_teamID)
        .insert(QStringLiteral("kind"), kindRawValue(m_kind))
        .insert(QStringLiteral("itemID"), m_itemID)
        .insertIfPresent(QStringLiteral("ts"), m_ts)
        .insertIfPresent(QStringLiteral("threadTS"), m_threadTS);
}

Decoded<SlackMessageRef> SlackMessageRef::fromJson(const QJsonValue& value)
{
    JsonObjectReader reader(value, QStringLiteral("a Slack message reference"));
    QString teamID = reader.string(QStringLiteral("teamID"));
    const QString kindText = reader.string(QStringLiteral("kind"));
    QString itemID = reader.string(QStringLiteral("itemID"));
    auto ts = reader.optionalString(QStringLiteral("ts"));
    auto threadTS = reader.optionalString(QStringLiteral("threadTS"));
    // Checked before the kind is interpreted, so a missing "kind" is reported as such and not as
    // an invalid raw value. The id and timestamp shapes that fromNotificationIdentifier demands
    // aren't checked on this path.
    if (reader.failed())
        return reader.error();
    const auto kind = kindFromRawValue(kindText);
    if (!kind)
        return DecodingError::dataCorrupted(QStringLiteral("Cannot initialize Kind from invalid raw value \"%1\".").arg(kindText));
    return SlackMessageRef(std::move(teamID), *kind, std::move(itemID), std::move(ts), std::move(threadTS));
}

size_t qHash(const SlackMessageRef& ref, size_t seed)
{
    // The has_value() flags separate an absent timestamp from an empty one, which equality also
    // treats as different.
    return qHashMulti(seed, ref.teamID(), int(ref.kind()), ref.itemID(), ref.ts().value_or(QString()),
                      ref.ts().has_value(), ref.threadTS().value_or(QString()), ref.threadTS().has_value());
}
