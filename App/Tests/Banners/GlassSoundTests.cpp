/*
 * Checks when the chime is played and that the bundled sound has the expected form. GlassSound
 * gets its time from a ManualTimeline and its playing from a callback, so the first test counts
 * chimes without waiting or making noise; the second reads the wave file from the Qt resources.
 */
#include "Banners/GlassSound.h"
#include "Banners/Timeline.h"

#include "BannerTestbed.h"

#include <QFile>
#include <QtEndian>

namespace {

TEST(GlassSound, ChimesOncePerAppPerSecondAndNeverOverAnAppsOwnSound)
{
    ManualTimeline timeline;
    int chimes = 0;
    GlassSound sound(timeline, [&] { ++chimes; });
    sound.learn({ makeItem({ .id = QStringLiteral("1"), .app = QStringLiteral("com.example.loud"), .requestsSound = true }),
                  makeItem({ .id = QStringLiteral("2"), .app = QStringLiteral("com.example.loud"), .requestsSound = false }),
                  makeItem({ .id = QStringLiteral("3"), .app = QStringLiteral("com.example.quiet"), .requestsSound = false }) });
    EXPECT_TRUE(sound.bringsOwnSound(QStringLiteral("com.example.loud"))); // the newest item decides
    EXPECT_FALSE(sound.bringsOwnSound(QStringLiteral("com.example.quiet")));

    // The field after holds the seconds to advance before the call, and expectedChimes is the
    // running total following it. The quiet app chimes at 0 and is held back at 0.5; at 1.1 it
    // chimes again, which shows that the held-back call did not start a new second.
    const struct {
        QString app;
        std::optional<bool> requestsSound;
        double after;
        int expectedChimes;
    } steps[] = {
        { QStringLiteral("com.example.loud"), std::nullopt, 0, 0 },   // brings its own
        { QStringLiteral("com.example.quiet"), true, 0, 0 },          // this one requests its own
        { QStringLiteral("com.example.quiet"), std::nullopt, 0, 1 },
        { QStringLiteral("com.example.quiet"), std::nullopt, 0.5, 1 }, // within the second
        { QStringLiteral("com.example.other"), false, 0, 2 },
        { QStringLiteral("com.example.quiet"), std::nullopt, 0.6, 3 },
        { QString(), std::nullopt, 0, 4 },                             // an unknown app still chimes
    };
    for (const auto& step : steps) {
        timeline.advance(step.after);
        sound.playSound(step.app, step.requestsSound);
        EXPECT_EQ(chimes, step.expectedChimes) << step.app.toStdString();
    }
    // Alert sounds are not held to the one-second limit: both count, taking the total from 4 to 6.
    sound.playAlertSound();
    sound.playAlertSound();
    EXPECT_EQ(chimes, 6);
}

}

namespace {

TEST(GlassSound, TheChimeIsBundledAsAShortMonoWave)
{
    QFile file(QStringLiteral(":/sounds/Glass.wav"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    // The fixed offsets read below need a full 44-byte header.
    ASSERT_GT(data.size(), 44);
    EXPECT_TRUE(data.startsWith("RIFF"));
    EXPECT_EQ(data.mid(8, 4), QByteArray("WAVE"));
    const auto channels = qFromLittleEndian<quint16>(data.constData() + 22);
    const auto rate = qFromLittleEndian<quint32>(data.constData() + 24);
    EXPECT_EQ(channels, 1);
    // Two bytes per sample are assumed, as in 16-bit mono: at 44100 Hz, 44100 bytes of sound last
    // 0.5 seconds.
    const double seconds = double(data.size() - 44) / (rate * 2);
    EXPECT_GT(seconds, 0.2);
    EXPECT_LT(seconds, 1.5);
}

}
