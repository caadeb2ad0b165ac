#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The now-playing adapter: our own tool "kestovan-nowplaying", built beside the program. It
// streams what the session's media players play as JSON lines ("stream") and steers the
// player it follows ("send 2|4|5", "seek <microseconds>").
struct NowPlayingAdapter {
    QString program; // absolute path of the tool

    // The tool beside the running program, looked up once; absent when it is not there.
    static const std::optional<NowPlayingAdapter>& bundled();

    // The command arguments.
    static QStringList playPauseArguments() { return {QStringLiteral("send"), QStringLiteral("2")}; }
    static QStringList nextTrackArguments() { return {QStringLiteral("send"), QStringLiteral("4")}; }
    static QStringList previousTrackArguments() { return {QStringLiteral("send"), QStringLiteral("5")}; }
    // "seek" and the position in whole microseconds, cut toward zero, never negative, at most
    // the largest signed 64-bit count.
    static QStringList seekArguments(double seconds);

    // Starts a one-shot command and returns at once; a failure to start is swallowed.
    void run(const QStringList& arguments) const;
};
