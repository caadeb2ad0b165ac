/*
 * Drives saving and loading of the preferences file through real failures and checks what the user
 * is told about them. The first two tests work on the model alone: a UserDefaults on a temporary
 * file feeds a PanelPreferences, whose file() object carries the save problem and the notice about
 * an unreadable file. The last test looks for the same save problem in a real panel window, in
 * both layouts. Saving is driven by changing a preference and then calling flush(), so a test that
 * wants a write to fail or recover must first change a setting.
 */
#include "PanelWindowDriver.h"
#include "TestSupport/QmlWarnings.h"

#include "PanelUI/Preferences/PanelPreferences.h"
#include "PanelUI/Preferences/PreferencesFileStatus.h"

#include "Defaults/FileReplacement.h"
#include "Defaults/UserDefaults.h"
#include "TestSupport/TemporaryHome.h"
#include "TestSupport/Waiting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

TEST(PreferencesFileStatus, SaysWhySettingsCannotBeSavedUntilAWriteSucceeds)
{
    struct Case {
        FileReplacement::Failure failure;
        QString expected;
    };
    // EACCES appears twice because the flag beside it picks the wording: with it the file is
    // called read-only, without it permission is denied. EIO stands for errors without a sentence
    // of their own, which fall back to the system's text.
    const Case cases[] = {
        { { EACCES, true }, "Settings can't be saved: the preferences file is read-only." },
        { { EACCES }, "Settings can't be saved: permission denied." },
        { { EROFS }, "Settings can't be saved: the disk is read-only." },
        { { ENOSPC }, "Settings can't be saved: the disk is full." },
        { { EDQUOT }, "Settings can't be saved: the disk is full." },
        { { EIO }, QStringLiteral("Settings can't be saved: %1.").arg(QString::fromLocal8Bit(std::strerror(EIO))) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        TemporaryHome home;
        // Declared before `defaults`, whose write function refers to it, so it outlives that
        // object. Being atomic, it can be flipped here even while a write runs on another thread.
        std::atomic<bool> broken = false;
        UserDefaults defaults(home.root() + "/prefs.json", [&](const QString& path, const QByteArray& bytes) {
            return broken ? c.failure : FileReplacement::replace(path, bytes);
        });
        PanelPreferences preferences(defaults);
        PreferencesFileStatus& status = *preferences.file();
        QSignalSpy changes(&status, &PreferencesFileStatus::saveProblemChanged);
        EXPECT_EQ(status.saveProblem(), QString());

        broken = true;
        preferences.setShowsMenuBarIcon(false);
        defaults.flush();
        // A second change makes a second failing write with the same cause, which is what the
        // count of one signal below is about.
        preferences.setTrackpadSwipe(false);
        defaults.flush();
        ASSERT_TRUE(Waiting::until([&] { return status.saveProblem() == c.expected; })) << status.saveProblem().toStdString();
        // Lets a late second signal arrive before counting, otherwise the count could be right
        // just because it was taken too early.
        Waiting::queuedWorkRun();
        EXPECT_EQ(changes.count(), 1) << "told once, not at every failed write";

        broken = false;
        preferences.setShowsEdgeHandle(false);
        defaults.flush();
        ASSERT_TRUE(Waiting::until([&] { return status.saveProblem().isEmpty(); }));
        // A fresh UserDefaults has to read the file, so this sees what reached the disk. The icon
        // setting was changed during the failure, the edge handle after it.
        EXPECT_EQ(UserDefaults(home.root() + "/prefs.json").boolValue(PanelPreferences::showsMenuBarIconKey), false)
            << "the change made while the file could not be written is saved with the next one";
    }
}

TEST(PreferencesFileStatus, NamesTheKeptCopyOfAnUnreadableFileOnceAWindowShowedIt)
{
    TemporaryHome home;
    // The text stops being JSON after the comma, so the file exists but cannot be parsed.
    const QString path = home.writeFile("Preferences/prefs.json", "{\"panel.designMode\": \"panel\", broken");
    QString kept;
    {
        // Each block stands for one start of the program: its objects are gone at the closing
        // brace and the next block begins from the files alone. The path of the copy is kept
        // outside to compare across starts.
        UserDefaults defaults(path);
        PanelPreferences preferences(defaults);
        kept = defaults.unreadableCopy();
        ASSERT_FALSE(kept.isEmpty());
        EXPECT_TRUE(preferences.file()->unreadableCopyNotice().contains(kept)) << preferences.file()->unreadableCopyNotice().toStdString();
    }
    {
        // Nothing showed it (the program ended first): this start tells again.
        UserDefaults defaults(path);
        PanelPreferences preferences(defaults);
        PreferencesFileStatus& status = *preferences.file();
        EXPECT_TRUE(status.unreadableCopyNotice().contains(kept));
        status.unreadableCopyNoticeShown();
        EXPECT_TRUE(status.unreadableCopyNotice().contains(kept)) << "stays for the session it was shown in";
        QSignalSpy closed(&status, &PreferencesFileStatus::unreadableCopyNoticeChanged);
        status.dismissUnreadableCopyNotice();
        EXPECT_EQ(status.unreadableCopyNotice(), QString());
        EXPECT_EQ(closed.count(), 1);
    }
    {
        UserDefaults defaults(path);
        PanelPreferences preferences(defaults);
        EXPECT_EQ(preferences.file()->unreadableCopyNotice(), QString()) << "a later start does not tell again";
    }
    // After three starts the copy must still hold the user's original bytes, broken part included.
    QFile copy(kept);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "{\"panel.designMode\": \"panel\", broken");
}

