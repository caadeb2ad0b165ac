#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class UserDefaults;

// The offer, made once at launch, to copy the program into the Applications folder and open
// it from there. Folders, the prompt and the relaunch are settings of the caller, so the
// whole road runs in temporary folders; this platform has no Applications folder and makes
// no offer (the default environment says so). GUI thread.
namespace MoveToApplications {

inline const QString skipKey = QStringLiteral("app.skipMoveToApplications");

struct Answer {
    bool move = false;          // the user chose "Move to Applications"
    bool suppressFuture = false; // "Don’t ask again" was ticked
};

struct Environment {
    bool offersMove = false;      // whether this platform makes the offer at all
    QString bundlePath;           // the running program's bundle
    QString destinationFolder;    // where the copy goes ("/Applications")
    QStringList installedFolders; // a bundle inside one of these is never offered the move
    UserDefaults* defaults = nullptr;
    std::function<Answer()> ask;                          // the alert; by default a message box
    std::function<bool(const QString& path)> relaunch;    // opens the copy as a new instance
    std::function<void(const QString& source, const QString& reason)> showMoveFailed;
    std::function<void(const QString& path)> clearQuarantine; // dropping the download mark
};

// What the move did: the destination, or why nothing was moved (the source is never touched).
struct MoveResult {
    std::optional<QString> destination;
    QString error;
};

// This process's environment: no offer on this platform.
Environment defaultEnvironment();

// True when the program started moving itself and reopens from the copy: the caller stops
// its start-up at once. False in every other case.
bool offerIfNeeded(const Environment& environment);

// Whether the bundle already lies inside one of the folders (the trailing "/" counts, so
// "Applications Extra" is not inside "Applications").
bool isInstalled(const QString& bundlePath, const QStringList& installedFolders);

// Copies `source` into `folder` under its own name through a hidden staging copy. An item
// of the same name is replaced only when it is the same program (same bundle identifier)
// at the same or an older version; a failed step removes the staging copy and leaves any
// existing item as it was.
MoveResult move(const QString& source, const QString& folder, const std::function<void(const QString&)>& clearQuarantine = {});

}
