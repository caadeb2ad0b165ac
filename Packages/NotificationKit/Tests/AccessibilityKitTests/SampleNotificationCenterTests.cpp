/*
 * Checks that a simulated Notification Center and a sample home's databases follow each other.
 * Rows in the notification database appear as notifications, and closing, replying or clearing in
 * the simulation is written back to the files. The tests wait for the mirror's first
 * synchronization before they use the simulation, and for a reported or finished write before they
 * count rows through a separate read-only connection. The remaining tests cover texts of hundreds
 * of thousands of characters, a database of 250 rows, and a program that ends in the middle of a
 * long clear.
 */
#include "AccessibilityKit/BannerCloser.h"
#include "AccessibilityKit/BannerLocator.h"
#include "AccessibilityKit/SampleHome/SampleHomeWriter.h"
#include "AccessibilityKit/SampleHome/SampleNotificationCenter.h"
#include "AccessibilityKit/SystemBanner.h"
#include "FixtureBuilder/ManyRecords.h"
#include "FixtureBuilder/NotificationDatabaseBuilder.h"
#include "FixtureBuilder/PlistEncoding.h"
#include "FixtureBuilder/SampleHome.h"
#include "NotificationModels/ViewText.h"
#include "NotificationStore/Database/SQLiteConnection.h"
#include "Paths/Paths.h"
#include "SimulationTest.h"
#include "TestSupport/TemporaryHome.h"
#include "TestSupport/Waiting.h"

#include <QDateTime>
#include <QSignalSpy>

#include <sqlite3.h>

namespace {

// Returns the first column of the first row, or -1 when the database cannot be opened, the
// statement cannot be prepared or no row comes back. A failure therefore never passes for a count
// of 0.
qint64 count(const QString& database, const char* sql)
{
    const auto connection = SQLiteConnection::openReadOnly(database);
    auto statement = connection ? connection->prepare(sql) : std::nullopt;
    return statement && statement->step() == SQLiteStatement::Step::row ? statement->int64Value(0) : -1;
}

// A sample home whose Notification Center is the simulation, followed by the mirror.
class SampleNotificationCenterTest : public SimulationTest {
protected:
    void SetUp() override
    {
        SimulationTest::SetUp();
        // The home is written before the mirror is created, as createForSampleHome() takes no path
        // and is expected to return a mirror for it.
        sample = SampleHome::write(home.root(), Date::fromQDateTime(QDateTime::currentDateTimeUtc()));
        mirror = SampleNotificationCenter::createForSampleHome();
        ASSERT_TRUE(mirror);
        // Connected before start(), so that the first synchronization cannot be missed; after it
        // the home's rows are in the simulation and the tests may look for them.
        QSignalSpy synced(mirror.get(), &SampleNotificationCenter::synchronized);
        mirror->start();
        ASSERT_TRUE(synced.wait(Waiting::generousMilliseconds));
    }
    void TearDown() override
    {
        mirror.reset(); // uninstalls with the simulation it made
        SimulationTest::TearDown();
    }
    // Item IDs are the bundle ID, the row and a date joined by hyphens. The closing hyphen keeps
    // the match to the whole row number: without it, row 4 would also match an ID of row 42.
    QString messagesID() const
    {
        return QStringLiteral("com.apple.MobileSMS-%1-").arg(sample.rowid(QStringLiteral("messages")));
    }
    // Gives the first match, or an empty string when no ID has the prefix.
    QString idStartingWith(const QString& prefix) const
    {
        for (const QString& id : mirror->simulation().notificationIds())
            if (id.startsWith(prefix))
                return id;
        return {};
    }
    // The spy is created here and sees just the writes reported from now on, so call this straight
    // after the action, before the event loop can deliver the signal unseen.
    void waitForWrite()
    {
        QSignalSpy changed(mirror.get(), &SampleNotificationCenter::homeChanged);
        ASSERT_TRUE(changed.wait(Waiting::generousMilliseconds));
    }
    qint64 rows() const { return count(sample.notificationDatabasePath, "SELECT count(*) FROM record"); }

