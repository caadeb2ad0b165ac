#include "CalendarKit/MeetingLinkDetector.h"

#include <QRegularExpression>

#include <algorithm>

#include <array>

namespace MeetingLinkDetector {

namespace {

struct Service {
    const char* name;
    const char* host;
    bool anyPrefix;      // any sub-domain or longer host may stand before the host
    bool needsHuddle;    // only links whose path holds "huddle"
};

// Order matters: the first row that finds a link wins, and names are tried in this order.
constexpr std::array<Service, 14> services = {{
    {"Zoom", "zoom.us", true, false},
    {"Google Meet", "meet.google.com", false, false},
    {"Microsoft Teams", "teams.microsoft.com", false, false},
    {"Microsoft Teams", "teams.live.com", false, false},
    {"Webex", "webex.com", true, false},
    {"FaceTime", "facetime.apple.com", false, false},
    {"Amazon Chime", "chime.aws", true, false},
    {"GoToMeeting", "gotomeeting.com", true, false},
    {"BlueJeans", "bluejeans.com", true, false},
    {"Whereby", "whereby.com", false, false},
    {"Discord", "discord.gg", false, false},
    {"Slack Huddle", "slack.com", true, true},
    {"Around", "around.co", true, false},
    {"Loom", "loom.com", true, false},
}};

QString pattern(const Service& service)
{
    const QString host = QRegularExpression::escape(QLatin1String(service.host));
    return QStringLiteral("https?://") + (service.anyPrefix ? QStringLiteral("\\S*") : QString()) + host
        + (service.needsHuddle ? QStringLiteral("/\\S*huddle\\S*") : QStringLiteral("/\\S*"));
}

std::optional<MeetingLink> linkIfMeeting(const QString& found)
{
    const QUrl url(sanitize(found), QUrl::StrictMode);
    if (!url.isValid() || !isMeetingURL(url))
        return std::nullopt;
    return MeetingLink{url, serviceName(url)};
}

}

bool isMeetingURL(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        return false;
    const QString host = url.host().toLower();
    for (const Service& service : services) {
        const QLatin1String meetingHost(service.host);
        if (host == meetingHost || host.endsWith(QLatin1Char('.') + meetingHost))
            return true;
    }
    return false;
}

QString serviceName(const QUrl& url)
{
    const QString text = url.toString(QUrl::FullyEncoded).toLower();
    for (const Service& service : services) {
        const QStringList words = QString::fromLatin1(service.name).toLower().split(u' ', Qt::SkipEmptyParts);
        if (std::all_of(words.begin(), words.end(), [&](const QString& word) { return text.contains(word); }))
            return QString::fromLatin1(service.name);
    }
    const QString host = url.host().toLower();
    if (host.isEmpty())
        return QStringLiteral("Video Call");
    static const std::array<std::pair<const char*, const char*>, 13> byHost = {{
        {"zoom", "Zoom"}, {"meet.google", "Google Meet"}, {"teams", "Microsoft Teams"}, {"webex", "Webex"},
        {"facetime", "FaceTime"}, {"discord", "Discord"}, {"slack", "Slack"}, {"around", "Around"},
        {"loom", "Loom"}, {"gotomeeting", "GoToMeeting"}, {"bluejeans", "BlueJeans"}, {"whereby", "Whereby"},
        {"chime.aws", "Amazon Chime"},
    }};
    for (const auto& [part, name] : byHost) {
        if (host.contains(QLatin1String(part)))
            return QString::fromLatin1(name);
    }
    return QStringLiteral("Video Call");
}

QString sanitize(const QString& text)
{
    static const QString stops = QStringLiteral("<>\"' \n\r\t");
    qsizetype end = 0;
    while (end < text.size() && !stops.contains(text[end]))
        ++end;
    QString kept = text.left(end);
    static const QString trimmed = QStringLiteral(".,;:()[]{}");
    while (!kept.isEmpty() && trimmed.contains(kept.front()))
        kept.remove(0, 1);
    while (!kept.isEmpty() && trimmed.contains(kept.back()))
        kept.chop(1);
    return kept;
}

std::optional<MeetingLink> detect(const std::optional<QUrl>& url, const std::optional<QString>& location,
                                  const std::optional<QString>& notes, const QList<QUrl>& conferences)
{
    if (url && isMeetingURL(*url))
        return MeetingLink{*url, serviceName(*url)};
    for (const QUrl& conference : conferences) {
        if (isMeetingURL(conference))
            return MeetingLink{conference, serviceName(conference)};
    }
    QStringList parts;
    if (location)
        parts.append(*location);
    if (notes)
        parts.append(*notes);
    QString text = parts.join(u' ');
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    if (text.isEmpty())
        return std::nullopt;
    for (const Service& service : services) {
        const QRegularExpression expression(pattern(service), QRegularExpression::CaseInsensitiveOption);
        if (!expression.isValid())
            continue;
        const QRegularExpressionMatch match = expression.match(text);
        if (!match.hasMatch())
            continue;
        if (auto link = linkIfMeeting(match.captured(0)))
            return link;
    }
    static const QRegularExpression generic(QStringLiteral("https?://[^\\s<>\"')\\]}]+"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = generic.match(text);
    return match.hasMatch() ? linkIfMeeting(match.captured(0)) : std::nullopt;
}

}
