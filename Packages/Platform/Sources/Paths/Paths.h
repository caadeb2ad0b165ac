#pragma once

#include <QString>

#include <optional>

// Where the program finds the user's and the system's folders.
//
// With a root set (the KESTOVAN_ROOT environment variable, or setRoot() in tests and the
// sample run), every folder lives under it: the home is <root>/Users/me and a system
// folder such as "/System/Library/UserNotifications/Bundles" is <root>/System/Library/...
// Without a root the real folders are used; the macOS-only ones simply do not exist here.
namespace Paths {

// The current root, or an empty text for the real machine.
QString root();
// Sets (or, with an empty text, clears) the root for the whole process.
void setRoot(const QString& root);

// The user's home folder.
QString home();
// A folder of the home, e.g. inHome("Library/Group Containers").
QString inHome(const QString& relativePath);
// An absolute system path mapped under the root ("/Applications" -> <root>/Applications).
QString system(const QString& absolutePath);

// The program's own folder in Application Support ("Kestovan"); not created here.
QString applicationSupport();
// The program's caches folder; not created here.
QString caches();
// A folder for temporary files that only this user can reach (0700, owned by the user, not a
// link): "kestovan" in the runtime folder ($XDG_RUNTIME_DIR) or, failing that, "Temporary" in
// the caches folder, when the folder above is the user's alone; otherwise
// "kestovan-temporary-<user id>" in the shared temporary folder (under a root:
// <root>/private/tmp, where neither "private" nor "tmp" may be a link), the same at every
// start so each finds it again; should that name be taken (a link, another user's folder, a
// folder others may write), "-2" and so on added, up to "-64", and past those none. The shared
// folder and each one on the way to it must be the user's or root's, and sticky where others
// may write it (another user's sticky folder is no shared one). Kept for the process while it
// passes the checks. A folder that fails them (even the user's own that others may write) is
// never used nor changed, and the log says which and why; empty when none could be made.
QString temporary();
// The file that keeps the program's user defaults.
QString preferencesFile();

// The folder of the program's executable (not under the root), where the helpers it starts
// or loads live; empty before the application object is made. Read once then, on the GUI
// thread, so any thread may ask: Qt's own look-up keeps a cache meant for the GUI thread.
QString programFolder();

// The per-user system folder that "getconf DARWIN_USER_DIR" prints on macOS. Under a root
// it is <root>/private/var/folders/kestovan/0; on the real machine getconf is asked, and
// nothing comes back where it prints nothing (as on Linux).
std::optional<QString> darwinUserDirectory();

// Joins path components so that a trailing slash on `base` does not double.
QString join(const QString& base, const QString& component);

// A name beside `path` for setting a copy of it aside, "<path>.<label>-<UTC stamp>", with
// "-2", "-3"... added until no file has it, so nothing set aside earlier is replaced.
QString unusedAsidePath(const QString& path, const QString& label);

}
