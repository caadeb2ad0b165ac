/*
 * Stands in for audio playback with plain fields: a test sets what load, readsContainer and
 * currentTime answer, reads back the paths and rates, and calls finish or breakOff to send the
 * signals that end playback.
 */
#pragma once

#include "PanelUI/Media/AudioPlaybackBackend.h"

#include <QStringList>
#include <QTimer>

// A player that loads at once (or fails to, for files it is told to refuse) and records
// what it was asked.
class ScriptedAudioBackend final : public AudioPlaybackBackend {
public:
    QStringList loadedPaths;
    QList<float> rates;
    bool isPlaying = false;
    double position = 0;
    double length = 12;
    bool refusesLoad = false;
    QStringList unreadableContainers;

    void load(const QString& path) override
    {
        loadedPaths.append(path);
        // The zero timer reports from the event loop, after load has returned, so refusesLoad and
        // length count as they stand then, not at the call.
        QTimer::singleShot(0, this, [this] {
            if (refusesLoad)
                emit loadFailed(QStringLiteral("unsupported"));
            else
                emit loaded(length);
        });
    }
    bool readsContainer(const QString& extension) const override { return !unreadableContainers.contains(extension); }
    bool play() override { isPlaying = true; return true; }
    void pause() override { isPlaying = false; }
    void stop() override { isPlaying = false; }
    void setRate(float rate) override { rates.append(rate); }
    double currentTime() const override { return position; }

    void finish() { isPlaying = false; emit finished(true); }
    void breakOff() { emit decodeError(QStringLiteral("bad data")); }
};
