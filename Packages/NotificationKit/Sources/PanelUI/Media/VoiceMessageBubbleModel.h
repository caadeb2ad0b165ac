#pragma once

#include "PanelUI/Media/AudioPlayerService.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <optional>

// One voice message as its bubble shows it: whether the shared player has it loaded and
// plays it, the waveform's bars and progress, the time text, and the colours for the
// message's side, app and colour scheme. The file's length is read off the GUI thread
// once per file, for the time shown before it is played.
class VoiceMessageBubbleModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(QString playbackID READ playbackID WRITE setPlaybackID NOTIFY stateChanged)
    Q_PROPERTY(bool isFromMe READ isFromMe WRITE setIsFromMe NOTIFY coloursChanged)
    Q_PROPERTY(QString appBundleID READ appBundleID WRITE setAppBundleID NOTIFY coloursChanged)
    Q_PROPERTY(int colorScheme READ colorScheme WRITE setColorScheme NOTIFY coloursChanged)
    Q_PROPERTY(AudioPlayerService* player READ player WRITE setPlayer NOTIFY stateChanged)
    Q_PROPERTY(bool isActive READ isActive NOTIFY stateChanged)
    Q_PROPERTY(bool showsPause READ showsPause NOTIFY stateChanged)
    // The last try to play this message failed: the bubble says so instead of offering play.
    Q_PROPERTY(bool didFail READ didFail NOTIFY stateChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString timeLabel READ timeLabel NOTIFY stateChanged)
    Q_PROPERTY(QString rateLabel READ rateLabel NOTIFY stateChanged)
    Q_PROPERTY(QList<double> barHeights READ barHeights NOTIFY stateChanged)
    Q_PROPERTY(QColor accent READ accent NOTIFY coloursChanged)
    Q_PROPERTY(QColor barIdle READ barIdle NOTIFY coloursChanged)
    Q_PROPERTY(QColor bubbleFill READ bubbleFill NOTIFY coloursChanged)
    Q_PROPERTY(QColor timeColor READ timeColor NOTIFY coloursChanged)

public:
    static constexpr int barCount = 24;

    explicit VoiceMessageBubbleModel(QObject* parent = nullptr);

    QUrl url() const { return m_url; }
    void setUrl(const QUrl& url);
    QString playbackID() const { return m_playbackID; }
    void setPlaybackID(const QString& id);
    bool isFromMe() const { return m_isFromMe; }
    void setIsFromMe(bool isFromMe);
    QString appBundleID() const { return m_appBundleID; }
    void setAppBundleID(const QString& bundleID);
    int colorScheme() const { return m_colorScheme; }
    void setColorScheme(int scheme);
    // The player this bubble follows; the shared one unless another was set.
    AudioPlayerService* player() const;
    void setPlayer(AudioPlayerService* player);

    bool isActive() const;
    bool showsPause() const;
    bool didFail() const;
    double progress() const;
    QString timeLabel() const;
    QString rateLabel() const;
    QList<double> barHeights() const;
    std::optional<double> knownDuration() const { return m_knownDuration; }

    QColor accent() const;
    QColor barIdle() const;
    QColor bubbleFill() const;
    QColor timeColor() const;

    Q_INVOKABLE void togglePlayPause();
    Q_INVOKABLE void cycleRate();
    // Whether bar `index` is drawn as played.
    Q_INVOKABLE bool isBarPlayed(int index) const;
    Q_INVOKABLE double barWidth(double width) const;

    void classBegin() override { }
    // A bubble made in QML without a player follows the shared one.
    void componentComplete() override;

signals:
    void urlChanged();
    void stateChanged();
    void progressChanged();
    void coloursChanged();
    void durationLoaded();

private:
    void loadDuration();

    QUrl m_url;
    QString m_playbackID;
    bool m_isFromMe = false;
    QString m_appBundleID;
    int m_colorScheme = 0;
    QPointer<AudioPlayerService> m_player;
    std::optional<double> m_knownDuration;
    quint64 m_generation = 0;
};
