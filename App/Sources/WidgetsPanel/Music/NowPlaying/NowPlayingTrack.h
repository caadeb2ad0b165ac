#pragma once

#include "Clock/Date.h"

#include <QImage>
#include <QJsonObject>
#include <QMutex>
#include <QString>

#include <memory>
#include <optional>

// A decoded cover: the image, and the same bytes as a data: address for the views.
struct Artwork {
    QImage image;
    QString dataURL;
};

// What plays now, as one adapter snapshot describes it. `elapsed` held at `sampledAt`; the
// live position runs on from there while playing.
struct NowPlayingTrack {
    QString title; // trimmed, never empty
    QString artist;
    QString album;
    std::shared_ptr<const Artwork> artwork; // compared by identity
    double duration = 0; // 0: not reported
    double elapsed = 0;
    Date sampledAt;
    bool isPlaying = false;
    std::optional<QString> bundleIdentifier; // never empty

    // Fails when the title is empty after trimming. `bundleIdentifier` is the player's
    // identifier mapped onto the known players' identifiers (NowPlayingApps).
    static std::optional<NowPlayingTrack> fromAdapterPayload(const QJsonObject& payload, Date now);

    // The position at `moment`: elapsed, plus the time since sampledAt while playing, within
    // 0 and (when known) the duration.
    double livePosition(Date moment) const;

    friend bool operator==(const NowPlayingTrack& a, const NowPlayingTrack& b);
};

// The last cover decoded, shared by every track: the same cover arriving in every payload is
// decoded once, and equal tracks share one image. Safe from any thread.
class ArtworkCache {
public:
    static ArtworkCache& shared();
    // No image for an empty text, text outside the base64 alphabet or bytes that are no image.
    std::shared_ptr<const Artwork> image(const QString& base64);

private:
    QMutex m_lock;
    std::optional<QString> m_lastEncoded;
    std::shared_ptr<const Artwork> m_lastImage;
};
