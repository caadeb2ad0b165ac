#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Links planted in the folders a writer goes through, for the tests run as root (who alone can
// give files, folders and links away; CI runs as root): a folder of a chosen owner and mode
// holds a link of a chosen owner. A writer may follow the link only when the link and the
// folder are the user's own and neither group nor others may write the folder; whatever the
// link points at is snapshotted first (bytes, mode, owner, modification time) so a test can
// show it was left exactly as it was.
namespace PlantedLinks {

// The owner the files of "another user" are given: nobody.
constexpr uid_t otherUser = 65534;

inline bool canGiveFilesAway() { return ::geteuid() == 0; }

// One row of the table: who owns the link, who owns the folder that holds it, its mode.
struct Case {
    bool linkOfOther;
    bool folderOfOther;
    mode_t folderMode;

    // Whether a writer may follow the link.
    bool followed() const { return !linkOfOther && !folderOfOther && (folderMode & (S_IWGRP | S_IWOTH)) == 0; }
    std::string name() const
    {
        return std::string("a link of ") + (linkOfOther ? "another user" : "the user's") + " in a folder of "
            + (folderOfOther ? "another user" : "the user's") + " of mode " + modeName(folderMode);
    }

    // A mode as `ls` shows it in octal, "0755".
    static std::string modeName(mode_t mode)
    {
        char shown[8];
        std::snprintf(shown, sizeof shown, "%04o", unsigned(mode));
        return shown;
    }
};

inline std::string modeName(mode_t mode) { return Case::modeName(mode); }

// Link owner x folder owner x folder mode: only the first row may be followed.
inline std::vector<Case> cases()
{
    std::vector<Case> all;
    for (const mode_t mode : { mode_t(0755), mode_t(0775), mode_t(0757), mode_t(01777) }) {
        for (const bool folderOfOther : { false, true }) {
            for (const bool linkOfOther : { false, true })
                all.push_back({ linkOfOther, folderOfOther, mode });
        }
    }
    return all;
}

inline uid_t ownerIn(bool ofOther) { return ofOther ? otherUser : ::geteuid(); }

// Whether the user's files may go in a folder of that owner and mode: the user's (or root's)
// that neither group nor others may write, or one of root's that is sticky, as the system's
// shared /tmp is (root's folders are the user's own when the tests run as root).
inline bool filesMayGoIn(bool folderOfOther, mode_t folderMode)
{
    if (folderOfOther)
        return false;
    return (folderMode & (S_IWGRP | S_IWOTH)) == 0 || (::geteuid() == 0 && (folderMode & S_ISVTX) != 0);
}

// The modes of another user's folder that a test plants where the program keeps its files:
// one anyone may write (sticky, as /tmp is) and one others may write.
inline std::vector<mode_t> othersFolderModes() { return { mode_t(01777), mode_t(0757) }; }

// Makes `path` (and its parents) a folder of `owner` with `mode`. A folder the group may write
// is given the other user's group, one shared with other accounts, so the group's write is
// someone else's (a group of the owner's alone writes as the owner does).
inline bool makeFolder(const QString& path, uid_t owner, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    const gid_t group = (mode & S_IWGRP) != 0 ? gid_t(otherUser) : gid_t(owner);
    return QDir().mkpath(path) && ::chown(name.constData(), owner, group) == 0 && ::chmod(name.constData(), mode) == 0;
}

// Writes `bytes` to a new file `path` of `owner`, mode 0644, its folder made.
inline bool makeFile(const QString& path, const QByteArray& bytes, uid_t owner)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    const QByteArray name = QFile::encodeName(path);
    return ::chmod(name.constData(), 0644) == 0 && ::chown(name.constData(), owner, owner) == 0;
}

// Plants at `link` a link to `target`, owned as `c` says, in a folder owned and moded as `c`
// says (made when missing).
inline bool plant(const Case& c, const QString& link, const QString& target)
{
    const QByteArray name = QFile::encodeName(link);
    const uid_t owner = ownerIn(c.linkOfOther);
    return QDir().mkpath(QFileInfo(link).absolutePath()) && ::symlink(QFile::encodeName(target).constData(), name.constData()) == 0
        && ::lchown(name.constData(), owner, owner) == 0
        && makeFolder(QFileInfo(link).absolutePath(), ownerIn(c.folderOfOther), c.folderMode);
}

