#pragma once

#include "Clock/Date.h"

#include <QString>

#include <functional>
#include <optional>

// The self-update machinery the update settings sit on: its stored preferences, a
// user-initiated check, and the reports it sends back.
class UpdateFramework {
public:
    struct Reports {
        std::function<void(const QString& displayVersion)> foundUpdate;
        std::function<void()> foundNoUpdate;
        std::function<void()> cycleFinished; // with or without an error
    };

    virtual ~UpdateFramework() = default;

    // Starts the framework (its scheduled checks run from here on) and sets who hears back.
    virtual void start(Reports reports) = 0;
    virtual bool automaticallyChecks() const = 0;
    virtual void setAutomaticallyChecks(bool value) = 0;
    virtual bool automaticallyDownloads() const = 0;
    virtual void setAutomaticallyDownloads(bool value) = 0;
    virtual double checkInterval() const = 0; // seconds
    virtual void setCheckInterval(double seconds) = 0;
    virtual std::optional<Date> lastCheckDate() const = 0;
    virtual void checkForUpdates() = 0;
    // Whether updates can be checked for at all on this machine.
    virtual bool canCheck() const = 0;
};

class UserDefaults;

// This Linux build has no update feed: the preferences are kept (in the user defaults under
// "app.updates.") so the settings page shows and remembers them, and a check ends at once
// with nothing found.
class NoUpdateFramework final : public UpdateFramework {
public:
    explicit NoUpdateFramework(UserDefaults& defaults);

    void start(Reports reports) override { m_reports = std::move(reports); }
    bool automaticallyChecks() const override;
    void setAutomaticallyChecks(bool value) override;
    bool automaticallyDownloads() const override;
    void setAutomaticallyDownloads(bool value) override;
    double checkInterval() const override;
    void setCheckInterval(double seconds) override;
    std::optional<Date> lastCheckDate() const override { return std::nullopt; }
    void checkForUpdates() override;
    bool canCheck() const override { return false; }

private:
    UserDefaults& m_defaults;
    Reports m_reports;
};
