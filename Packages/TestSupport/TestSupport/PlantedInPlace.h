#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// What may stand in the place of a file the program writes: a link to a regular file of the
// user's elsewhere, a link to /dev/zero, a link to a file of another user, a pipe, and a
// regular file of another user. The rows of another user's are made only when the tests run
// as root (who alone can give a file away); CI runs as root. After a writer ran, what each
// one points at (or the other user's file) must be exactly as it was: a writer that follows
// the link to /dev/zero fails here instead of leaving the machine without the device.
class PlantedInPlace {
public:
    enum class Kind { linkToOwnFileElsewhere, linkToDevice, linkToOthersFile, pipe, othersFile };

    // The owner the files of "another user" are given: nobody.
    static constexpr uid_t otherUser = 65534;

    static bool canGiveFilesAway() { return ::geteuid() == 0; }

    // Every kind this run can plant: those of another user only as root.
    static std::vector<Kind> kinds()
    {
        std::vector<Kind> all { Kind::linkToOwnFileElsewhere, Kind::linkToDevice, Kind::pipe };
        if (canGiveFilesAway()) {
            all.push_back(Kind::linkToOthersFile);
            all.push_back(Kind::othersFile);
        } else {
            std::cout << "[ SKIPPED  ] the rows of another user's file: not running as root\n";
        }
        return all;
    }

    static const char* nameOf(Kind kind)
    {
        switch (kind) {
        case Kind::linkToOwnFileElsewhere: return "a link to a file of the user's elsewhere";
        case Kind::linkToDevice: return "a link to /dev/zero";
        case Kind::linkToOthersFile: return "a link to a file of another user";
        case Kind::pipe: return "a pipe";
        case Kind::othersFile: return "a file of another user";
        }
        return "";
    }

    // What a file planted holds unless told.
    static QByteArray heldBefore() { return "held before, by its owner\n"; }

    // Plants `kind` at `path` (its folder made); a file it points at lives in `elsewhere` and
    // holds `targetBytes`.
    PlantedInPlace(Kind kind, QString path, const QString& elsewhere, QByteArray targetBytes = heldBefore())
        : m_kind(kind)
        , m_path(std::move(path))
        , m_targetBytes(std::move(targetBytes))
    {
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        QDir().mkpath(elsewhere);
        const QByteArray name = QFile::encodeName(m_path);
        switch (kind) {
        case Kind::linkToOwnFileElsewhere:
        case Kind::linkToOthersFile:
            m_target = QDir(elsewhere).filePath(QFileInfo(m_path).fileName());
            m_made = makeTarget(kind == Kind::linkToOthersFile) && ::symlink(QFile::encodeName(m_target).constData(), name.constData()) == 0;
            break;
        case Kind::linkToDevice:
            m_target = QStringLiteral("/dev/zero");
            m_made = ::stat("/dev/zero", &m_targetBefore) == 0 && ::symlink("/dev/zero", name.constData()) == 0;
            break;
        case Kind::pipe:
            m_made = ::mkfifo(name.constData(), 0600) == 0;
            break;
        case Kind::othersFile:
            m_target = m_path;
            m_made = makeTarget(true);
            break;
        }
    }

    bool made() const { return m_made; }
    Kind kind() const { return m_kind; }
    // The file a link points at, or the other user's file; empty for a pipe.
    const QString& target() const { return m_target; }
    // Whether what was planted points at (or the other user's file) is as it was: the same
    // bytes, mode and owner; /dev/zero the same character device.
    testing::AssertionResult targetUnchanged() const
    {
        if (m_target.isEmpty())
            return testing::AssertionSuccess();
        struct stat now {};
        if (::lstat(QFile::encodeName(m_target).constData(), &now) != 0)
            return testing::AssertionFailure() << m_target.toStdString() << " is gone";
        if (m_kind == Kind::linkToDevice) {
            if (!S_ISCHR(now.st_mode) || now.st_rdev != m_targetBefore.st_rdev)
                return testing::AssertionFailure() << "/dev/zero is no longer the character device it was";
            return testing::AssertionSuccess();
        }
        if (!S_ISREG(now.st_mode) || now.st_uid != m_targetBefore.st_uid || (now.st_mode & 07777) != (m_targetBefore.st_mode & 07777))
            return testing::AssertionFailure() << m_target.toStdString() << " changed its kind, owner or mode";
        QFile file(m_target);
        if (!file.open(QIODevice::ReadOnly) || file.readAll() != m_targetBytes)
            return testing::AssertionFailure() << m_target.toStdString() << " was written";
        return testing::AssertionSuccess();
    }