    // Declared before the mirror so that it is destroyed after it; the mirror works on files in
    // this folder.
    TemporaryHome home;
    SampleHome sample;
    std::unique_ptr<SampleNotificationCenter> mirror;
};

// These three add nothing to SimulationTest. Their tests do not run the SetUp above and create
// what they need themselves.
class SampleBannerOfAHugeNotificationTest : public SimulationTest {};
class SampleEndDuringAClearTest : public SimulationTest {};
class SampleMirrorOfAWeekTest : public SimulationTest {};

}

// The bundle ID has to be given because it may contain hyphens itself: in "com.my-app.x-7-100" the
// row is what follows the known prefix, 7, and splitting at the first hyphen would go wrong. An ID
// of another app, or a row that is not a number, gives no value.
TEST(SampleHomeWriterIDs, TheRowIsReadFromTheItemID)
{
    EXPECT_EQ(SampleHomeWriter::rowOfItemID(QStringLiteral("com.apple.MobileSMS-42-7.5e8"), QStringLiteral("com.apple.MobileSMS")), 42);
    EXPECT_EQ(SampleHomeWriter::rowOfItemID(QStringLiteral("com.my-app.x-7-100"), QStringLiteral("com.my-app.x")), 7);
    EXPECT_FALSE(SampleHomeWriter::rowOfItemID(QStringLiteral("other-7-100"), QStringLiteral("com.apple.MobileSMS")));
    EXPECT_FALSE(SampleHomeWriter::rowOfItemID(QStringLiteral("com.apple.MobileSMS-x-100"), QStringLiteral("com.apple.MobileSMS")));
}

TEST_F(SampleNotificationCenterTest, TheHomesRowsAreInThePanelAndClosingOneRemovesItsRow)
{
    Sim& s = mirror->simulation();
    EXPECT_GT(s.notificationIds().size(), 5);
    EXPECT_TRUE(s.bannerIds().isEmpty()) << "rows already there show no banner";
    const QString id = idStartingWith(messagesID());
    ASSERT_FALSE(id.isEmpty());

    s.setPanelOpen(true);
    // The lookup compares the lines, so the title and body must repeat what the sample home holds
    // for this row.
    const NotificationItem anna = item(id, QStringLiteral("Messages"), QStringLiteral("Anna Berg"), QStringLiteral("Are we still on for lunch?"));
    const auto banner = run(BannerLocator::banner(anna, nc()));
    ASSERT_TRUE(banner);
    // Counted before the close, because the write may happen any time after it.
    const qint64 before = rows();
    EXPECT_TRUE(BannerCloser::close(*banner));
    waitForWrite();
    EXPECT_EQ(rows(), before - 1);
    // The total alone would also drop by one if a different row had been deleted; this checks that
    // it was the row of the closed notification.
    EXPECT_EQ(count(sample.notificationDatabasePath,
                    QStringLiteral("SELECT count(*) FROM record WHERE rec_id = %1").arg(sample.rowid(QStringLiteral("messages"))).toUtf8().constData()),
              0);
}

