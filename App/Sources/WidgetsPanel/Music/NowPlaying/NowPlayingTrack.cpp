#include "WidgetsPanel/Music/NowPlaying/NowPlayingTrack.h"

#include "WidgetsPanel/Music/NowPlaying/AdapterPayload.h"
#include "WidgetsPanel/Music/NowPlaying/NowPlayingApps.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>

namespace {

QString payloadText(const QJsonValue& value)
{
    return value.isString() ? value.toString() : QString();
}

}

std::optional<NowPlayingTrack> NowPlayingTrack::fromAdapterPayload(const QJsonObject& payload, Date now)
{
    NowPlayingTrack track;
    track.title = payloadText(payload.value(QLatin1String("title"))).trimmed();
    if (track.title.isEmpty())
        return std::nullopt;
    QString identifier = payloadText(payload.value(QLatin1String("parentApplicationBundleIdentifier")));
    if (identifier.isEmpty())
        identifier = payloadText(payload.value(QLatin1String("bundleIdentifier")));
    if (!identifier.isEmpty())
        track.bundleIdentifier = NowPlayingApps::canonicalIdentifier(identifier);
    track.artist = payloadText(payload.value(QLatin1String("artist")));
    track.album = payloadText(payload.value(QLatin1String("album")));
    track.artwork = ArtworkCache::shared().image(payloadText(payload.value(QLatin1String("artworkData"))));
    track.duration = std::max(0.0, AdapterPayload::seconds(payload.value(QLatin1String("duration"))).value_or(0));
    track.elapsed = std::max(0.0, AdapterPayload::elapsed(payload, now));
    track.sampledAt = now;
    track.isPlaying = AdapterPayload::isPlaying(payload);
    return track;
}

double NowPlayingTrack::livePosition(Date moment) const
{
    double position = elapsed;
    if (isPlaying)
        position += moment.secondsSince(sampledAt);
    position = std::max(0.0, position);
    if (duration > 0)
        position = std::min(position, duration);
    return position;
}

bool operator==(const NowPlayingTrack& a, const NowPlayingTrack& b)
{
    return a.title == b.title && a.artist == b.artist && a.album == b.album && a.artwork == b.artwork
        && a.duration == b.duration && a.elapsed == b.elapsed && a.sampledAt == b.sampledAt
        && a.isPlaying == b.isPlaying && a.bundleIdentifier == b.bundleIdentifier;
}

ArtworkCache& ArtworkCache::shared()
{
    static ArtworkCache cache;
    return cache;
}

std::shared_ptr<const Artwork> ArtworkCache::image(const QString& base64)
{
    if (base64.isEmpty())
        return nullptr;
    QMutexLocker locker(&m_lock);
    if (m_lastEncoded == base64)
        return m_lastImage;
    m_lastEncoded = base64;
    m_lastImage = nullptr;
    const auto decoded = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    bool latin1 = std::all_of(base64.begin(), base64.end(), [](QChar c) { return c.unicode() < 128; });
    if (!decoded || !latin1 || decoded.decoded.isEmpty())
        return nullptr;
    QBuffer buffer;
    buffer.setData(decoded.decoded);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    QImage image = reader.read();
    if (image.isNull())
        return nullptr;
    auto artwork = std::make_shared<Artwork>();
    artwork->image = std::move(image);
    artwork->dataURL = QStringLiteral("data:image/%1;base64,").arg(QString::fromLatin1(format.isEmpty() ? "png" : format))
        + QString::fromLatin1(decoded.decoded.toBase64());
    m_lastImage = artwork;
    return m_lastImage;
}
