#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdio>

class MprisFollower;

// Writes the followed player's state as JSON lines: {"type":"data","payload":{...}} with the
// whole state first, then {"type":"data","diff":true,"payload":{changed keys, removed ones
// null}}, changes coalesced over the debounce interval. Covers come from "mpris:artUrl": a
// regular file, or an http(s) address answered within 10 s, at most 4 MiB either way. Only
// the current cover is kept; a file is read again when its size or modification time changed.
class PayloadStream final : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 maximumArtworkBytes = 4 * 1024 * 1024;

    PayloadStream(MprisFollower& follower, int debounceMilliseconds, std::FILE* output, QObject* parent = nullptr);
    void begin();

    // The payload of the followed player now (empty when none).
    QJsonObject currentPayload();

private:
    void scheduleWrite();
    void write();
    QString artwork(const QString& address);
    void fetchArtwork(const QUrl& url);

    MprisFollower& m_follower;
    std::FILE* m_output;
    QTimer m_debounce;
    bool m_wroteFirst = false;
    QJsonObject m_lastPayload;
    struct Cover {
        QString address;
        QDateTime modified; // of a file
        qint64 size = -1;   // of a file
        QString base64;     // "" while loading or failed
    };
    Cover m_cover;
    QNetworkAccessManager* m_network = nullptr;
};
