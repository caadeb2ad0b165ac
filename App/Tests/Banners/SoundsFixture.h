#pragma once

#include "FixtureBuilder/ToneFiles.h"
#include "Paths/Paths.h"
#include "Sound/SoundPlayer.h"
#include "Sounds/NotificationSounds.h"
#include "TestSupport/TemporaryHome.h"

#include <QDir>
#include <QFile>

#include <memory>

// A sound table over a temporary home: scripted players, a clock the test moves, the
// system sounds "Chime" (wav) and "Glass" (aiff, also as caf) plus the user's "Chime.AIFF"
// and a text file, and the Apple Default tone in a subfolder of the alert tones.
struct SoundsFixture {
    TemporaryHome home;
    ScriptedSoundPlayer player;
    ScriptedSoundPlayer alertPlayer;
    double now = 1000;
    QString systemFolder = Paths::system(QStringLiteral("/System/Library/Sounds"));
    QString userFolder = Paths::inHome(QStringLiteral("Library/Sounds"));
    QString tonesFolder = Paths::system(QStringLiteral("/System/Library/PrivateFrameworks/ToneLibrary.framework/Resources/AlertTones"));
    QString customFolder = Paths::join(Paths::applicationSupport(), QStringLiteral("Sounds"));

    SoundsFixture(bool withTone = true)
    {
        home.writeFile(systemFolder + "/Chime.wav", ToneFiles::wav(0.2));
        home.writeFile(systemFolder + "/Glass.aiff", ToneFiles::aiff(0.2));
        home.writeFile(systemFolder + "/Glass.caf", ToneFiles::caf(0.2));
        home.writeFile(userFolder + "/Chime.AIFF", ToneFiles::aiff(0.2));
        home.writeFile(userFolder + "/Tink.AIFF", ToneFiles::aiff(0.2));
        home.writeFile(userFolder + "/notes.txt", "not a sound");
        if (withTone)
            home.writeFile(tonesFolder + "/Modern/Rebound.caf", ToneFiles::caf(0.2));
    }

    SoundEnvironment environment()
    {
        SoundEnvironment env;
        env.defaults = &home.defaults();
        env.player = &player;
        env.alertPlayer = &alertPlayer;
        env.now = [this] { return now; };
        env.installedAppName = [](const QString& bundleID) -> std::optional<QString> {
            if (bundleID == QStringLiteral("com.example.installed"))
                return QStringLiteral("Installed.app Tool.app");
            return std::nullopt;
        };
        return env;
    }

    std::unique_ptr<NotificationSounds> table() { return std::make_unique<NotificationSounds>(environment()); }

    // An imported file as the table keeps it.
    NotificationSound customFile(const QString& fileName, const QString& displayName = QStringLiteral("Bell"))
    {
        home.writeFile(customFolder + u'/' + fileName, ToneFiles::wav(0.2));
        return NotificationSound::custom(fileName, displayName);
    }
    bool customExists(const QString& fileName) const { return QFile::exists(customFolder + u'/' + fileName); }
};