TEST_F(SampleNotificationCenterTest, AReplyToAMessagesNotificationBecomesTheUsersOwnMessage)
{
    Sim& s = mirror->simulation();
    s.setPanelOpen(true);
    const QString id = idStartingWith(messagesID());
    const NotificationItem anna = item(id, QStringLiteral("Messages"), QStringLiteral("Anna Berg"), QStringLiteral("Are we still on for lunch?"));
    const auto banner = run(BannerLocator::banner(anna, nc()));
    ASSERT_TRUE(banner);
    const qint64 sentBefore = count(sample.messagesDatabasePath, "SELECT count(*) FROM message WHERE is_from_me = 1");
    // The action's name is this whole two-line string, not just "Reply". Performing it brings up
    // the text field that the next step looks for, up to three levels below the banner.
    ASSERT_TRUE(banner->perform(QStringLiteral("Name:Reply\nTarget:0x0")));
    const auto field = banner->firstDescendant(3, [](const AXElement& e) { return e.role() == QStringLiteral("AXTextField"); });
    ASSERT_TRUE(field);
    ASSERT_TRUE(field->setValue(QStringLiteral("Yes, see you at 12:30")));
    // Setting the value only fills the field; confirming it sends the reply.
    ASSERT_TRUE(field->perform(QStringLiteral("AXConfirm")));
    waitForWrite();
    // One more message of the user's own, and the next check finds the text exactly once, so the
    // reply was neither lost nor stored twice.
    EXPECT_EQ(count(sample.messagesDatabasePath, "SELECT count(*) FROM message WHERE is_from_me = 1"), sentBefore + 1);
    EXPECT_EQ(count(sample.messagesDatabasePath, "SELECT count(*) FROM message WHERE is_from_me = 1 AND text = 'Yes, see you at 12:30'"), 1);
    // Answering also takes the notification away, as closing it would.
    EXPECT_FALSE(s.notificationIds().contains(id));
}

