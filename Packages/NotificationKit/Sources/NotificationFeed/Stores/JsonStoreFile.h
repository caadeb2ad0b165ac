#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMutex>
#include <QString>

#include <optional>

// The JSON file behind one of our stores, whose root is an object. A missing file reads as
// empty. A file that exists but cannot be read as a JSON object is moved aside (and logged)
// instead of being overwritten later, so a damaged file never silently costs the user data.
class JsonStoreFile {
public:
    JsonStoreFile(QString path, const QLoggingCategory& log);

    const QString& path() const { return m_path; }

    // The root object's members; empty when there is no file or it was moved aside.
    QJsonObject load();

    // The loaded file had entries its store could not read: the next write or removal first
    // keeps a copy of the file as it is, since the store writes back only what it read.
    void keepOriginalBeforeNextWrite() { m_keepOriginal = true; }

    // Writes `json` atomically as a file only the user can read (0600), creating the folder
    // (0700); gives the reason when it failed.
    std::optional<QString> write(const QByteArray& json);
    // Deletes the file; a missing file is fine.
    void remove();
    // Why the last write failed; nothing once one succeeded or the file was removed. Any thread.
    std::optional<QString> lastWriteFailure() const;

private:
    std::optional<QString> remembered(std::optional<QString> failure);

    void moveAside(const QString& reason);
    // False when a copy was due and could not be made.
    bool keepOriginalIfNeeded();

    QString m_path;
    const QLoggingCategory& m_log;
    // Set when an unreadable file could not be moved aside: writing would destroy it.
    bool m_writeBlocked = false;
    bool m_keepOriginal = false;
    mutable QMutex m_failureLock;
    std::optional<QString> m_lastWriteFailure;
};