// What paths held when made: a file's bytes, its mode, owner and modification time; a folder's
// names too (nothing added, nothing removed).
class Snapshot {
public:
    explicit Snapshot(const QStringList& paths)
    {
        for (const QString& path : paths)
            m_taken.emplace(path, take(path));
    }

    testing::AssertionResult unchanged() const
    {
        for (const auto& [path, before] : m_taken) {
            if (const std::string change = differences(before, take(path)); !change.empty())
                return testing::AssertionFailure() << path.toStdString() << ": " << change;
        }
        return testing::AssertionSuccess();
    }

    // Whether what was at `taken` is now at `now` exactly as it was (a folder set aside keeps
    // its inode, mode, owner, time and names; only its name changed).
    testing::AssertionResult unchangedAt(const QString& taken, const QString& now) const
    {
        const auto it = m_taken.find(taken);
        if (it == m_taken.end())
            return testing::AssertionFailure() << taken.toStdString() << " was not taken";
        if (const std::string change = differences(it->second, take(now)); !change.empty())
            return testing::AssertionFailure() << taken.toStdString() << " now at " << now.toStdString() << ": " << change;
        return testing::AssertionSuccess();
    }

private:
    struct State {
        bool present = false;
        struct stat status {};
        QByteArray bytes;
        QStringList names;
    };

    static State take(const QString& path)
    {
        State state;
        state.present = ::lstat(QFile::encodeName(path).constData(), &state.status) == 0;
        if (S_ISREG(state.status.st_mode)) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                state.bytes = file.readAll();
        } else if (S_ISDIR(state.status.st_mode)) {
            state.names = QDir(path).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        }
        return state;
    }

    static std::string differences(const State& before, const State& now)
    {
        if (before.present != now.present)
            return now.present ? "appeared" : "is gone";
        const auto& a = before.status;
        const auto& b = now.status;
        if ((a.st_mode & S_IFMT) != (b.st_mode & S_IFMT) || a.st_ino != b.st_ino)
            return "was replaced";
        if ((a.st_mode & 07777) != (b.st_mode & 07777) || a.st_uid != b.st_uid || a.st_gid != b.st_gid)
            return "changed its mode or owner";
        if (a.st_mtim.tv_sec != b.st_mtim.tv_sec || a.st_mtim.tv_nsec != b.st_mtim.tv_nsec || a.st_size != b.st_size)
            return "was modified";
        if (before.bytes != now.bytes)
            return "was written";
        if (before.names != now.names)
            return ("holds other names now: " + now.names.join(u' ')).toStdString();
        return {};
    }

    std::map<QString, State> m_taken;
};

// The names beside `path` that what was at it was set aside under.
inline QStringList setAside(const QString& path)
{
    const QFileInfo info(path);
    return info.dir().entryList({ info.fileName() + QStringLiteral(".unreadable-*") }, QDir::AllEntries | QDir::System | QDir::Hidden);
}

// Expects what was at `taken`, a folder, set aside once beside `now` (the same path, or the
// one it was moved to), kept as `before` took it, with its file `name` in it as it was; false,
// with nothing more checked, when it was not set aside once.
inline bool expectFolderSetAsideWhole(const Snapshot& before, const QString& taken, const QString& now, const QString& name)
{
    const QStringList aside = setAside(now);
    EXPECT_EQ(aside.size(), 1) << aside.join(u' ').toStdString();
    if (aside.size() != 1)
        return false;
    const QString keptAt = QFileInfo(now).dir().filePath(aside.first());
    EXPECT_TRUE(before.unchangedAt(taken, keptAt));
    EXPECT_TRUE(before.unchangedAt(taken + u'/' + name, keptAt + u'/' + name));
    return true;
}

// What `path` holds when it is a regular file of the user's (a link not followed).
inline std::optional<QByteArray> ownFileBytes(const QString& path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

}

// The link-ownership tests need root: skipped, saying why, elsewhere.
#define SKIP_UNLESS_ROOT_CAN_PLANT_LINKS()                                                              \
    do {                                                                                                 \
        if (!PlantedLinks::canGiveFilesAway())                                                           \
            GTEST_SKIP() << "links and folders of another user can be planted only as root (CI runs as root)"; \
    } while (false)
