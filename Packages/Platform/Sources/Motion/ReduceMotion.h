#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class ToolRunner;

// The desktop's wish for less motion (its accessibility setting): GNOME's
// org.gnome.desktop.interface enable-animations switched off, or KDE's animation speed
// (AnimationDurationFactor in kdeglobals) at 0. Read once per process, off the GUI thread
// when `prefetch()` ran early enough.
class ReduceMotion {
public:
    struct Desktop {
        std::optional<bool> gnomeAnimations;    // enable-animations, when the schema answers
        std::optional<double> kdeAnimationFactor;
        friend bool operator==(const Desktop&, const Desktop&) = default;
    };

    static bool wanted(const Desktop& desktop);
    // AnimationDurationFactor of the [KDE] group of a kdeglobals file.
    static std::optional<double> kdeAnimationFactor(const QByteArray& kdeglobals);
    // GNOME's switch through gsettings, KDE's factor from the file at `kdeglobalsPath`.
    static Desktop read(ToolRunner& tools, const QString& kdeglobalsPath);

    // This session's setting, read now (blocking): GNOME's through gsettings, which asks the
    // settings store the session's environment selects, and KDE's from kdeglobals in the
    // user's configuration folder.
    static bool readSession();

    // Starts reading this session's setting in the background (once).
    static void prefetch();
    // This session's setting, read once; what `override` says when set.
    static bool enabled();
    // Tests and the sample run: answer this instead of the desktop (std::nullopt: the desktop).
    static void setOverride(std::optional<bool> value);
};
