/*
 * Checks how installed apps are found, by writing small app bundles into a temporary home and
 * letting InstalledApps scan it. load() only starts a scan; the result is there once isLoading()
 * turns false, so the tests wait with the event loop running. A list with apps in it is kept,
 * while an empty one lets the next load() scan again.
 */
#include "FixtureBuilder/PlistEncoding.h"
#include "Paths/Paths.h"
#include "Sounds/InstalledApps.h"
#include "TestSupport/TemporaryHome.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Without an identifier the Info.plist is still written but lacks that key, which makes a bundle
// the scan leaves out. CFBundleName is filled to show that the listed names come from the file
// names.
void writeApp(TemporaryHome& home, const QString& path, const std::optional<QString>& identifier, bool binary = false)
{
    QVariantMap info {{"CFBundleName", "ignored"}};
    if (identifier)
        info.insert("CFBundleIdentifier", *identifier);
    home.writeFile(path + "/Contents/Info.plist", binary ? PlistEncoding::binary(info) : PlistEncoding::xml(info));
}

}

TEST(InstalledAppsScan, ScansTheThreeRootsOnceSkippingBundleContentsAndLinks)
{
    TemporaryHome home;
    const QString apps = Paths::system("/Applications");
    const QString systemApps = Paths::system("/System/Applications");
    const QString userApps = Paths::inHome("Applications");
    writeApp(home, apps + "/Foo.app", "com.example.foo");
    writeApp(home, apps + "/Utilities/Bar.app", "com.example.bar", true);
    writeApp(home, apps + "/Outer.app", "com.example.outer");
    writeApp(home, apps + "/Outer.app/Contents/Inner.app", "com.example.inner");
    writeApp(home, apps + "/Kit.framework/Hidden.app", "com.example.hidden");
    writeApp(home, apps + "/Broken.app", std::nullopt);
    // Both ".app" parts go from the name, which leaves "x Helper".
    writeApp(home, apps + "/x.app Helper.app", "com.example.helper");
    writeApp(home, systemApps + "/Messages.app", "com.apple.MobileSMS");
    // Same identifier as Foo.app, so only one entry may appear, and the name expected for it is
    // Foo.
    writeApp(home, userApps + "/Foo Copy.app", "com.example.foo");
    writeApp(home, home.root() + "/elsewhere/Linked.app", "com.example.linked");
    ASSERT_TRUE(QFile::link(home.root() + "/elsewhere", userApps + "/Link"));

    InstalledApps installed(InstalledApps::defaultRoots());
    QSignalSpy changes(&installed, &InstalledApps::changed);
    installed.load();
    EXPECT_TRUE(installed.isLoading());
    installed.load(); // no second scan while one runs
    ASSERT_TRUE(QTest::qWaitFor([&] { return !installed.isLoading(); }, 10000));
    // One scan accounts for both signals; the second load() added none.
    EXPECT_EQ(changes.size(), 2);
    // The order follows the names across the roots, so Messages from the system folder stands
    // between Foo and Outer.
    EXPECT_EQ(installed.apps(), QList<SoundApp>({{"com.example.bar", "Bar"},
                                                 {"com.example.foo", "Foo"},
                                                 {"com.apple.MobileSMS", "Messages"},
                                                 {"com.example.outer", "Outer"},
                                                 {"com.example.helper", "x Helper"}}));
    installed.load();
    EXPECT_FALSE(installed.isLoading()) << "a list once found is kept";
}

TEST(InstalledAppsScan, AScanThatFindsNothingIsTriedAgain)
{
    TemporaryHome home;
    InstalledApps installed(InstalledApps::defaultRoots());
    installed.load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !installed.isLoading(); }, 10000));
    EXPECT_TRUE(installed.apps().isEmpty());
    writeApp(home, Paths::system("/Applications") + "/Late.app", "com.example.late");
    installed.load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !installed.isLoading(); }, 10000));
    EXPECT_EQ(installed.apps(), QList<SoundApp>({{"com.example.late", "Late"}}));
}