TEST(PreferencesFileStatus, ThePanelsFooterSaysSoUntilSettingsAreSavedAgain)
{
    struct Case { PanelRootModel::Layout layout; const char* designMode; };
    for (const Case c : { Case { PanelRootModel::Layout::docked, "panel" }, Case { PanelRootModel::Layout::floating, "floating" } }) {
        SCOPED_TRACE(c.designMode);
        QmlWarnings warnings;
        PanelWindowDriver driver { c.layout, QString::fromLatin1(c.designMode) };
        ASSERT_TRUE(driver.exposed) << driver.errors().toStdString();
        EXPECT_EQ(driver.find("preferencesFileFooter"), nullptr);

        // The preferences folder turns into a file: the next change cannot be written.
        UserDefaults& defaults = driver.home.defaults();
        // Writes out anything pending while the folder still exists, so that the failure below
        // comes from the change made after it.
        defaults.flush();
        const QString folder = QFileInfo(defaults.filePath()).absolutePath();
        // With a plain file where the folder was, the path to the preferences runs through
        // something that is not a directory. That gives ENOTDIR, whose system text is expected in
        // the footer.
        ASSERT_TRUE(QDir(folder).removeRecursively());
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        driver.preferences.setShowsMenuBarIcon(false);
        defaults.flush();
        ASSERT_TRUE(driver.waitFor([&] { return driver.find("preferencesFileFooter") != nullptr; }));
        driver.settle();
        QQuickItem* footer = driver.find("preferencesFileFooter");
        QQuickItem* line = PanelWindowDriver::within(footer, "saveProblemLine");
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->property("text").toString(),
                  QStringLiteral("Settings can't be saved: %1.").arg(QString::fromLocal8Bit(std::strerror(ENOTDIR))));
        // Scene coordinates, so the footer can be compared with the window's height and with the
        // column, whatever items it is nested in.
        const QRectF shown = footer->mapRectToScene(QRectF(0, 0, footer->width(), footer->height()));
        EXPECT_GT(shown.height(), 20);
        EXPECT_LE(shown.bottom(), driver.view.height()) << "inside the window";
        QQuickItem* column = driver.find("listColumn");
        const QRectF columnFrame = column->mapRectToScene(QRectF(0, 0, column->width(), column->height()));
        EXPECT_TRUE(columnFrame.contains(shown)) << "in the column, under its content";

        // Writable again: the next change is saved and the footer goes.
        ASSERT_TRUE(QFile::remove(folder));
        // Removing the blocker leaves no folder at all, so the save works out only if the folder
        // is created again.
        driver.preferences.setShowsMenuBarIcon(true);
        defaults.flush();
        EXPECT_TRUE(driver.waitFor([&] { return driver.find("preferencesFileFooter") == nullptr; }));
        EXPECT_TRUE(QmlWarnings::lines().isEmpty()) << QmlWarnings::lines().join('\n').toStdString();
    }
}
