#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <optional>

// An application as the window system sees it: what screen time counts.
struct ActiveApplication {
    // Dock and desktop windows belong to background-only processes.
    enum class Policy { regular, accessory, prohibited };

    QString bundleIdentifier; // empty when none could be found
    QString localizedName;    // empty when none
    qint64 processIdentifier = 0;
    Policy policy = Policy::regular;

    friend bool operator==(const ActiveApplication&, const ActiveApplication&) = default;
};

// Which application is frontmost, which process activates, and what runs by process id.
// `activated` is emitted on the main thread whenever another window comes to the front.
class ApplicationActivity : public QObject {
    Q_OBJECT
public:
    virtual std::optional<ActiveApplication> frontmostApplication() const = 0;
    virtual std::optional<ActiveApplication> application(qint64 processIdentifier) const = 0;
    // Whether activations are reported at all (no EWMH window manager: none).
    virtual bool isAvailable() const = 0;

signals:
    void activated(qint64 processIdentifier);

protected:
    using QObject::QObject;
};

// Where no window manager reports the frontmost window (Wayland, a bare X server): nothing
// is ever frontmost and nothing activates.
class UnavailableApplicationActivity final : public ApplicationActivity {
    Q_OBJECT
public:
    using ApplicationActivity::ApplicationActivity;
    std::optional<ActiveApplication> frontmostApplication() const override { return std::nullopt; }
    std::optional<ActiveApplication> application(qint64) const override { return std::nullopt; }
    bool isAvailable() const override { return false; }
};

// Activations that tests and the sample run script: a list of applications by process id
// and a frontmost one.
class ScriptedApplicationActivity final : public ApplicationActivity {
    Q_OBJECT
public:
    using ApplicationActivity::ApplicationActivity;

    std::optional<ActiveApplication> frontmostApplication() const override;
    std::optional<ActiveApplication> application(qint64 processIdentifier) const override;
    bool isAvailable() const override { return true; }

    void add(const ActiveApplication& application);
    // Makes the application frontmost and reports its activation.
    void activate(qint64 processIdentifier);
    // Makes it frontmost without an activation (before the tracker starts).
    void setFrontmost(std::optional<qint64> processIdentifier);

private:
    QHash<qint64, ActiveApplication> m_applications;
    std::optional<qint64> m_frontmost;
};
