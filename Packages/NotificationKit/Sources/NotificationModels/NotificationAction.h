#pragma once

#include "Json/JsonDecoding.h"
#include "Json/OrderedJson.h"

#include <QHashFunctions>
#include <QString>
#include <QUrl>

// One action button of a notification, and how pressing it is carried out.
class NotificationAction {
public:
    class Route {
    public:
        enum class Kind {
            pressBanner, // press the matching button of the system notification
            openURL,     // open `url()`
        };

        Route() = default; // pressBanner
        static Route pressBanner() { return Route(); }
        static Route openURL(const QUrl& url) { return Route(Kind::openURL, url); }

        Kind kind() const { return m_kind; }
        // The URL of `openURL`; empty for `pressBanner`.
        const QUrl& url() const { return m_url; }

        // {"pressBanner": {}} or {"openURL": {"_0": "<absolute URL>"}}.
        OrderedJson toJson() const;
        static Decoded<Route> fromJson(const QJsonValue& value);

        friend bool operator==(const Route&, const Route&) = default;

    private:
        Route(Kind kind, QUrl url) : m_kind(kind), m_url(std::move(url)) {}

        Kind m_kind = Kind::pressBanner;
        QUrl m_url;
    };

    NotificationAction() = default; // empty, pressBanner; for containers and QVariant
    NotificationAction(QString id, QString title, QString identifier, bool isDestructive, Route route);

    const QString& id() const { return m_id; }
    const QString& title() const { return m_title; }
    const QString& identifier() const { return m_identifier; }
    bool isDestructive() const { return m_isDestructive; }
    const Route& route() const { return m_route; }

    // The bare button some apps add: no title and the identifier "ACTION".
    bool isLegacyActionButton() const;
    bool isMarkAsRead() const { return looksLikeMarkAsRead(m_identifier, m_title); }

    // Whether a button with this identifier and title marks a message as read, in English,
    // German, French, Spanish, Italian or Dutch.
    static bool looksLikeMarkAsRead(const QString& identifier, const QString& title);

    // {"id", "title", "identifier", "isDestructive", "route"}; a missing or null "route"
    // reads as pressBanner.
    OrderedJson toJson() const;
    static Decoded<NotificationAction> fromJson(const QJsonValue& value);

    friend bool operator==(const NotificationAction&, const NotificationAction&) = default;

private:
    QString m_id;
    QString m_title;
    QString m_identifier;
    bool m_isDestructive = false;
    Route m_route;
};

size_t qHash(const NotificationAction::Route& route, size_t seed = 0);
size_t qHash(const NotificationAction& action, size_t seed = 0);
