/*
 * Converts notification buttons and their routes to and from JSON, hashes them, and recognises two
 * special kinds of button from their texts. Decoding nests: the action decoder passes its "route"
 * value to the route decoder, and an error from there is recorded in the action's own reader, so a
 * single check at the end covers the whole action. Encoding and decoding a route share the key
 * constants below, which therefore fix the stored format.
 */
#include "NotificationModels/NotificationAction.h"

#include <array>

namespace {

const QString pressBannerKey = QStringLiteral("pressBanner");
const QString openURLKey = QStringLiteral("openURL");
// The key that Swift's synthesised Codable gives to the first unlabelled associated value of an
// enum case.
const QString unlabelledActionKey = QStringLiteral("_0");

}

NotificationAction::NotificationAction(QString id, QString title, QString identifier, bool isDestructive, Route route)
    : m_id(std::move(id))
    , m_title(std::move(title))
    , m_identifier(std::move(identifier))
    , m_isDestructive(isDestructive)
    , m_route(std::move(route))
{
}

bool NotificationAction::isLegacyActionButton() const
{
    return m_title.isEmpty() && m_identifier == u"ACTION";
}

bool NotificationAction::looksLikeMarkAsRead(const QString& identifier, const QString& title)
{
    // Composed after lower-casing (which may decompose), so a decomposed "leído" from an app
    // matches the precomposed phrase.
    const QString joined = (identifier + u' ' + title).toLower().normalized(QString::NormalizationForm_C);

    // Separators are dropped so that "MARK_AS_READ", "mark-as-read" and "Mark as Read" all become
    // "markasread". As the space between identifier and title goes too, a match may span both:
    // identifier "mark" with title "read" gives "markread".
    QString squashed = joined;
    squashed.remove(u'_').remove(u'-').remove(u' ');
    if (squashed.contains(u"markasread") || squashed.contains(u"markread"))
        return true;

    // Searched for in the text that still has its spaces, anywhere within it. The phrases must be
    // lower case and precomposed, like `joined`, or they can't match.
    static const std::array phrases = {
        u"mark as read", u"gelesen markieren", u"als gelesen", u"marquer comme lu", u"comme lu",
        u"marcar como leído", u"marcar como leido", u"segna come letto", u"als gelezen",
    };
    for (const char16_t* phrase : phrases)
        if (joined.contains(QStringView(phrase)))
            return true;
    return false;
}

OrderedJson NotificationAction::toJson() const
{
    return OrderedJson::object()
        .insert(QStringLiteral("id"), m_id)
        .insert(QStringLiteral("title"), m_title)
        .insert(QStringLiteral("identifier"), m_identifier)
        .insert(QStringLiteral("isDestructive"), m_isDestructive)
        .insert(QStringLiteral("route"), m_route.toJson());
}

Decoded<NotificationAction> NotificationAction::fromJson(const QJsonValue& value)
{
    JsonObjectReader reader(value, QStringLiteral("an action"));
    QString id = reader.string(QStringLiteral("id"));
    QString title = reader.string(QStringLiteral("title"));
    QString identifier = reader.string(QStringLiteral("identifier"));
    const bool isDestructive = reader.boolean(QStringLiteral("isDestructive"));
    Route route;
    // A route that is present but unreadable yields a placeholder here; the recorded error makes
    // the check below return before the placeholder can reach an action.
    if (const auto routeValue = reader.optional(QStringLiteral("route")))
        route = reader.take(Route::fromJson(*routeValue)).value_or(Route());
    if (reader.failed())
        return reader.error();
    return NotificationAction(std::move(id), std::move(title), std::move(identifier), isDestructive, std::move(route));
}

OrderedJson NotificationAction::Route::toJson() const
{
    if (m_kind == Kind::pressBanner)
        return OrderedJson::object().insert(pressBannerKey, OrderedJson::object());
    return OrderedJson::object().insert(
        openURLKey, OrderedJson::object().insert(unlabelledActionKey, JsonDecoding::urlText(m_url)));
}

auto NotificationAction::Route::fromJson(const QJsonValue& value) -> Decoded<Route>
{
    const auto variant = JsonDecoding::variantCase(value, {pressBannerKey, openURLKey});
    if (!variant)
        return variant.error();
    if (variant->name == pressBannerKey)
        return Route();
    JsonObjectReader reader(variant->payload);
    const QUrl url = reader.url(unlabelledActionKey);
    if (reader.failed())
        return reader.error();
    return openURL(url);
}

size_t qHash(const NotificationAction::Route& route, size_t seed)
{
    // The same two fields that equality compares, so equal routes hash alike.
    return qHashMulti(seed, int(route.kind()), route.url());
}

size_t qHash(const NotificationAction& action, size_t seed)
{
    return qHashMulti(seed, action.id(), action.title(), action.identifier(), action.isDestructive(), action.route());
}
