#pragma once

#include "PanelUI/Settings/PermissionProbes.h"
#include "SampleSystem/SampleSystem.h"
#include "WindowServer/WindowList.h"

#include <memory>

class SimulatedNotificationCenter;

// Over a sample home, the permission stand-ins follow the home's sample system: the
// microphone, speech, Automation, Bluetooth and trackpad answers, Full Disk Access, and the
// simulated Notification Center's trust (Accessibility). Installed while this object lives.
class SampleSystemStandIns {
public:
    // None when the home has no sample system file.
    static std::unique_ptr<SampleSystemStandIns> createForSampleHome(SimulatedNotificationCenter* simulation);

    SampleSystemStandIns(const QString& path, SimulatedNotificationCenter* simulation);
    ~SampleSystemStandIns();

    SampleSystem& system() { return m_system; }

private:
    // Full Disk Access as the sample system says; the rest as the system's probes read it.
    class Probes final : public PermissionProbes {
    public:
        explicit Probes(SampleSystem& system) : m_system(system) {}
        bool fullDiskAccess() const override;
        AccessibilityPermission::State accessibility() const override { return m_fallback.accessibility(); }
        bool systemNotificationCenterGestureOn() const override { return m_fallback.systemNotificationCenterGestureOn(); }
        PermissionStatus microphone() const override { return m_fallback.microphone(); }
        PermissionStatus speechRecognition() const override { return m_fallback.speechRecognition(); }

    private:
        SampleSystem& m_system;
        SystemPermissionProbes m_fallback;
    };

    // System Settings runs in the sample system; its window shows once a settings link opened.
    class SettingsWindowList final : public WindowList {
    public:
        static constexpr qint64 systemSettingsProcess = 4242;
        std::optional<QList<ListedWindow>> onScreenWindows() const override;
    };

    void applyTrust();

    SampleSystem m_system;
    SimulatedNotificationCenter* m_simulation = nullptr;
    SampleSystemPermissions m_permissions;
    std::shared_ptr<SampleSystemAppleEvents> m_appleEvents;
    SampleSystemBluetooth m_bluetooth;
    SampleSystemTrackpad m_trackpad;
    Probes m_probes;
    SettingsWindowList m_windows;
};