TEST_F(SampleNotificationCenterTest, ANewRowShowsAsABannerAndClearAllEmptiesTheDatabase)
{
    Sim& s = mirror->simulation();
    {
        // What add-sample-notification does: one more row, delivered now.
        const QString sql = QStringLiteral("INSERT INTO record (app_id, data, request_date, delivered_date, presented, style) "
                                           "SELECT app_id, data, delivered_date + 1, delivered_date + 1, 1, 1 FROM record WHERE rec_id = %1")
                                .arg(sample.rowid(QStringLiteral("messages")));
        sqlite3* db = nullptr;
        // The row goes in through a separate connection, behind the mirror's back, so the mirror
        // can learn of it only by reading the database again. It copies the app and data of the
        // messages row and is dated one second later.
        ASSERT_EQ(sqlite3_open(sample.notificationDatabasePath.toUtf8().constData(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    // A poll that was already running when the row went in may not see it; the next one does.
    QSignalSpy synced(mirror.get(), &SampleNotificationCenter::synchronized);
    // Stops as soon as a banner is up and gives up after three synchronizations. The spy is made
    // once, outside the loop, so a synchronization between two waits is recorded too.
    for (int polls = 0; polls < 3 && s.bannerIds().isEmpty(); ++polls)
        ASSERT_TRUE(synced.wait(Waiting::generousMilliseconds));
    // Exactly one: the rows that were there from the start show no banner, and the new one shows a
    // single banner.
    ASSERT_EQ(s.bannerIds().size(), 1);
    EXPECT_TRUE(s.bannerIds().first().startsWith(QStringLiteral("com.apple.MobileSMS-")));

    s.setPanelOpen(true);
    EXPECT_TRUE(run(ClearAllFlow::clear(nc())));
    waitForWrite();
    // The clear reaches the rows in the file and not just what the panel displays.
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(s.notificationIds().isEmpty());
}

// The simulation lives as long as the program's own item: of a notification of megabytes it
// keeps and describes the start of each text, and its banner still reads as that item.
TEST_F(SampleBannerOfAHugeNotificationTest, KeepsTheStartOfEachTextAndStillMatchesTheItem)
{
    const QString oneLine(300'000, u'x');
    // Eight characters repeated 40,000 times make 320,000, split into many short lines, whereas
    // the text above is one unbroken line.
    const QString shortLines = QStringLiteral("a short\n").repeated(40'000);
    const struct { const char* field; QString text; } cases[] = {
        { "body", oneLine }, { "body", shortLines }, { "title", oneLine }, { "subtitle", shortLines },
    };
    // Each round makes one field huge and leaves the others short or absent, so a failure points
    // to the field named in the trace.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + ", " + std::to_string(c.text.size()) + " characters");
        NotificationItemFields fields;
        fields.id = QStringLiteral("com.example.mail-1-800000000");
        fields.appBundleID = QStringLiteral("com.example.mail");
        fields.appName = QStringLiteral("Mail");
        fields.title = qstrcmp(c.field, "title") == 0 ? c.text : QStringLiteral("Anna Berg");
        if (qstrcmp(c.field, "subtitle") == 0)
            fields.subtitle = c.text;
        fields.body = qstrcmp(c.field, "body") == 0 ? c.text : QStringLiteral("Running late");
        const NotificationItem item(std::move(fields));

        // Converts the item without a mirror or a database, so the shortening can be checked by
        // itself.
        const Sim::Notification n = SampleNotificationCenter::notificationFor(item);
        // A shortened text may be one character longer than the block, as its last character need
        // not come from the original. That one is chopped off before comparing with the start of
        // the full text. Texts under 100 characters, such as "Anna Berg" or a missing subtitle,
        // skip the comparison.
        for (const QString& kept : { n.title, n.subtitle, n.body }) {
            EXPECT_LE(kept.size(), ViewText::blockLength + 1);
            EXPECT_TRUE(kept.size() < 100 || c.text.startsWith(kept.chopped(1)));
        }

        Sim& s = install();
        s.deliver(n);
        QList<AXElement> banners;
        for (const AXElement& window : nc().app.windows())
            banners << window.descendants(10, SystemBanner::isIncoming);
        // The banner may sit several levels deep in its window, hence the search to depth 10; more
        // than one hit would make first() ambiguous.
        ASSERT_EQ(banners.size(), 1);
        const QString description = banners.first().elementDescription().value_or(QString());
        EXPECT_TRUE(description.startsWith(QStringLiteral("Mail, ")));
        // At most four parts, the app's name, title, subtitle and body, each cut to the described
        // length and allowed two characters for the separator.
        EXPECT_LE(description.size(), 4 * (Sim::describedTextLength + 2));
        // The item still carries its full text while the banner shows just the start, so this
        // match has to accept a shortened line.
        EXPECT_TRUE(SystemBanner::read(banners.first()).shows(item));
        s.uninstall();
        // The next round installs a fresh simulation; the reference s must not be used after this.
        sim.reset();
    }
}

// The Notification Center holds every notification of the week, more than the panel lists,
// so that an app's older notifications can be closed there as well.
TEST_F(SampleMirrorOfAWeekTest, HoldsEveryRowOfTheWeekNotOnlyTheNewest)
{
    TemporaryHome folder;
    const QString path = Paths::join(folder.root(), QStringLiteral("db"));
    const double now = Date::fromQDateTime(QDateTime::currentDateTimeUtc()).secondsSinceReferenceDate;
    {
        NotificationDatabaseBuilder database(path);
        // One transaction around the 250 inserts, so that SQLite does not commit each of them
        // separately.
        database.writer().begin();
        // Delivery times run backwards from one hour ago in steps of a second, so the rows have
        // distinct dates and the last one is 3,600 + 249 seconds old.
        for (int i = 0; i < 250; ++i)
            database.add(QStringLiteral("com.example.news"),
                         PlistEncoding::binary(QVariantMap { { QStringLiteral("app"), QStringLiteral("com.example.news") },
                                                             { QStringLiteral("req"),
                                                               QVariantMap { { QStringLiteral("cont"),
                                                                               QVariantMap { { QStringLiteral("titl"), QStringLiteral("News %1").arg(i) } } } } } }),
                         now - 3600 - i);
        database.writer().commit();
    }
    // Shared with the mirror, so the test can read the simulation directly.
    auto simulation = std::make_shared<Sim>();
    // The paths are passed in here, so no complete sample home is needed; the chat database is
    // named but not created by this test.
    SampleNotificationCenter mirror(simulation, path, Paths::join(folder.root(), QStringLiteral("chat.db")));
    QSignalSpy synced(&mirror, &SampleNotificationCenter::synchronized);
    mirror.start();
    ASSERT_TRUE(synced.wait(Waiting::generousMilliseconds));
    EXPECT_EQ(simulation->notificationIds().size(), 250);
}

// The program ends while an app's Clear goes through thousands: what was closed by then is
// deleted from the home in one write the end waits for, and nothing is written after it.
TEST_F(SampleEndDuringAClearTest, SavesWhatTheClearClosedAndWritesNothingAfter)
{
    TemporaryHome folder;
    const SampleHome sample = SampleHome::write(folder.root(), Date::fromQDateTime(QDateTime::currentDateTimeUtc()));
    // The test needs 301 mail notifications, so it stops here if the generated records hold too
    // few.
    ASSERT_GT(ManyRecords::add(sample, 2000).mail, 400);
    auto mirror = SampleNotificationCenter::createForSampleHome();
    ASSERT_TRUE(mirror);
    QSignalSpy synced(mirror.get(), &SampleNotificationCenter::synchronized);
    mirror->start();
    ASSERT_TRUE(synced.wait(Waiting::generousMilliseconds));
    Sim& s = mirror->simulation();
    // Reads the file anew on each call, so it shows what has been written and not what the mirror
    // intends to write.
    const auto rowsNow = [&sample] { return count(sample.notificationDatabasePath, "SELECT count(*) FROM record"); };
    const qint64 before = rowsNow();

    // Mail's newest first, as the feed hands an app's Clear over; the end comes after 300.
    QList<std::pair<QString, Sim::Notification>> mail;
    // A copy of the IDs, walked from the back to get the newest first. The walk ends at 301: 300
    // to close before the end and one to close after it.
    const QStringList ids = s.notificationIds();
    for (auto it = ids.crbegin(); it != ids.crend() && mail.size() < 301; ++it)
        if (it->startsWith(QStringLiteral("com.example.mail-")) && s.notification(*it)->title.startsWith(QStringLiteral("Digest ")))
            mail.append({ *it, *s.notification(*it) });
    ASSERT_EQ(mail.size(), 301);
    s.setPanelOpen(true);
    // Looks the banner up again for each notification, since the panel's elements change as others
    // are closed. It gives false both when no banner is found and when closing fails.
    const auto close = [&](const std::pair<QString, Sim::Notification>& n) {
        const auto banner = run(BannerLocator::banner(item(n.first, QStringLiteral("Mail"), n.second.title, n.second.body,
                                                           QStringLiteral("com.example.mail")), nc()));
        return banner && BannerCloser::close(*banner);
    };
    for (qsizetype i = 0; i < 300; ++i)
        ASSERT_TRUE(close(mail[i])) << i;

    // Waits, up to the deadline, until the closes made so far are in the file; counting rows
    // before this returns could see a part of them.
    EXPECT_TRUE(mirror->finishWrites(QDeadlineTimer(Waiting::generousMilliseconds)));
    EXPECT_EQ(rowsNow(), before - 300);
    // The total could be right with the wrong rows gone, so each closed notification's row is
    // looked up by its number.
    for (qsizetype i = 0; i < 300; ++i) {
        const auto row = SampleHomeWriter::rowOfItemID(mail[i].first, QStringLiteral("com.example.mail"));
        ASSERT_TRUE(row);
        ASSERT_EQ(count(sample.notificationDatabasePath, QStringLiteral("SELECT count(*) FROM record WHERE rec_id = %1").arg(*row).toUtf8().constData()), 0)
            << mail[i].first;
    }

    // Closed after the end: the simulation shows it gone, the home is left as the end saved it.
    ASSERT_TRUE(close(mail[300]));
    // Runs the calls already queued for the mirror. If the late close had scheduled a write, it
    // would begin here and show in the count below, instead of going unnoticed because the event
    // loop never ran.
    QCoreApplication::sendPostedEvents(mirror.get(), QEvent::MetaCall);
    EXPECT_TRUE(mirror->finishWrites(QDeadlineTimer(Waiting::generousMilliseconds)));
    // Still 300 fewer and not 301: the simulation has dropped the last notification, but its row
    // stays in the file.
    EXPECT_EQ(rowsNow(), before - 300);
    EXPECT_FALSE(s.notification(mail[300].first));
}
