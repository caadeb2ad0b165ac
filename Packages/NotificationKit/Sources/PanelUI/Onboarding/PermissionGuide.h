#pragma once

#include <QList>
#include <QObject>

#include <functional>

// The floating guide that walks the user through granting a permission beside System
// Settings. Only the interface lives here; the onboarding module provides the real guide and
// installs it with `setShared`.
class PermissionGuide {
public:
    enum class Kind { controlOtherApps, fullDiskAccess };

    virtual ~PermissionGuide() = default;

    // Closes a guide already on screen and opens the one for `kind`.
    virtual void show(Kind kind, std::function<void()> onFinish = {}) = 0;
    // Whether a guide is on screen.
    virtual bool isShowing() const { return false; }

    // The installed guide; until one is installed, a guide that only logs the request.
    static PermissionGuide& shared();
    // Installs `guide` (not owned); nullptr restores the logging one.
    static void setShared(PermissionGuide* guide);
};

// Told each time a guide shows or hides, after `isShowing` has its new value (the setup
// window steps out of System Settings' way while one shows).
class PermissionGuideEvents : public QObject {
    Q_OBJECT
public:
    static PermissionGuideEvents& shared();

signals:
    void visibilityDidChange();

private:
    using QObject::QObject;
};

// Remembers every request, for tests and the gallery.
class RecordingPermissionGuide final : public PermissionGuide {
public:
    void show(Kind kind, std::function<void()> onFinish = {}) override
    {
        shown.append(kind);
        if (onFinish)
            finishers.append(std::move(onFinish));
    }

    QList<Kind> shown;
    QList<std::function<void()>> finishers;
};
