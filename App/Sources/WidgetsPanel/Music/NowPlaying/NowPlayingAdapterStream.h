#pragma once

#include "WidgetsPanel/Music/NowPlaying/NowPlayingAdapter.h"

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class Clock;
class QProcess;

// Keeps one adapter process in stream mode alive, reads its standard output as JSON lines,
// merges full and partial ("diff") payloads into one snapshot and hands every new snapshot
// to its owner (absent when the snapshot is empty). When the process ends or cannot start it
// is started again after 1 s, doubling up to 30 s; every "data" message makes the next wait
// 1 s again. Lives on one thread (the provider gives it its own): every call, the process's
// signals and the restart timer run there.
class NowPlayingAdapterStream final : public QObject {
    Q_OBJECT
public:
    using PayloadHandler = std::function<void(const std::optional<QJsonObject>& snapshot)>;
    // Calls `launch` after `milliseconds`; the real one is a single-shot timer on the
    // stream's thread, tests record the waits and fire them by hand.
    using RestartScheduler = std::function<void(int milliseconds, std::function<void()> launch)>;

    // A line longer than this (without its newline) is dropped, with one log line.
    static constexpr qsizetype maximumLineLength = 16 * 1024 * 1024;

    NowPlayingAdapterStream(NowPlayingAdapter adapter, PayloadHandler onPayload, const Clock& clock,
                            RestartScheduler scheduler = {}, QObject* parent = nullptr);
    ~NowPlayingAdapterStream() override;

    // "stream" and "--debounce=200".
    static QStringList arguments();

    void start();
    void stop();

    // The process's output: appends the bytes and handles every finished line in order.
    void consume(const QByteArray& bytes);

    double restartDelay() const { return m_restartDelay; }
    const QJsonObject& snapshot() const { return m_snapshot; }
    bool isRunning() const { return m_process != nullptr; }

private:
    void launch();
    void teardown();
    void handle(const QByteArray& line);
    void scheduleRestart();
    void reanchorPositionIfPlaybackFlips(const QJsonObject& diff);

    NowPlayingAdapter m_adapter;
    PayloadHandler m_onPayload;
    const Clock& m_clock;
    RestartScheduler m_scheduler;
    QProcess* m_process = nullptr;
    QByteArray m_buffer;
    bool m_skippingLongLine = false;
    QJsonObject m_snapshot;
    double m_restartDelay = 1.0;
    bool m_isStopped = false;
};
