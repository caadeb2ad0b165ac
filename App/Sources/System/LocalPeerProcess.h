#pragma once

#include <QtGlobal>

#include <optional>
#include <sys/types.h>

// The process at the other end of a connected local socket: for the single-instance socket,
// the copy of the program that listens there. A new copy ends it for good when it never
// answers the request to quit, so that nothing of it writes later over what the new copy
// stores.
struct LocalPeerProcess {
    pid_t pid = 0;
    // When it started, in clock ticks since boot: with the number, it names one process, so a
    // number the system gave to another process since is never taken for it.
    unsigned long long startTime = 0;

    // The peer of `socketDescriptor` when it is another process of this user that runs this
    // program, else none.
    static std::optional<LocalPeerProcess> ofSocket(qintptr socketDescriptor);
    // Whether the peer of `socketDescriptor` runs as this user (this process included).
    static bool isOfThisUser(qintptr socketDescriptor);
    // Whether the peer of `socketDescriptor` runs this program (this process included).
    static bool runsThisProgram(qintptr socketDescriptor);
    // Process `pid` when it still is the one that started at `startTime`, runs as this user,
    // runs this program and is not this process; else none. For a process named in a record of
    // its own, which anyone who can write the record may have made name another process.
    static std::optional<LocalPeerProcess> recorded(pid_t pid, unsigned long long startTime);
    // Whether process `pid` runs this program's executable: the same file, or one at the same
    // path (a copy started before the program was built again). Only such a process is ever
    // signalled.
    static bool processRunsThisProgram(pid_t pid);
    // The start time of process `pid`, or none once it is gone.
    static std::optional<unsigned long long> startTimeOf(pid_t pid);
    // The process at the other end of a connected local socket (this one included), or none.
    static std::optional<pid_t> processOf(qintptr socketDescriptor);
    // Whether process `pid` holds the exclusive lock (flock) on the file `device`:`inode`
    // through one of its descriptors: the system's own account of that descriptor
    // (/proc/<pid>/fdinfo) lists the lock. A process that only has the file open (a start still
    // waiting for the lock) does not hold it. Readable for a process of this user only.
    static bool holdsLockOn(pid_t pid, dev_t device, ino_t inode);

    // Whether this process has ended (its number is free or names another process now).
    bool isGone() const { return startTimeOf(pid) != startTime; }
    // Whether this process is stopped (by SIGSTOP, SIGTSTP and the like): it then takes no
    // request until it is continued.
    bool isStopped() const;
    // Sends SIGCONT when the process is still this one, running this program: a stopped process goes on, and reads
    // what was sent to it meanwhile. Whether it was sent.
    bool wake() const;
    // Sends SIGTERM when the process is still this one, running this program: a copy of the program takes it as a
    // request to quit and saves as it ends. Whether it was sent.
    bool terminate() const;
    // Sends SIGKILL when the process is still this one, running this program; whether it was
    // sent.
    bool endForGood() const;

private:
    // Not gone, and still running this program: the only process a signal may go to.
    bool maySignal() const { return pid > 0 && !isGone() && processRunsThisProgram(pid); }

public:
    friend bool operator==(const LocalPeerProcess&, const LocalPeerProcess&) = default;
};
