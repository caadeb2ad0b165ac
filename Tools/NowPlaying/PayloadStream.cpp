#include "PayloadStream.h"

#include "MprisFollower.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QUrl>

PayloadStream::PayloadStream(MprisFollower& follower, int debounceMilliseconds, std::FILE* output, QObject* parent)
    : QObject(parent)
    , m_follower(follower)
    , m_output(output)
{
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(debounceMilliseconds);
    connect(&m_debounce, &QTimer::timeout, this, &PayloadStream::write);
    connect(&m_follower, &MprisFollower::changed, this, &PayloadStream::scheduleWrite);
}

void PayloadStream::begin()
{
    write();
}

void PayloadStream::scheduleWrite()
{
    if (!m_debounce.isActive())
        m_debounce.start();
}

QJsonObject PayloadStream::currentPayload()
{
    const MprisFollower::Player* player = m_follower.chosen();
    if (!player)
        return {};
    QJsonObject payload;
    const QVariantMap& metadata = player->metadata;
    const auto text = [&metadata](const char* key) { return metadata.value(QLatin1String(key)).toString(); };
    if (!text("xesam:title").isEmpty())
        payload.insert(QStringLiteral("title"), text("xesam:title"));
    const QStringList artists = metadata.value(QStringLiteral("xesam:artist")).toStringList();
    if (!artists.isEmpty())
        payload.insert(QStringLiteral("artist"), artists.join(QStringLiteral(", ")));
    if (!text("xesam:album").isEmpty())
        payload.insert(QStringLiteral("album"), text("xesam:album"));
    bool hasLength = false;
    const qlonglong length = metadata.value(QStringLiteral("mpris:length")).toLongLong(&hasLength);
    if (hasLength && length > 0)
        payload.insert(QStringLiteral("duration"), double(length) / 1e6);
    payload.insert(QStringLiteral("elapsedTime"), double(player->positionMicroseconds) / 1e6);
    payload.insert(QStringLiteral("timestamp"), player->positionAt.toUTC().toString(Qt::ISODateWithMs));
    payload.insert(QStringLiteral("playing"), player->status == QLatin1String("Playing"));
    payload.insert(QStringLiteral("playbackRate"), player->status == QLatin1String("Playing") ? player->rate : 0.0);
    payload.insert(QStringLiteral("bundleIdentifier"), player->identifier);
    const QString art = artwork(text("mpris:artUrl"));
    if (!art.isEmpty())
        payload.insert(QStringLiteral("artworkData"), art);
    return payload;
}

void PayloadStream::write()
{
    const QJsonObject payload = currentPayload();
    QJsonObject message{{QStringLiteral("type"), QStringLiteral("data")}};
    if (!m_wroteFirst) {
        message.insert(QStringLiteral("payload"), payload);
        m_wroteFirst = true;
    } else if (payload.isEmpty()) {
        if (m_lastPayload.isEmpty())
            return;
        message.insert(QStringLiteral("payload"), payload);
    } else {
        QJsonObject diff;
        for (auto it = payload.begin(); it != payload.end(); ++it) {
            if (m_lastPayload.value(it.key()) != it.value())
                diff.insert(it.key(), it.value());
        }
        for (auto it = m_lastPayload.begin(); it != m_lastPayload.end(); ++it) {
            if (!payload.contains(it.key()))
                diff.insert(it.key(), QJsonValue::Null);
        }
        if (diff.isEmpty())
            return;
        message.insert(QStringLiteral("diff"), true);
        message.insert(QStringLiteral("payload"), diff);
    }
    m_lastPayload = payload;
    const QByteArray line = QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), m_output);
    std::fflush(m_output);
}

QString PayloadStream::artwork(const QString& address)
{
    if (address.isEmpty()) {
        m_cover = {};
        return {};
    }
    const QUrl url(address);
    if (url.isLocalFile()) {
        const QFileInfo info(url.toLocalFile());
        const QDateTime modified = info.exists() ? info.lastModified() : QDateTime();
        const qint64 size = info.exists() ? info.size() : -1;
        if (m_cover.address == address && m_cover.modified == modified && m_cover.size == size)
            return m_cover.base64;
        m_cover = {address, modified, size, {}};
        QFile file(info.absoluteFilePath());
        if (info.isFile() && size <= maximumArtworkBytes && file.open(QIODevice::ReadOnly))
            m_cover.base64 = QString::fromLatin1(file.read(maximumArtworkBytes).toBase64());
        return m_cover.base64;
    }
    if (m_cover.address == address)
        return m_cover.base64;
    m_cover = {address, {}, -1, {}};
    if (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"))
        fetchArtwork(url);
    return m_cover.base64;
}

void PayloadStream::fetchArtwork(const QUrl& url)
{
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkRequest request(url);
    request.setTransferTimeout(10000);
    QNetworkReply* reply = m_network->get(request);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        if (received > maximumArtworkBytes || total > maximumArtworkBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, address = m_cover.address] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError)
            return;
        // A cover that is no longer the current one is not kept.
        if (m_cover.address != address)
            return;
        const QByteArray bytes = reply->readAll();
        if (bytes.isEmpty() || bytes.size() > maximumArtworkBytes)
            return;
        m_cover.base64 = QString::fromLatin1(bytes.toBase64());
        scheduleWrite();
    });
}
