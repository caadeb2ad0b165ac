#pragma once

#include "Banners/BannerSounds.h"
#include "Banners/Timeline.h"

#include <QSoundEffect>

#include <QHash>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>


// The banners' sound: the bundled "Glass" chime through Qt Multimedia. A notification whose
// app brings its own sound (the notification requests one, or the app's newest notification
// that says did) stays silent, since the system plays that one; each app is heard at most
// once a second. With no audio output the program goes on silently and says so once.
class GlassSound final : public BannerSounds {
public:
    static constexpr double minimumIntervalPerApp = 1;

    // `player` makes the sound; by default the bundled chime is played.
    explicit GlassSound(Timeline& timeline = Timeline::system(), std::function<void()> player = {});
    ~GlassSound() override;

    static GlassSound& shared();

    void learn(const QList<NotificationItem>& items) override;
    void playSound(const QString& bundleID, std::optional<bool> requestsSound) override;
    void playAlertSound() override;

    // Whether the app is known to bring its own sound.
    bool bringsOwnSound(const QString& bundleID) const { return m_bringsOwnSound.value(bundleID.toLower(), false); }

private:
    void playChime();

    Timeline& m_timeline;
    std::function<void()> m_player;
    QPointer<QSoundEffect> m_effect; // owned by the application, which outlives no static
    QHash<QString, bool> m_bringsOwnSound; // lower-cased bundle id -> brings its own sound
    QHash<QString, double> m_lastPlayed;   // lower-cased bundle id -> timeline seconds
    bool m_saidSilent = false;
};
