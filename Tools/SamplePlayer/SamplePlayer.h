#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantMap>

class QAudioSink;
class QIODevice;

// Three sample tracks played one after another (and again from the first). Nothing is
// decoded: the position follows the clock, and a quiet tone of the track's own pitch plays
// where an audio output exists.
class SamplePlayer final : public QObject {
    Q_OBJECT
public:
    struct Track {
        QString title;
        QString artist;
        QString album;
        qint64 lengthMicroseconds;
        double pitch;
    };

    SamplePlayer(QString coverFolder, bool startPlaying, QObject* parent = nullptr);

    static const QList<Track>& tracks();

    QString playbackStatus() const { return m_playing ? QStringLiteral("Playing") : QStringLiteral("Paused"); }
    QVariantMap metadata() const;
    qint64 position() const;

    void playPause() { setPlaying(!m_playing); }
    void setPlaying(bool playing);
    void next();
    void previous();
    void setPosition(const QString& trackID, qint64 microseconds);
    void seekBy(qint64 microseconds);

signals:
    // Which MPRIS properties changed (for PropertiesChanged).
    void propertiesChanged(const QStringList& names);
    void seeked(qint64 position);

private:
    void select(int index);
    void anchor(qint64 position);
    void scheduleEnd();
    void updateTone();

    QString m_coverFolder;
    int m_index = 0;
    bool m_playing = false;
    qint64 m_anchorPosition = 0;
    QDateTime m_anchorTime;
    QTimer m_endOfTrack;
    QAudioSink* m_sink = nullptr;
    QIODevice* m_tone = nullptr;
};