    // The names beside the path that the planted thing was set aside under.
    QStringList setAside() const
    {
        const QFileInfo info(m_path);
        return info.dir().entryList({ info.fileName() + QStringLiteral(".unreadable-*") },
                                    QDir::AllEntries | QDir::System | QDir::Hidden);
    }

    // What the path holds when it is now a regular file of this user's (a link not followed).
    std::optional<QByteArray> ownFileBytes() const
    {
        struct stat status {};
        if (::lstat(QFile::encodeName(m_path).constData(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid())
            return std::nullopt;
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    }

    // Whether the path is still a link to the target (a link of the user's that is followed).
    bool stillLinked() const { return QFileInfo(m_path).isSymLink() && QFileInfo(m_path).symLinkTarget() == m_target; }

    // Whether a writer that was handed the path and wrote something holding `mark` left it
    // soundly. The target is unchanged (checked apart, by targetUnchanged()). A link of the
    // user's own that the writer follows on purpose (`followsOwnLink`) stays and its target
    // holds the write instead. A file of another user is left alone and the writer says it
    // failed (when it says anything: `reported`). Anything else is set aside beside the path
    // and a fresh file of the user's takes the name.
    testing::AssertionResult leftSoundly(bool followsOwnLink, std::optional<bool> reported, const QByteArray& mark) const
    {
        if (m_kind == Kind::othersFile) {
            if (reported.value_or(false))
                return testing::AssertionFailure() << "the writer says it wrote over another user's file";
            return testing::AssertionSuccess();
        }
        if (reported && !*reported)
            return testing::AssertionFailure() << "the writer says it failed";
        if (followsOwnLink && m_kind == Kind::linkToOwnFileElsewhere) {
            QFile file(m_target);
            if (!stillLinked() || !file.open(QIODevice::ReadOnly) || !file.readAll().contains(mark))
                return testing::AssertionFailure() << "the user's own link was not kept and written through";
            struct stat now {};
            if (::stat(QFile::encodeName(m_target).constData(), &now) != 0 || (now.st_mode & 07777) != (m_targetBefore.st_mode & 07777))
                return testing::AssertionFailure() << "the linked file did not keep its mode";
            return testing::AssertionSuccess();
        }
        if (setAside().size() != 1)
            return testing::AssertionFailure() << "what was planted was not set aside once: " << setAside().join(u' ').toStdString();
        const std::optional<QByteArray> bytes = ownFileBytes();
        if (!bytes || !bytes->contains(mark))
            return testing::AssertionFailure() << "no fresh file of the user's holds the write";
        return testing::AssertionSuccess();
    }

private:
    bool makeTarget(bool ofAnotherUser)
    {
        QFile file(m_target);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(m_targetBytes) != m_targetBytes.size())
            return false;
        file.close();
        const QByteArray name = QFile::encodeName(m_target);
        if (::chmod(name.constData(), 0644) != 0)
            return false;
        if (ofAnotherUser && ::chown(name.constData(), otherUser, otherUser) != 0)
            return false;
        return ::stat(name.constData(), &m_targetBefore) == 0;
    }

    Kind m_kind;
    QString m_path;
    QByteArray m_targetBytes;
    QString m_target;
    struct stat m_targetBefore {};
    bool m_made = false;
};
