#include "SamplePlayer.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QDBusObjectPath>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QMediaDevices>
#include <QPainter>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// An endless quiet sine wave.
class ToneDevice final : public QIODevice {
public:
    ToneDevice(double pitch, int sampleRate, QObject* parent)
        : QIODevice(parent), m_step(2 * std::numbers::pi * pitch / sampleRate)
    {
        open(QIODevice::ReadOnly);
    }
    void setPitch(double pitch, int sampleRate) { m_step = 2 * std::numbers::pi * pitch / sampleRate; }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return 4096 + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 samples = maxSize / 2;
        auto* out = reinterpret_cast<qint16*>(data);
        for (qint64 i = 0; i < samples; ++i) {
            out[i] = qint16(std::sin(m_phase) * 3000);
            m_phase = std::fmod(m_phase + m_step, 2 * std::numbers::pi);
        }
        return samples * 2;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    double m_step;
    double m_phase = 0;
};

constexpr int toneSampleRate = 44100;

void writeCover(const QString& path, int index)
{
    if (QFileInfo::exists(path))
        return;
    static const QColor colors[][2] = {{QColor(0xff2d55), QColor(0x5e5ce6)},
                                       {QColor(0x30b0c7), QColor(0x34c759)},
                                       {QColor(0xff9f0a), QColor(0xaf52de)}};
    QImage image(300, 300, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 300, 300);
    gradient.setColorAt(0, colors[index][0]);
    gradient.setColorAt(1, colors[index][1]);
    painter.fillRect(image.rect(), gradient);
    painter.setPen(QPen(QColor(255, 255, 255, 200), 10));
    painter.drawEllipse(QPointF(150, 150), 60 + 20 * index, 60 + 20 * index);
    painter.end();
    image.save(path, "PNG");
}

}

const QList<SamplePlayer::Track>& SamplePlayer::tracks()
{
    static const QList<Track> list = {
        {QStringLiteral("Harbour Lights"), QStringLiteral("The Sample Band"), QStringLiteral("Kestovan Sessions"),
         185'000'000, 440.0},
        {QStringLiteral("Paper Boats"), QStringLiteral("The Sample Band"), QStringLiteral("Kestovan Sessions"),
         161'000'000, 523.25},
        {QStringLiteral("Tidal Drift"), QStringLiteral("The Sample Band"), QStringLiteral("Kestovan Sessions"),
         210'000'000, 392.0},
    };
    return list;
}

SamplePlayer::SamplePlayer(QString coverFolder, bool startPlaying, QObject* parent)
    : QObject(parent)
    , m_coverFolder(std::move(coverFolder))
    , m_anchorTime(QDateTime::currentDateTimeUtc())
{
    if (!m_coverFolder.isEmpty() && QDir().mkpath(m_coverFolder)) {
        for (int index = 0; index < tracks().size(); ++index)
            writeCover(QStringLiteral("%1/cover-%2.png").arg(m_coverFolder).arg(index + 1), index);
    }
    m_endOfTrack.setSingleShot(true);
    connect(&m_endOfTrack, &QTimer::timeout, this, &SamplePlayer::next);
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (!output.isNull()) {
        QAudioFormat format;
        format.setSampleRate(toneSampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        if (output.isFormatSupported(format)) {
            m_sink = new QAudioSink(output, format, this);
            m_sink->setVolume(0.2);
            m_tone = new ToneDevice(tracks().constFirst().pitch, toneSampleRate, this);
        }
    }
    setPlaying(startPlaying);
}

QVariantMap SamplePlayer::metadata() const
{
    const Track& track = tracks().at(m_index);
    QVariantMap map{
        {QStringLiteral("mpris:trackid"),
         QVariant::fromValue(QDBusObjectPath(QStringLiteral("/com/kestovan/SamplePlayer/Track%1").arg(m_index + 1)))},
        {QStringLiteral("mpris:length"), qlonglong(track.lengthMicroseconds)},
        {QStringLiteral("xesam:title"), track.title},
        {QStringLiteral("xesam:artist"), QStringList{track.artist}},
        {QStringLiteral("xesam:album"), track.album},
    };
    const QString cover = QStringLiteral("%1/cover-%2.png").arg(m_coverFolder).arg(m_index + 1);
    if (!m_coverFolder.isEmpty() && QFileInfo(cover).isFile())
        map.insert(QStringLiteral("mpris:artUrl"), QUrl::fromLocalFile(cover).toString());
    return map;
}

qint64 SamplePlayer::position() const
{
    qint64 position = m_anchorPosition;
    if (m_playing)
        position += m_anchorTime.msecsTo(QDateTime::currentDateTimeUtc()) * 1000;
    return std::clamp<qint64>(position, 0, tracks().at(m_index).lengthMicroseconds);
}

void SamplePlayer::anchor(qint64 position)
{
    m_anchorPosition = std::clamp<qint64>(position, 0, tracks().at(m_index).lengthMicroseconds);
    m_anchorTime = QDateTime::currentDateTimeUtc();
    scheduleEnd();
}

void SamplePlayer::scheduleEnd()
{
    m_endOfTrack.stop();
    if (m_playing)
        m_endOfTrack.start(int((tracks().at(m_index).lengthMicroseconds - m_anchorPosition) / 1000) + 1);
}

void SamplePlayer::setPlaying(bool playing)
{
    const qint64 now = position();
    const bool changed = playing != m_playing;
    m_playing = playing;
    anchor(now);
    updateTone();
    if (changed)
        emit propertiesChanged({QStringLiteral("PlaybackStatus")});
}

void SamplePlayer::select(int index)
{
    m_index = (index + int(tracks().size())) % int(tracks().size());
    anchor(0);
    updateTone();
    emit propertiesChanged({QStringLiteral("Metadata")});
}

void SamplePlayer::next()
{
    select(m_index + 1);
}

void SamplePlayer::previous()
{
    // Like most players: back to the start unless the track has only just begun.
    if (position() > 3'000'000) {
        setPosition(metadata().value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path(), 0);
        return;
    }
    select(m_index - 1);
}

void SamplePlayer::setPosition(const QString& trackID, qint64 microseconds)
{
    if (trackID != metadata().value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path())
        return;
    if (microseconds < 0 || microseconds > tracks().at(m_index).lengthMicroseconds)
        return;
    anchor(microseconds);
    emit seeked(m_anchorPosition);
}

void SamplePlayer::seekBy(qint64 microseconds)
{
    anchor(position() + microseconds);
    emit seeked(m_anchorPosition);
}

void SamplePlayer::updateTone()
{
    if (!m_sink)
        return;
    static_cast<ToneDevice*>(m_tone)->setPitch(tracks().at(m_index).pitch, toneSampleRate);
    if (m_playing && m_sink->state() != QAudio::ActiveState)
        m_sink->start(m_tone);
    else if (!m_playing && m_sink->state() == QAudio::ActiveState)
        m_sink->suspend();
    if (m_playing && m_sink->state() == QAudio::SuspendedState)
        m_sink->resume();
}
