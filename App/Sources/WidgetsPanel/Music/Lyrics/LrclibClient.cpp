/*
 * Asks for one track's lyrics over HTTP and reports a single result by signal. start() enters
 * ask(), which tries two exact endpoints in turn and then hands over to search(); each step gives
 * fetch() a callback that either emits `finished` or moves on. fetch() sorts a reply into found,
 * notFound or failed, and has read() decode the body on a pool thread before the callback runs
 * back on the lookup's own thread. The steps share m_reply, m_reading and m_definiteMiss, which
 * works because one request is under way at a time.
 */
#include "WidgetsPanel/Music/Lyrics/LrclibClient.h"

#include "Connectors/Support/ServiceAddress.h"
#include "Defaults/UserDefaults.h"
#include "WidgetsPanel/Music/Lyrics/LRCParser.h"
#include "WidgetsPanel/Web/ServiceRedirects.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

namespace {

const QString lyricsServiceAddress = QStringLiteral("https://lrclib.net/api/");

// A string, absent for null or a missing key; false in `valid` for another type.
std::optional<QString> optionalLyricsText(const QJsonObject& object, const char* key, bool& valid)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isNull() || value.isUndefined())
        return std::nullopt;
    // A wrong type just clears the flag, so record() can read several keys and test once at the
    // end; the empty string returned here is then dropped with the record.
    if (!value.isString())
        valid = false;
    return value.toString();
}

}

QByteArray LrclibLookup::userAgent()
{
    return QByteArrayLiteral("Kestovan (https://kestovan.app)");
}

QUrl LrclibLookup::baseURL()
{
    QUrl url = ServiceAddress::configured(UserDefaults::standard(), QStringLiteral("widgetsPanel.lyricsBaseURL"),
                                          lyricsServiceAddress);
    // address() joins the endpoint on as plain text: without the slash, "/api" and "search" would
    // become "/apisearch".
    if (!url.path().endsWith(QLatin1Char('/')))
        url.setPath(url.path() + QLatin1Char('/'));
    return url;
}

std::optional<LrclibLookup::Record> LrclibLookup::record(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    bool valid = true;
    Record record;
    record.plainLyrics = optionalLyricsText(object, "plainLyrics", valid);
    record.syncedLyrics = optionalLyricsText(object, "syncedLyrics", valid);
    const QJsonValue instrumental = object.value(QLatin1String("instrumental"));
    if (instrumental.isBool())
        record.instrumental = instrumental.toBool();
    else if (!instrumental.isNull() && !instrumental.isUndefined())
        valid = false;
    const QJsonValue duration = object.value(QLatin1String("duration"));
    if (duration.isDouble())
        record.duration = duration.toDouble();
    else if (!duration.isNull() && !duration.isUndefined())
        valid = false;
    if (!valid)
        return std::nullopt;
    return record;
}

std::optional<LyricsState> LrclibLookup::state(const Record& record)
{
    const Lyrics lyrics = LRCParser::parse(record.syncedLyrics, record.plainLyrics);
    // parse() fills plainText for synced lyrics too, so one test covers both kinds. Words win over
    // the instrumental flag.
    if (!lyrics.plainText.isEmpty())
        return LyricsState::loaded(lyrics);
    if (record.instrumental.value_or(false))
        return LyricsState::loaded(Lyrics::instrumental());
    return std::nullopt;
}

LrclibLookup::Reading LrclibLookup::read(const QByteArray& body, bool many)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    Reading reading;
    if (error.error != QJsonParseError::NoError || (many ? !document.isArray() : !document.isObject()))
        return reading;
    // A single record is wrapped in an array so that both shapes of answer go through the same
    // loop.
    const QJsonArray records = many ? document.array() : QJsonArray{document.object()};
    for (const QJsonValue& value : records) {
        const auto found = record(value);
        // One malformed record discards the whole answer, with the usable records gathered so far:
        // the fresh Reading has `decoded` false, which fetch() reports as failed.
        if (!found)
            return {};
        if (auto usable = state(*found))
            reading.usable.append({std::move(*usable), found->duration.value_or(0)});
    }
    // Set even when no record was usable, which makes the answer a definite miss and not a
    // failure.
    reading.decoded = true;
    return reading;
}

QUrl LrclibLookup::address(const QUrl& base, const QString& endpoint, const QList<QPair<QString, QString>>& items)
{
    QUrl url(base.toString() + endpoint, QUrl::StrictMode);
    if (!url.isValid())
        return {};
    QStringList pairs;
    // Encoding each part first keeps a "&" or "=" inside a title from splitting the query: "a&b"
    // goes out as "a%26b". The result is plain ASCII, so Latin-1 loses nothing.
    for (const auto& [key, value] : items)
        pairs.append(QString::fromLatin1(QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value)));
    url.setQuery(pairs.join(QLatin1Char('&')), QUrl::StrictMode);
    return url;
}

LrclibLookup::LrclibLookup(QNetworkAccessManager& network, QUrl base, LyricsKey key, QObject* parent)
    : QObject(parent)
    , m_network(network)
    , m_base(std::move(base))
    , m_key(std::move(key))
{
}

