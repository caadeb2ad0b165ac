#include "WidgetsPanel/Music/NowPlaying/NowPlayingAdapterStream.h"

#include "Clock/Clock.h"
#include "Logging/Log.h"
#include "WidgetsPanel/Music/NowPlaying/AdapterPayload.h"

#include <QJsonDocument>
#include <QProcess>
#include <QTimer>

namespace {

const QLoggingCategory& nowPlayingAdapterStreamLog()
{
    return Log::category(QStringLiteral("NowPlaying"));
}

// How long an adapter asked to end may take before it is killed: while the stream goes on, and
// when the stream itself goes.
constexpr int adapterEndGraceMilliseconds = 2000;
constexpr int adapterEndWaitAtExitMilliseconds = 500;

// Ends a process before the stream that owns it goes: asked first (its input closes and it is
// sent SIGTERM), killed if it is still there after a short while, and reaped either way, so
// nothing is left behind and Qt does not have to kill it while deleting it.
void endAdapterProcessNow(QProcess& process)
{
    process.disconnect();
    if (process.state() == QProcess::NotRunning)
        return;
    process.closeWriteChannel();
    process.terminate();
    if (process.waitForFinished(adapterEndWaitAtExitMilliseconds))
        return;
    process.kill();
    process.waitForFinished(adapterEndGraceMilliseconds);
}

}

NowPlayingAdapterStream::NowPlayingAdapterStream(NowPlayingAdapter adapter, PayloadHandler onPayload,
                                                 const Clock& clock, RestartScheduler scheduler, QObject* parent)
    : QObject(parent)
    , m_adapter(std::move(adapter))
    , m_onPayload(std::move(onPayload))
    , m_clock(clock)
    , m_scheduler(std::move(scheduler))
{
    if (!m_scheduler) {
        m_scheduler = [this](int milliseconds, std::function<void()> launch) {
            QTimer::singleShot(milliseconds, this, std::move(launch));
        };
    }
}

NowPlayingAdapterStream::~NowPlayingAdapterStream()
{
    m_isStopped = true;
    teardown();
    // The process just torn down and any earlier one still ending are children.
    const QList<QProcess*> processes = findChildren<QProcess*>(QString(), Qt::FindDirectChildrenOnly);
    for (QProcess* process : processes)
        endAdapterProcessNow(*process);
}

QStringList NowPlayingAdapterStream::arguments()
{
    return {QStringLiteral("stream"), QStringLiteral("--debounce=200")};
}

void NowPlayingAdapterStream::start()
{
    m_isStopped = false;
    launch();
}

void NowPlayingAdapterStream::stop()
{
    m_isStopped = true;
    teardown();
}

void NowPlayingAdapterStream::launch()
{
    if (m_isStopped || m_process)
        return;
    auto* process = new QProcess(this);
    process->setProgram(m_adapter.program);
    process->setArguments(arguments());
    process->setStandardErrorFile(QProcess::nullDevice());
    connect(process, &QProcess::readyReadStandardOutput, this, [this, process] {
        if (process == m_process)
            consume(process->readAllStandardOutput());
    });
    auto ended = [this, process] {
        if (process != m_process)
            return;
        teardown();
        scheduleRestart();
    };
    connect(process, &QProcess::finished, this, ended);
    connect(process, &QProcess::errorOccurred, this, [process, ended](QProcess::ProcessError error) {
        // A process that never started sends no "finished"; one that crashed sends both.
        if (error == QProcess::FailedToStart || process->state() == QProcess::NotRunning)
            ended();
    });
    m_process = process;
    m_buffer.clear();
    m_skippingLongLine = false;
    // Its input stays open and unwritten: the tool ends when it closes, so it never outlives us.
    process->start(QIODevice::ReadWrite);
}

void NowPlayingAdapterStream::teardown()
{
    if (QProcess* process = m_process) {
        m_process = nullptr;
        process->disconnect(this);
        if (process->state() != QProcess::NotRunning) {
            connect(process, &QProcess::finished, process, &QObject::deleteLater);
            // Its input's end asks it to end, and so does SIGTERM; one that ignores both is
            // killed after a while, or when the stream goes.
            QTimer::singleShot(adapterEndGraceMilliseconds, process, &QProcess::kill);
            process->closeWriteChannel();
            process->terminate();
        } else {
            process->deleteLater();
        }
    }
    m_buffer.clear();
    m_skippingLongLine = false;
    m_snapshot = QJsonObject();
}

void NowPlayingAdapterStream::consume(const QByteArray& bytes)
{
    m_buffer.append(bytes);
    qsizetype start = 0;
    for (;;) {
        const qsizetype newline = m_buffer.indexOf('\n', start);
        if (newline < 0)
            break;
        const qsizetype length = newline - start;
        if (m_skippingLongLine)
            m_skippingLongLine = false; // the end of the overlong line
        else if (length > maximumLineLength)
            qCWarning(nowPlayingAdapterStreamLog) << "dropped a now-playing line of" << length << "bytes";
        else if (length > 0)
            handle(m_buffer.mid(start, length));
        start = newline + 1;
    }
    m_buffer.remove(0, start);
    if (!m_skippingLongLine && m_buffer.size() > maximumLineLength) {
        qCWarning(nowPlayingAdapterStreamLog) << "dropped a now-playing line of more than" << maximumLineLength << "bytes";
        m_skippingLongLine = true;
    }
    if (m_skippingLongLine)
        m_buffer.clear();
}

void NowPlayingAdapterStream::handle(const QByteArray& line)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return;
    const QJsonObject message = document.object();
    if (message.value(QLatin1String("type")).toString() != QLatin1String("data")
        || !message.value(QLatin1String("type")).isString())
        return;
    m_restartDelay = 1.0;
    const QJsonObject payload = message.value(QLatin1String("payload")).toObject();
    const QJsonValue diff = message.value(QLatin1String("diff"));
    if (diff.isBool() && diff.toBool()) {
        if (payload.isEmpty())
            return;
        reanchorPositionIfPlaybackFlips(payload);
        for (auto it = payload.begin(); it != payload.end(); ++it) {
            if (it.value().isNull())
                m_snapshot.remove(it.key());
            else
                m_snapshot.insert(it.key(), it.value());
        }
    } else {
        m_snapshot = payload;
    }
    if (m_onPayload)
        m_onPayload(m_snapshot.isEmpty() ? std::nullopt : std::optional<QJsonObject>(m_snapshot));
}

void NowPlayingAdapterStream::reanchorPositionIfPlaybackFlips(const QJsonObject& diff)
{
    if (m_snapshot.isEmpty() || diff.isEmpty() || diff.contains(QLatin1String("timestamp")))
        return;
    if (!diff.contains(QLatin1String("playing")) && !diff.contains(QLatin1String("playbackRate")))
        return;
    const Date now = m_clock.now();
    m_snapshot.insert(QStringLiteral("elapsedTime"), AdapterPayload::elapsed(m_snapshot, now));
    m_snapshot.insert(QStringLiteral("timestamp"), AdapterPayload::timestampText(now));
}

void NowPlayingAdapterStream::scheduleRestart()
{
    if (m_isStopped)
        return;
    const double delay = m_restartDelay;
    m_restartDelay = std::min(delay * 2, 30.0);
    QPointer<NowPlayingAdapterStream> self(this);
    m_scheduler(int(delay * 1000), [self] {
        if (self)
            self->launch();
    });
}
