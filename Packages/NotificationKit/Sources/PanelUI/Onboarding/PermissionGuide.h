#pragma once

#include <QList>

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

    // The installed guide; until one is installed, a guide that only logs the request.
    static PermissionGuide& shared();
    // Installs `guide` (not owned); nullptr restores the logging one.
    static void setShared(PermissionGuide* guide);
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
