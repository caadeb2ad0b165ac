/*
 * Decides whether a banner is heard, then runs the player. Feed items teach which apps sound by
 * themselves; a later banner consults that table and the time of the app's last chime. Both tables
 * are keyed by lower-cased bundle id. The default player loads the chime on first use and keeps
 * it.
 */
#include "Banners/GlassSound.h"

#include "Logging/Log.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSet>
#include <QSoundEffect>
#include <QUrl>

namespace {

const QLoggingCategory& soundsLog()
{
    return Log::category(QStringLiteral("Sounds"));
}

}

GlassSound::GlassSound(Timeline& timeline, std::function<void()> player) : m_timeline(timeline), m_player(std::move(player))
{
    if (!m_player)
        m_player = [this] { playChime(); };
}

GlassSound::~GlassSound() = default;

GlassSound& GlassSound::shared()
{
    static GlassSound sound;
    return sound;
}

void GlassSound::learn(const QList<NotificationItem>& items)
{
    // Items come newest first: the first one of an app that says decides.
    QSet<QString> decided;
    for (const NotificationItem& item : items) {
        const QString app = item.appBundleID().toLower();
        if (decided.contains(app) || !item.requestsSound())
            continue;
        decided.insert(app);
        // Apps that no item speaks for keep what an earlier call learned.
        m_bringsOwnSound.insert(app, *item.requestsSound());
    }
}

void GlassSound::playSound(const QString& bundleID, std::optional<bool> requestsSound)
{
    const QString app = bundleID.toLower();
    // A request of false does not force the chime: the learned entry can still silence it.
    if (requestsSound.value_or(false) || bringsOwnSound(app))
        return;
    const double now = m_timeline.now();
    const auto last = m_lastPlayed.constFind(app);
    if (last != m_lastPlayed.constEnd() && now - *last < minimumIntervalPerApp)
        return;
    // Only a chime that plays moves the time: calls at 0, 0.6 and 1.2 s sound at 0 and 1.2.
    m_lastPlayed.insert(app, now);
    m_player();
}

void GlassSound::playAlertSound()
{
    // No app is named here, so neither the learned table nor the one-second limit applies.
    m_player();
}

void GlassSound::playChime()
{
    if (QMediaDevices::audioOutputs().isEmpty()) {
        // The flag is shared with the load error below, so at most one of the two messages is
        // logged.
        if (!m_saidSilent)
            qCInfo(soundsLog(), "no audio output; banners stay silent");
        m_saidSilent = true;
        return;
    }
    if (!m_effect) {
        // A child of the application: it goes while the media backend still exists, not
        // with the process-wide sound at exit.
        m_effect = new QSoundEffect(QCoreApplication::instance());
        m_effect->setSource(QUrl(QStringLiteral("qrc:/sounds/Glass.wav")));
        QObject::connect(m_effect, &QSoundEffect::statusChanged, m_effect, [this] {
            if (m_effect->status() == QSoundEffect::Error && !m_saidSilent) {
                m_saidSilent = true;
                qCInfo(soundsLog(), "the banner sound cannot be played; banners stay silent");
            }
        });
    }
    m_effect->play();
}
