#pragma once

#include <QList>
#include <QVariantMap>

#include <optional>

// The on-screen windows as the window server lists them, front to back: the owner's process
// id, the window layer (0 for ordinary windows) and the bounds dictionary ("X", "Y", "Width",
// "Height", measured from the top left of the primary screen), any of which may be missing.
struct ListedWindow {
    qint64 ownerProcessIdentifier = 0;
    int layer = 0;
    QVariantMap bounds;
    friend bool operator==(const ListedWindow&, const ListedWindow&) = default;
};

class WindowList {
public:
    virtual ~WindowList() = default;
    // None when the list cannot be read.
    virtual std::optional<QList<ListedWindow>> onScreenWindows() const = 0;

    // This desktop's unless replaced (tests, the sample run).
    static WindowList& shared();
    // nullptr restores this desktop's.
    static void setShared(WindowList* list);
};

// This desktop lists no other program's windows to us: the list is empty.
class LinuxWindowList final : public WindowList {
public:
    std::optional<QList<ListedWindow>> onScreenWindows() const override { return QList<ListedWindow> {}; }
};

// A list a test sets; `readable` false makes it unreadable.
class ScriptedWindowList final : public WindowList {
public:
    QList<ListedWindow> windows;
    bool readable = true;
    std::optional<QList<ListedWindow>> onScreenWindows() const override
    {
        if (!readable)
            return std::nullopt;
        return windows;
    }
};
