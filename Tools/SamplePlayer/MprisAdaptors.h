#pragma once

#include "SamplePlayer.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusObjectPath>
#include <QString>

#include <utility>

// The two MPRIS interfaces of the sample player.
class MprisRootAdaptor final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ yes)
    Q_PROPERTY(bool CanRaise READ no)
    Q_PROPERTY(bool HasTrackList READ no)
    Q_PROPERTY(QString Identity READ identity)
    Q_PROPERTY(QString DesktopEntry READ desktopEntry)
    Q_PROPERTY(QStringList SupportedUriSchemes READ none)
    Q_PROPERTY(QStringList SupportedMimeTypes READ none)
public:
    MprisRootAdaptor(QObject* object, QString desktopEntry)
        : QDBusAbstractAdaptor(object)
        , m_desktopEntry(std::move(desktopEntry))
    {
    }
    bool yes() const { return true; }
    bool no() const { return false; }
    QString identity() const { return QStringLiteral("Kestovan Sample Player"); }
    QString desktopEntry() const { return m_desktopEntry; }
    QStringList none() const { return {}; }
public slots:
    void Raise() {}
    void Quit() { QCoreApplication::quit(); }

private:
    QString m_desktopEntry;
};

class MprisPlayerAdaptor final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(double Rate READ one)
    Q_PROPERTY(double MinimumRate READ one)
    Q_PROPERTY(double MaximumRate READ one)
    Q_PROPERTY(double Volume READ one)
    Q_PROPERTY(bool CanGoNext READ yes)
    Q_PROPERTY(bool CanGoPrevious READ yes)
    Q_PROPERTY(bool CanPlay READ yes)
    Q_PROPERTY(bool CanPause READ yes)
    Q_PROPERTY(bool CanSeek READ yes)
    Q_PROPERTY(bool CanControl READ yes)
public:
    MprisPlayerAdaptor(SamplePlayer* player, QObject* object)
        : QDBusAbstractAdaptor(object)
        , m_player(player)
    {
        connect(player, &SamplePlayer::seeked, this, [this](qint64 position) { emit Seeked(position); });
    }
    QString playbackStatus() const { return m_player->playbackStatus(); }
    QVariantMap metadata() const { return m_player->metadata(); }
    qlonglong position() const { return m_player->position(); }
    double one() const { return 1.0; }
    bool yes() const { return true; }
public slots:
    void PlayPause() { m_player->playPause(); }
    void Play() { m_player->setPlaying(true); }
    void Pause() { m_player->setPlaying(false); }
    void Stop() { m_player->setPlaying(false); }
    void Next() { m_player->next(); }
    void Previous() { m_player->previous(); }
    void Seek(qlonglong offset) { m_player->seekBy(offset); }
    void SetPosition(const QDBusObjectPath& track, qlonglong position) { m_player->setPosition(track.path(), position); }
    void OpenUri(const QString&) {}
signals:
    void Seeked(qlonglong position);

private:
    SamplePlayer* m_player;
};
