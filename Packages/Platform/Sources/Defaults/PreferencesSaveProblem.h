#pragma once

#include <QString>

// Why the preferences could not be written to their file, in the terms the user is told.
struct PreferencesSaveProblem {
    enum class Cause {
        none,             // the last write succeeded (or none failed yet)
        readOnlyFile,     // the file's own mode forbids writing it
        readOnlyDisk,     // the file system is mounted read-only
        diskFull,         // no space (or quota) left
        permissionDenied, // the folder may not be written
        unreadableFileKept, // an unreadable file that could not be moved aside must not be overwritten
        other,            // anything else: see systemMessage
    };

    Cause cause = Cause::none;
    // The system's own words for the error ("No space left on device"), for the log and for
    // causes without words of their own.
    QString systemMessage;

    // From a failed step's error number; `existingFileReadOnly` when the file itself refused.
    static PreferencesSaveProblem fromError(int error, bool existingFileReadOnly);

    bool isProblem() const { return cause != Cause::none; }
    bool operator==(const PreferencesSaveProblem&) const = default;
};
