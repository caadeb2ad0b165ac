#include "PrivateFiles/FolderWriters.h"

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// Whether `user` is the one member of `group`: the only account whose primary group it is,
// and no other account listed in it. A group nobody has as primary group is no private one
// (such groups serve shared programs). Read once per pair: accounts rarely change while the
// program runs, and a walk of the account list costs far more than the lookup.
bool isPrivateGroupOf(gid_t group, uid_t user)
{
    static std::mutex guard;
    static std::map<std::pair<gid_t, uid_t>, bool> known;
    const std::lock_guard lock(guard);
    if (const auto found = known.find({ group, user }); found != known.end())
        return found->second;

    bool alone = false;
    std::vector<char> buffer(16384);
    struct passwd ownerEntry {};
    struct passwd* owner = nullptr;
    struct group groupEntry {};
    struct group* groupFound = nullptr;
    if (::getpwuid_r(user, &ownerEntry, buffer.data(), buffer.size() / 2, &owner) == 0 && owner
        && ::getgrgid_r(group, &groupEntry, buffer.data() + buffer.size() / 2, buffer.size() / 2, &groupFound) == 0 && groupFound) {
        bool othersListed = false;
        for (char** member = groupFound->gr_mem; member && *member; ++member)
            othersListed = othersListed || std::strcmp(*member, owner->pw_name) != 0;
        bool primaryOfOwner = false;
        bool primaryOfOther = false;
        if (!othersListed) {
            std::vector<char> accountBuffer(16384);
            struct passwd account {};
            struct passwd* next = nullptr;
            ::setpwent();
            while (::getpwent_r(&account, accountBuffer.data(), accountBuffer.size(), &next) == 0 && next) {
                if (next->pw_gid != group)
                    continue;
                if (next->pw_uid == user)
                    primaryOfOwner = true;
                else
                    primaryOfOther = true;
            }
            ::endpwent();
        }
        alone = !othersListed && primaryOfOwner && !primaryOfOther;
    }
    known.emplace(std::pair { group, user }, alone);
    return alone;
}

}

bool PrivateFiles::othersMayWrite(const struct stat& status)
{
    if ((status.st_mode & S_IWOTH) != 0)
        return true;
    return (status.st_mode & S_IWGRP) != 0 && !isPrivateGroupOf(status.st_gid, status.st_uid);
}

bool PrivateFiles::holdsAnythingOfOthers(int folder)
{
    // Listed through a descriptor of its own: closing the listing leaves `folder` open.
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* entries = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!entries) {
        if (listed >= 0)
            ::close(listed);
        return true;
    }
    bool others = false;
    while (const dirent* entry = ::readdir(entries)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        struct stat status {};
        if (::fstatat(::dirfd(entries), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 || status.st_uid != ::geteuid()) {
            others = true;
            break;
        }
    }
    ::closedir(entries);
    return others;
}
