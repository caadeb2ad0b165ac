#pragma once

#include "WidgetsPanel/Music/Lyrics/Lyrics.h"

#include <QFutureWatcher>
#include <QJsonValue>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

// One lookup of a track's lyrics on the LRCLIB service: "get-cached", then "get", then
// "search", stopping at the first usable answer. `finished` brings the state, or nothing
// when no definite answer could be had (every request failed). Deleting the lookup cancels
// its request; nothing is reported then. Answers are decoded and their lyrics parsed on a
// worker thread: an answer of a mebibyte takes a while to read.
class LrclibLookup final : public QObject {
    Q_OBJECT
public:
    // "Kestovan (https://kestovan.app)".
    static QByteArray userAgent();
    // The public service, or the user default "widgetsPanel.lyricsBaseURL" when it is https
    // or http to this machine. Always ends in "/".
    static QUrl baseURL();
    // A body larger than this counts as a failed request.
    static constexpr qint64 maximumBodyBytes = 1024 * 1024;
    // A title, artist or album longer than this names no song the service holds, and its
    // addresses would run to megabytes: such a track is not asked for.
    static constexpr qsizetype maximumKeyLength = 1000;
    static bool canLookUp(const LyricsKey& key);

    struct Record {
        std::optional<QString> plainLyrics;
        std::optional<QString> syncedLyrics;
        std::optional<bool> instrumental;
        std::optional<double> duration;
    };
    // A record from one JSON object; absent when a known key has the wrong type.
    static std::optional<Record> record(const QJsonValue& value);
    // Lyrics with words, instrumental lyrics, or nothing usable.
    static std::optional<LyricsState> state(const Record& record);
    // What one answer of the service holds: whether it decodes (one record, or with `many`
    // an array of them), and its usable records in the service's order with their length
    // (0 when absent).
    struct Reading {
        bool decoded = false;
        QList<QPair<LyricsState, double>> usable;
    };
    static Reading read(const QByteArray& body, bool many);
    // The address of an endpoint with its query: "+" and every other reserved character
    // encoded, so the service reads them as written.
    static QUrl address(const QUrl& base, const QString& endpoint, const QList<QPair<QString, QString>>& items);

    LrclibLookup(QNetworkAccessManager& network, QUrl base, LyricsKey key, QObject* parent = nullptr);
    ~LrclibLookup() override;
    void start();

signals:
    void finished(const std::optional<LyricsState>& state);

private:
    enum class Outcome { found, notFound, failed };
    using Answer = std::function<void(Outcome, const Reading&)>;
    // `found` comes with an answer that decodes; one that does not is `failed`.
    void fetch(const QString& endpoint, const QList<QPair<QString, QString>>& items, bool many, Answer answer);
    void ask(int endpoint);
    void search();
    QList<QPair<QString, QString>> exactItems() const;

    QNetworkAccessManager& m_network;
    QUrl m_base;
    LyricsKey m_key;
    bool m_definiteMiss = false;
    QPointer<QNetworkReply> m_reply;
    QFutureWatcher<Reading> m_reading;
};