LrclibLookup::~LrclibLookup()
{
    if (m_reply) {
        // Disconnected first, because abort() emits the reply's finished signal at once and its
        // handler would run on a lookup being destroyed.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

bool LrclibLookup::canLookUp(const LyricsKey& key)
{
    // start() does not test this itself, so a caller has to ask before it creates a lookup.
    return key.title.size() <= maximumKeyLength && key.artist.size() <= maximumKeyLength && key.album.size() <= maximumKeyLength;
}

void LrclibLookup::start()
{
    ask(0);
}

QList<QPair<QString, QString>> LrclibLookup::exactItems() const
{
    QList<QPair<QString, QString>> items{{QStringLiteral("track_name"), m_key.title},
                                         {QStringLiteral("artist_name"), m_key.artist},
                                         {QStringLiteral("album_name"), m_key.album}};
    // 0 stands for an unknown length, so it is left out of the query.
    if (m_key.duration > 0)
        items.append({QStringLiteral("duration"), QString::number(m_key.duration)});
    return items;
}

void LrclibLookup::ask(int endpoint)
{
    if (endpoint > 1) {
        search();
        return;
    }
    const QString path = endpoint == 0 ? QStringLiteral("get-cached") : QStringLiteral("get");
    fetch(path, exactItems(), false, [this, endpoint](Outcome outcome, const Reading& reading) {
        if (outcome == Outcome::found && !reading.usable.isEmpty()) {
            emit finished(reading.usable.first().first);
            return;
        }
        // A 404 or an answer without usable lyrics is remembered here, so that a search that fails
        // later still ends as "unavailable" and not as no result.
        if (outcome != Outcome::failed)
            m_definiteMiss = true;
        ask(endpoint + 1);
    });
}

void LrclibLookup::search()
{
    // Looser than the exact requests: album and length are left out, and the length is compared
    // with the answers below.
    QList<QPair<QString, QString>> items{{QStringLiteral("track_name"), m_key.title}};
    if (!m_key.artist.isEmpty())
        items.append({QStringLiteral("artist_name"), m_key.artist});
    fetch(QStringLiteral("search"), items, true, [this](Outcome outcome, const Reading& reading) {
        if (outcome == Outcome::notFound) {
            emit finished(LyricsState::unavailable());
            return;
        }
        if (outcome == Outcome::failed) {
            emit finished(m_definiteMiss ? std::optional<LyricsState>(LyricsState::unavailable()) : std::nullopt);
            return;
        }
        const QPair<LyricsState, double>* best = nullptr;
        double bestDistance = 0;
        for (const auto& candidate : reading.usable) {
            const double distance = std::abs(candidate.second - double(m_key.duration));
            // Strictly less, so the earlier record wins a tie: for a track of 200 seconds, records
            // of 195, 203 and 197 lie 5, 3 and 3 away, and 203 is taken.
            if (!best || distance < bestDistance) {
                best = &candidate;
                bestDistance = distance;
            }
        }
        // With a known length the best record must lie less than 10 seconds away; exactly 10 is
        // refused. A record without a length counts as 0 seconds, so it fails for tracks of 10
        // seconds or more. With an unknown length the shortest record is accepted, whatever its
        // length.
        if (!best || (m_key.duration != 0 && !(bestDistance < 10))) {
            emit finished(LyricsState::unavailable());
            return;
        }
        emit finished(best->first);
    });
}

void LrclibLookup::fetch(const QString& endpoint, const QList<QPair<QString, QString>>& items, bool many, Answer answer)
{
    const QUrl url = address(m_base, endpoint, items);
    if (!url.isValid()) {
        // Answers before fetch() returns, so a bad address runs through the remaining steps within
        // the same call.
        answer(Outcome::failed, {});
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(10000);
    request.setRawHeader("User-Agent", userAgent());
    ServiceRedirects::prepare(request);
    QNetworkReply* reply = m_network.get(request);
    ServiceRedirects::guard(reply);
    m_reply = reply;
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64 total) {
        // The announced total is tested as well, so an oversized body can be refused before it has
        // arrived. The abort ends in the handler below as a failed request.
        if (received > maximumBodyBytes || total > maximumBodyBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, many, answer = std::move(answer)] {
        reply->deleteLater();
        // Cleared before answer() runs, since that may start the next request and store its reply
        // here; clearing afterwards would leave the destructor nothing to cancel.
        m_reply = nullptr;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Tested before error(), because Qt reports a 404 as an error too and it would count as
        // failed.
        if (status == 404) {
            answer(Outcome::notFound, {});
            return;
        }
        if (reply->error() != QNetworkReply::NoError || status != 200) {
            answer(Outcome::failed, {});
            return;
        }
        const QByteArray body = reply->readAll();
        if (body.size() > maximumBodyBytes) {
            answer(Outcome::failed, {});
            return;
        }
        // The watcher goes with the lookup, and a reading that finishes after it is dropped.
        m_reading.disconnect(this);
        // Connected before setFuture(), so that a reading that finishes quickly is not missed.
        connect(&m_reading, &QFutureWatcher<Reading>::finished, this, [this, answer] {
            m_reading.disconnect(this);
            const Reading reading = m_reading.result();
            answer(reading.decoded ? Outcome::found : Outcome::failed, reading);
        });
        // The task holds copies and no `this`, so it can outlive the lookup.
        m_reading.setFuture(QtConcurrent::run([body, many] { return read(body, many); }));
    });
}
