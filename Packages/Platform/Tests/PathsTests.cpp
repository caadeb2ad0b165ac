#include "Paths/Paths.h"
#include "TestSupport/TemporaryHome.h"

#include <gtest/gtest.h>

TEST(Paths, JoinNeverDoublesSlashes)
{
    const struct { const char* base; const char* component; const char* joined; } cases[] = {
        { "/a", "b", "/a/b" },
        { "/a/", "b", "/a/b" },
        { "/a//", "/b", "/a/b" },
        { "/", "b", "/b" },
        { "", "b", "b" },
        { "/a", "", "/a" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Paths::join(QString::fromLatin1(c.base), QString::fromLatin1(c.component)), QString::fromLatin1(c.joined));
}

TEST(Paths, EveryFolderLivesUnderTheRoot)
{
    TemporaryHome home;
    const QString root = home.root();
    EXPECT_EQ(Paths::home(), root + "/Users/me");
    EXPECT_EQ(Paths::system("/System/Library/UserNotifications/Bundles"), root + "/System/Library/UserNotifications/Bundles");
    EXPECT_EQ(Paths::applicationSupport(), root + "/Users/me/Library/Application Support/Kestovan");
    EXPECT_EQ(Paths::inHome("Library/Group Containers"), root + "/Users/me/Library/Group Containers");
    EXPECT_TRUE(Paths::preferencesFile().startsWith(root + "/"));
    EXPECT_TRUE(Paths::caches().startsWith(root + "/"));
    EXPECT_EQ(Paths::darwinUserDirectory(), root + "/private/var/folders/kestovan/0");
}

TEST(Paths, RealMachineUsesRealFoldersAndHasNoDarwinUserDirectory)
{
    ASSERT_TRUE(Paths::root().isEmpty());
    EXPECT_EQ(Paths::system("/Applications"), "/Applications");
    EXPECT_TRUE(Paths::applicationSupport().endsWith("/Kestovan"));
    // getconf knows no DARWIN_USER_DIR on Linux, so the folder is unknown.
    EXPECT_FALSE(Paths::darwinUserDirectory().has_value());
}
