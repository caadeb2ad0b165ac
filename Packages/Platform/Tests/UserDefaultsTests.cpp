#include "Defaults/UserDefaults.h"
#include "TestSupport/TemporaryHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

TEST(UserDefaults, KeepsValueTypesAcrossInstances)
{
    TemporaryHome home;
    {
        UserDefaults defaults(home.root() + "/prefs.json");
        defaults.setValue("panel.flag", true);
        defaults.setValue("panel.width", 420);
        defaults.setValue("panel.darkness", 0.25);
        defaults.setValue("panel.name", QStringLiteral("docked"));
        defaults.setValue("connectors.slack.accountIDs", QStringList { "T1", "T2" });
    }
    UserDefaults reread(home.root() + "/prefs.json");
    EXPECT_EQ(reread.boolValue("panel.flag"), true);
    EXPECT_EQ(reread.integerValue("panel.width"), 420);
    EXPECT_EQ(reread.doubleValue("panel.darkness"), 0.25);
    EXPECT_EQ(reread.stringValue("panel.name"), QStringLiteral("docked"));
    EXPECT_EQ(reread.stringListValue("connectors.slack.accountIDs"), (QStringList { "T1", "T2" }));
}

TEST(UserDefaults, DataValuesKeepEveryByteAndAreNotTakenForOtherValues)
{
    TemporaryHome home;
    const QByteArray bytes("\x00\xff{\"a\":1}\n", 10);
    {
        UserDefaults defaults(home.root() + "/prefs.json");
        defaults.setData("widget.snapshot", bytes);
        defaults.setValue("widget.text", QStringLiteral("AAEC"));
        defaults.setValue("widget.map", QVariantMap{{"$data", 3}});
        defaults.setValue("widget.notBase64", QVariantMap{{"$data", QStringLiteral("%%%")}});
    }
    UserDefaults reread(home.root() + "/prefs.json");
    EXPECT_EQ(reread.dataValue("widget.snapshot"), bytes);
    EXPECT_EQ(reread.dataValue("widget.text"), std::nullopt);
    EXPECT_EQ(reread.dataValue("widget.map"), std::nullopt);
    EXPECT_EQ(reread.dataValue("widget.notBase64"), std::nullopt);
    EXPECT_EQ(reread.dataValue("widget.absent"), std::nullopt);
}

TEST(UserDefaults, TypedReadersRefuseOtherTypes)
{
    UserDefaults defaults;
    defaults.setValue("text", QStringLiteral("true"));
    defaults.setValue("number", 1);
    defaults.setValue("mixed", QVariantList { QStringLiteral("a"), 2 });
    EXPECT_EQ(defaults.boolValue("text"), std::nullopt);
    EXPECT_EQ(defaults.boolValue("number"), std::nullopt);
    EXPECT_EQ(defaults.doubleValue("text"), std::nullopt);
    EXPECT_EQ(defaults.stringValue("number"), std::nullopt);
    EXPECT_EQ(defaults.stringListValue("mixed"), std::nullopt);
    EXPECT_EQ(defaults.boolValue("missing"), std::nullopt);
    defaults.setValue("huge", 1e30);
    defaults.setValue("tiny", -1e30);
    EXPECT_EQ(defaults.integerValue("huge"), 9223372036854774784LL);
    EXPECT_EQ(defaults.integerValue("tiny"), -9223372036854774784LL);
    EXPECT_FALSE(defaults.contains("missing"));
}

TEST(UserDefaults, SignalsOnlyRealChanges)
{
    UserDefaults defaults;
    QSignalSpy spy(&defaults, &UserDefaults::changed);
    defaults.setValue("a", 1);
    defaults.setValue("a", 1.0); // the same number
    defaults.setValue("a", 2);
    defaults.remove("a");
    defaults.remove("a");        // already absent
    ASSERT_EQ(spy.count(), 3);
    for (const auto& arguments : spy)
        EXPECT_EQ(arguments.at(0).toString(), "a");
}

TEST(UserDefaults, UnreadableFilesAreEachMovedAsideNeverOverwritten)
{
    TemporaryHome home;
    const QString path = home.writeFile("prefs.json", "{ not json");
    const auto asides = [&] {
        return QDir(QFileInfo(path).absolutePath()).entryList({ "prefs.json.unreadable-*" }, QDir::Files, QDir::Name);
    };
    {
        UserDefaults defaults(path);
        EXPECT_FALSE(defaults.contains("anything"));
        defaults.setValue("a", true);
    }
    EXPECT_EQ(UserDefaults(path).boolValue("a"), true);
    ASSERT_EQ(asides().size(), 1);

    // A second damaged file in the same second must not replace the first one kept.
    home.writeFile("prefs.json", "[\"an array, not an object\"]");
    UserDefaults(path).setValue("b", 1);
    const QStringList kept = asides();
    ASSERT_EQ(kept.size(), 2);
    QStringList contents;
    for (const QString& name : kept) {
        QFile file(QFileInfo(path).absolutePath() + "/" + name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        contents << QString::fromUtf8(file.readAll());
    }
    contents.sort();
    EXPECT_EQ(contents, (QStringList { "[\"an array, not an object\"]", "{ not json" }));
    EXPECT_EQ(UserDefaults(path).integerValue("b"), 1);
}

TEST(UserDefaults, StandardStoreCanBeReplaced)
{
    TemporaryHome home;
    EXPECT_EQ(&UserDefaults::standard(), &home.defaults());
    UserDefaults::standard().setValue("feed.useSampleData", true);
    EXPECT_EQ(home.defaults().boolValue("feed.useSampleData"), true);
}

TEST(UserDefaults, WritesFromManyThreadsAreAllKept)
{
    UserDefaults defaults;
    QList<QThread*> threads;
    for (int t = 0; t < 4; ++t) {
        threads.append(QThread::create([&defaults, t] {
            for (int i = 0; i < 100; ++i)
                defaults.setValue(QString("k%1.%2").arg(t).arg(i), i);
        }));
        threads.last()->start();
    }
    for (QThread* thread : threads) {
        thread->wait();
        delete thread;
    }
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(defaults.integerValue(QString("k%1.99").arg(t)), 99);
}

TEST(UserDefaults, ABurstOfChangesIsOneWriteOffTheCallingThreadAndNothingIsLostAtTheEnd)
{
    TemporaryHome home;
    const QString path = home.root() + "/prefs.json";
    {
        UserDefaults defaults(path);
        for (int i = 0; i < 200; ++i)
            defaults.setValue("notes", QString("typed %1").arg(i));
        EXPECT_EQ(defaults.stringValue("notes"), "typed 199") << "reads see every change at once";
        EXPECT_LE(defaults.fileWrites(), 1) << "the burst is not written change by change";
        ASSERT_TRUE(QTest::qWaitFor([&] { return defaults.fileWrites() == 1; }, 5000));
        QTest::qWait(2 * int(UserDefaults::writeWindow.count()));
        EXPECT_EQ(defaults.fileWrites(), 1) << "one write for the whole burst";
        EXPECT_EQ(UserDefaults(path).stringValue("notes"), "typed 199");

        // Changed just before the end (quit): the store writes it as it goes.
        defaults.setValue("last", true);
        defaults.setValue("notes", QStringLiteral("final"));
    }
    UserDefaults reread(path);
    EXPECT_EQ(reread.boolValue("last"), true);
    EXPECT_EQ(reread.stringValue("notes"), "final");
}

TEST(UserDefaults, AStoreOpeningTheSameFileSeesTheChangesAnotherStillHolds)
{
    TemporaryHome home;
    const QString path = home.root() + "/prefs.json";
    UserDefaults first(path);
    first.setValue("panel.width", 420);
    UserDefaults second(path);
    EXPECT_EQ(second.integerValue("panel.width"), 420);
    first.setValue("panel.height", 300);
    first.flush();
    EXPECT_EQ(UserDefaults(path).integerValue("panel.height"), 300) << "flush() writes at once";
}
