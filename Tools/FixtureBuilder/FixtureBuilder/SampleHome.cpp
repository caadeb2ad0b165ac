#include "FixtureBuilder/SampleHome.h"

#include "FixtureBuilder/SampleDevices.h"
#include "FixtureBuilder/SampleMedia.h"
#include "FixtureBuilder/SampleNotesAndUsage.h"
#include "FixtureBuilder/SampleSystemFixture.h"
#include "FixtureBuilder/SampleWeather.h"

#include "FixtureBuilder/ChatDatabases.h"
#include "FixtureBuilder/FixtureFiles.h"
#include "FixtureBuilder/NotificationDatabaseBuilder.h"
#include "FixtureBuilder/PlistEncoding.h"
#include "FixtureBuilder/SampleArt.h"
#include "FixtureBuilder/ToneFiles.h"
#include "Clock/DateText.h"
#include "Defaults/UserDefaults.h"
#include "FixtureBuilder/SampleCalendars.h"
#include "Paths/Paths.h"
#include "PrivateFiles/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTime>
#include <QUrl>

#include <stdexcept>

namespace {

using Map = QVariantMap;
using List = QVariantList;

constexpr double day = 86400;

// A time of day as the system's US English notifications write it ("3:04 PM").
QString sampleClockText(Date date)
{
    // In the running locale's clock, as the system writes its own notifications and as the
    // cards write the events they find for them.
    return DateText::shortTime(date.toQDateTime().toLocalTime().time(), QLocale());
}

QString under(const QString& root, const QString& relative)
{
    return Paths::join(root, relative);
}

// A record in the shape the system writes: content texts under "req"/"cont".
Map request(const QString& title, const QString& body, const Map& extra = {})
{
    Map content { { QStringLiteral("titl"), title }, { QStringLiteral("body"), body } };
    Map req { { QStringLiteral("cont"), content }, { QStringLiteral("iden"), QStringLiteral("sample-") + title } };
    for (auto it = extra.begin(); it != extra.end(); ++it)
        req.insert(it.key(), it.value());
    return req;
}

QByteArray record(const Map& req, const Map& rootExtra = {})
{
    Map root { { QStringLiteral("app"), QStringLiteral("sample") }, { QStringLiteral("req"), req },
               { QStringLiteral("date"), 0.0 } };
    for (auto it = rootExtra.begin(); it != rootExtra.end(); ++it)
        root.insert(it.key(), it.value());
    return PlistEncoding::binary(root);
}

Map action(const QString& identifier, const QString& title, const Map& extra = {})
{
    Map entry { { QStringLiteral("ide"), identifier }, { QStringLiteral("tit"), title } };
    for (auto it = extra.begin(); it != extra.end(); ++it)
        entry.insert(it.key(), it.value());
    return entry;
}

// The proxied picture link Messages stores: a file URL percent-encoded twice.
QString imageProxy(const QString& path)
{
    const QByteArray once = QUrl::toPercentEncoding(QUrl::fromLocalFile(path).toString());
    return QStringLiteral("intents-remote-image-proxy:?proxyIdentifier=") + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(once)));
}

void writeSystemBundles(const QString& root)
{
    const QString bundles = under(root, QStringLiteral("System/Library/UserNotifications/Bundles"));
    const QString tccd = Paths::join(bundles, QStringLiteral("com.apple.tccd.bundle/Contents"));
    FixtureFiles::write(Paths::join(tccd, QStringLiteral("Info.plist")), PlistEncoding::xml(Map {
        { QStringLiteral("CFBundleIdentifier"), QStringLiteral("com.apple.tccd") },
        { QStringLiteral("CFBundleDisplayName"), QStringLiteral("Privacy") },
        { QStringLiteral("CFBundleDevelopmentRegion"), QStringLiteral("en") },
        { QStringLiteral("CFBundleIconFile"), QStringLiteral("Privacy") },
    }));
    FixtureFiles::write(Paths::join(tccd, QStringLiteral("Resources/Privacy.icns")),
              SampleArt::icns({ QColor("#4EA1FF"), QColor("#1F6FE0"), SampleArt::Glyph::shield }));
    FixtureFiles::write(Paths::join(tccd, QStringLiteral("Resources/en.lproj/Localizable.strings")), PlistEncoding::binary(Map {
        { QStringLiteral("SCREEN_CAPTURE_TITLE"), QStringLiteral("“%@” would like to record this screen (%2$@ times)") },
        { QStringLiteral("SCREEN_CAPTURE_BODY"), QStringLiteral("Allow it in Privacy & Security.") },
    }));
    FixtureFiles::write(Paths::join(tccd, QStringLiteral("Resources/en.lproj/InfoPlist.strings")), PlistEncoding::binary(Map {
        { QStringLiteral("CFBundleDisplayName"), QStringLiteral("Privacy") },
        { QStringLiteral("PRIVACY_NOTICE"), QStringLiteral("Privacy notice") },
    }));
    const QString btm = Paths::join(bundles, QStringLiteral("com.apple.btmnotificationagent.bundle/Contents"));
    FixtureFiles::write(Paths::join(btm, QStringLiteral("Info.plist")), PlistEncoding::xml(Map {
        { QStringLiteral("CFBundleIdentifier"), QStringLiteral("com.apple.btmnotificationagent") },
        { QStringLiteral("CFBundleDisplayName"), QStringLiteral("Login Items") },
        { QStringLiteral("CFBundleIconFile"), QStringLiteral("LoginItems.icns") },
    }));
    FixtureFiles::write(Paths::join(btm, QStringLiteral("Resources/LoginItems.icns")),
              SampleArt::icns({ QColor("#A1A1A6"), QColor("#6E6E73"), SampleArt::Glyph::gear }));
}

// The sounds the sound settings offer: three system sounds of our own, a user sound of the
// same name as one of them and a text file that is no sound; the Apple Default tone; and
// WhatsApp set to "Chime" in the program's preferences.
void writeSounds(const QString& root, const QString& userHome)
{
    const QString system = under(root, QStringLiteral("System/Library/Sounds"));
    FixtureFiles::write(Paths::join(system, QStringLiteral("Chime.wav")), ToneFiles::wav(0.6, 880));
    FixtureFiles::write(Paths::join(system, QStringLiteral("Marimba.aiff")), ToneFiles::aiff(0.5, 523));
    FixtureFiles::write(Paths::join(system, QStringLiteral("Ripple.caf")), ToneFiles::caf(0.7, 698));
    const QString own = Paths::join(userHome, QStringLiteral("Library/Sounds"));
    FixtureFiles::write(Paths::join(own, QStringLiteral("Chime.aiff")), ToneFiles::aiff(0.4, 1046));
    FixtureFiles::write(Paths::join(own, QStringLiteral("Read me.txt")), "Not a sound.\n");
    FixtureFiles::write(under(root, QStringLiteral("System/Library/PrivateFrameworks/ToneLibrary.framework/Resources/AlertTones/Modern/Rebound.caf")),
              ToneFiles::caf(0.5, 784));
    // Into the preferences the other writers share, key by key.
    UserDefaults defaults(Paths::join(userHome, QStringLiteral("Library/Preferences/com.kestovan.app.json")));
    defaults.setValue(QStringLiteral("sounds.perApp"),
                      QStringLiteral(R"({"net.whatsapp.WhatsApp":{"system":{"_0":"Chime"}}})"));
    defaults.setValue(QStringLiteral("sounds.appNames"),
                      QVariantMap{ { QStringLiteral("net.whatsapp.WhatsApp"), QStringLiteral("WhatsApp") } });
}

void writeApplications(const QString& root)
{
    // Each app with its display names and an icon of its own.
    struct App {
        const char* folder;   // under the home's root
        const char* bundleID;
        const char* name;     // CFBundleName
        const char* displayName; // CFBundleDisplayName, or null
        SampleArt::AppIcon icon;
    };
    using SampleArt::Glyph;
    const App apps[] = {
        { "Applications/Foo.app", "com.example.foo", "Foo", "Foo Tool", { QColor("#8E8E93"), QColor("#5B5B60"), Glyph::circle } },
        { "System/Applications/Messages.app", "com.apple.MobileSMS", "Messages", nullptr,
          { QColor("#5CF777"), QColor("#0CBD2A"), Glyph::speechBubble } },
        { "Applications/WhatsApp.app", "net.whatsapp.WhatsApp", "WhatsApp", "WhatsApp",
          { QColor("#61E37B"), QColor("#1DA851"), Glyph::phoneBubble } },
        { "Applications/Slack.app", "com.tinyspeck.slackmacgap", "Slack", nullptr,
          { QColor("#5B2C61"), QColor("#3F0E40"), Glyph::hash } },
        { "System/Applications/Reminders.app", "com.apple.reminders", "Reminders", "Reminders",
          { QColor("#FFFFFF"), QColor("#E9E9EE"), Glyph::checklist } },
        { "Applications/Notes.app", "com.example.notes", "Notes", "Notes", { QColor("#FFFFFF"), QColor("#F2F2F2"), Glyph::notes } },
        { "System/Applications/Calendar.app", "com.apple.iCal", "Calendar", "Calendar",
          { QColor("#FFFFFF"), QColor("#EDEDED"), Glyph::calendar } },
        // A planner of its own, named and coloured apart from the system's Calendar.
        { "Applications/Planner.app", "com.example.calendar", "Planner", "Planner",
          { QColor("#B38CFF"), QColor("#7A4FE0"), Glyph::calendar } },
        { "Applications/Mail.app", "com.example.mail", "Mail", "Mail", { QColor("#3EB1FF"), QColor("#1376F1"), Glyph::envelope } },
        { "Applications/News.app", "org.example.news", "News", "News", { QColor("#FF6170"), QColor("#E0182D"), Glyph::newspaper } },
        { "Applications/Tracker.app", "io.example.tracker", "Tracker", "Tracker",
          { QColor("#FFB340"), QColor("#F27A0C"), Glyph::chart } },
    };
    for (const App& app : apps) {
        const QString contents = under(root, QString::fromLatin1(app.folder) + QStringLiteral("/Contents"));
        Map info { { QStringLiteral("CFBundleIdentifier"), QString::fromLatin1(app.bundleID) },
                   { QStringLiteral("CFBundleName"), QString::fromLatin1(app.name) },
                   { QStringLiteral("CFBundleIconFile"), QStringLiteral("AppIcon") } };
        if (app.displayName)
            info.insert(QStringLiteral("CFBundleDisplayName"), QString::fromLatin1(app.displayName));
        FixtureFiles::write(Paths::join(contents, QStringLiteral("Info.plist")), PlistEncoding::xml(info));
        FixtureFiles::write(Paths::join(contents, QStringLiteral("Resources/AppIcon.icns")), SampleArt::icns(app.icon));
    }
}

// Every widget in the panel's layout, the calendar, day progress, world clock and weather
// first so the first screen shows them; a custom timer "Reading" and two focus sessions
// finished today. The layout is written here only, so no writer of a widget's sample data
// undoes another's.
void writeWidgetDefaults(const QString& root, Date now)
{
    UserDefaults defaults(under(root, QStringLiteral("Users/me/Library/Preferences/com.kestovan.app.json")));
    defaults.setValue(QStringLiteral("widgetsPanel.widgetLayout"),
                      QStringList{ QStringLiteral("calendar"), QStringLiteral("dayProgress"), QStringLiteral("worldClock"),
                                   QStringLiteral("weather"), QStringLiteral("pomodoro"), QStringLiteral("music"),
                                   QStringLiteral("batteries"), QStringLiteral("bluetooth"), QStringLiteral("system"),
                                   QStringLiteral("note"), QStringLiteral("screenTime"), QStringLiteral("quickToggles") });
    defaults.setValue(QStringLiteral("pomodoro.customCategories"),
        QStringLiteral(R"([{"id":"6B1F4C2E-2D7A-4E0B-9C51-3A8E5F7D9B10","name":"Reading","durationMinutes":45,)"
                       R"("colorHex":"#AF52DE","icon":"book.fill"}])"));
    defaults.setValue(QStringLiteral("pomodoro.completedCount"), 2);
    defaults.setValue(QStringLiteral("pomodoro.completedDay"), now.secondsSinceReferenceDate);
}

}

SampleHome SampleHome::write(const QString& folder, Date now)
{
    // Records carry absolute file paths (sender pictures, attachments): a relative folder
    // would write paths that point nowhere once the reader runs elsewhere.
    const QString root = QDir(folder).absolutePath();
    SampleHome home;
    home.root = root;
    home.now = now;
    const QString userHome = under(root, QStringLiteral("Users/me"));
    const QString groupFolder = Paths::join(userHome, QStringLiteral("Library/Group Containers/group.com.apple.usernoted/db2"));
    home.notificationDatabasePath = Paths::join(groupFolder, QStringLiteral("db"));
    // Never through a link someone else set on the way (the database itself: SQLiteWriter).
    PrivateFiles::makeFolder(groupFolder);

    writeSystemBundles(root);
    writeApplications(root);
    SampleNotesAndUsage::write(root, now);
    SampleDevices::write(root);
    writeSounds(root, userHome);
    SampleMedia::write(userHome);
    writeWidgetDefaults(root, now);
    SampleWeather::write(root);
    SampleSystemFixture::write(root);
    home.runningApplications = { { QStringLiteral("com.example.bar"), QStringLiteral("Bar Helper"), QString() } };

    home.chats = ChatFixtures::write(userHome, now);
    const ChatFixtures& chats = home.chats;
    home.messagesDatabasePath = chats.messagesDatabasePath;
    home.whatsAppDatabasePath = chats.whatsAppDatabasePath;

    NotificationDatabaseBuilder db(home.notificationDatabasePath);
    db.writer().begin();
    const double t = now.secondsSinceReferenceDate;
    const QString messagesID = QStringLiteral("com.apple.MobileSMS");
    const QString whatsAppID = QStringLiteral("net.whatsapp.WhatsApp");

    // Older filler first so the samples are the newest rows: more than the 200 a query reads.
    const QStringList fillerApps { QStringLiteral("com.example.mail"), QStringLiteral("com.example.calendar"),
                                   QStringLiteral("org.example.news"), QStringLiteral("io.example.tracker") };
    for (int i = 0; i < 240; ++i) {
        const QString app = fillerApps[i % fillerApps.size()];
        db.add(app, record(request(QStringLiteral("Update %1").arg(i), QStringLiteral("Item %1 of the daily digest").arg(i))),
            t - 6 * day + i * 60.0);
    }
    home.rowids.insert(QStringLiteral("old"), db.add(QStringLiteral("com.example.mail"),
        record(request(QStringLiteral("Last week"), QStringLiteral("Too old to show"))), t - 8 * day));

    home.rowids.insert(QStringLiteral("messages"), db.add(messagesID, record(request(QStringLiteral("Anna Berg"),
        QStringLiteral("Are we still on for lunch?"), {
            { QStringLiteral("atea"), List {
                action(QStringLiteral("com.apple.messages.reply"), QStringLiteral("Reply"), { { QStringLiteral("beh"), 1 }, { QStringLiteral("typ"), QStringLiteral("textinput") } }),
                action(QStringLiteral("com.apple.messages.mark-as-read"), QStringLiteral("Mark as Read")),
                action(QStringLiteral("com.apple.UNNotificationDismissActionIdentifier.close"), QStringLiteral("Close")),
            } },
            { QStringLiteral("uncc"), PlistEncoding::keyedArchive({ QStringLiteral("NSMutableString"), QStringLiteral("INPersonHandle"),
                QStringLiteral("iMessage;-;") + ChatFixtures::messagesSender, QStringLiteral("Anna Berg"),
                imageProxy(chats.messagesAvatarPath + QStringLiteral(".png")) }, true) },
        })), t - 60));

    home.rowids.insert(QStringLiteral("messagesVoice"), db.add(messagesID, record(request(QStringLiteral("Anna Berg"),
        QStringLiteral("Audio Message"), {
            { QStringLiteral("uncc"), PlistEncoding::keyedArchive({ QStringLiteral("SMS;-;") + ChatFixtures::messagesSender }) },
        })), chats.messagesVoiceDate));

    home.rowids.insert(QStringLiteral("whatsAppPerson"), db.add(whatsAppID, record(request(QStringLiteral("Ben"),
        QStringLiteral("🎤 Voice message (0:%1)").arg(ChatFixtures::whatsAppVoiceSeconds, 2, 10, QLatin1Char('0')), {
            { QStringLiteral("uncc"), PlistEncoding::keyedArchive({ QStringLiteral("INPerson"), ChatFixtures::whatsAppPerson,
                ChatFixtures::whatsAppLid }) },
            { QStringLiteral("scat"), Map { { QStringLiteral("acts"), List {
                Map { { QStringLiteral("id"), QStringLiteral("REPLY_ACTION") }, { QStringLiteral("ti"), QStringLiteral("Reply") }, { QStringLiteral("st"), 1 } },
                Map { { QStringLiteral("id"), QStringLiteral("LIKE_ACTION") }, { QStringLiteral("ti"), QStringLiteral("👍") } },
            } } } },
        })), chats.whatsAppVoiceDate));

    home.rowids.insert(QStringLiteral("whatsAppGroup"), db.add(whatsAppID, record(request(QStringLiteral("Family"),
        QStringLiteral("Dinner at eight?"), {
            { QStringLiteral("cont"), Map { { QStringLiteral("titl"), QStringLiteral("Family") }, { QStringLiteral("subt"), QStringLiteral("Carla") },
                                            { QStringLiteral("body"), QStringLiteral("Dinner at eight?") } } },
            { QStringLiteral("uncc"), PlistEncoding::keyedArchive({ ChatFixtures::whatsAppMember, ChatFixtures::whatsAppGroup,
                ChatFixtures::whatsAppMember }) },
        })), t - 180));

    home.rowids.insert(QStringLiteral("slack"), db.add(QStringLiteral("com.tinyspeck.slackmacgap"), record(request(QStringLiteral("#general"),
        QStringLiteral("Dana: the deploy is done"), {
            { QStringLiteral("iden"), QStringLiteral("T01|msg|C02|1700000000.000100|1700000000.000050") },
        })), t - 240));

    home.rowids.insert(QStringLiteral("screenCapture"), db.add(QStringLiteral("com.apple.tccd"), record(Map {
            { QStringLiteral("cont"), Map { { QStringLiteral("titl"), List { QStringLiteral("SCREEN_CAPTURE_TITLE"), QString(), List { QStringLiteral("Zoom"), 3 } } },
                                            { QStringLiteral("body"), List { QStringLiteral("SCREEN_CAPTURE_BODY"), QString(), List {} } } } },
            { QStringLiteral("cate"), QStringLiteral("com.apple.tcc.notification.kTCCServiceScreenCapture") },
        }), t - 300));

    home.rowids.insert(QStringLiteral("loginItems"), db.add(QStringLiteral("com.apple.btmnotificationagent"), record(request(
        QStringLiteral("Background Items Added"),
        QStringLiteral("“../Evil” and “Foo” added items that can run in the background. You can manage this in Login Items Settings."))),
        t - 360));

    home.rowids.insert(QStringLiteral("reminder"), db.add(QStringLiteral("com.apple.reminders"), record(request(QStringLiteral("Call the plumber"),
        QStringLiteral("Today, ") + sampleClockText(SampleCalendars::plumberDue(now)), {
            { QStringLiteral("usda"), Map { { QStringLiteral("links"), List { Map { { QStringLiteral("url"),
                QStringLiteral("x-apple-reminderkit://REMCDReminder/") + SampleCalendars::plumberReminderID } } } } } },
        })), t - 420));

    // The calendar's own notifications: an invitation to answer, and a meeting starting soon.
    home.rowids.insert(QStringLiteral("calendarInvitation"), db.add(QStringLiteral("com.apple.iCal"), record(request(QStringLiteral("Design review"),
        QString(), {
            { QStringLiteral("cont"), Map { { QStringLiteral("titl"), QStringLiteral("Design review") },
                                            { QStringLiteral("subt"), QStringLiteral("Tomorrow at ") + sampleClockText(SampleCalendars::reviewStart(now)) } } },
            { QStringLiteral("atea"), List {
                action(QStringLiteral("ACCEPT"), QStringLiteral("Accept")),
                action(QStringLiteral("DECLINE"), QStringLiteral("Decline")),
                action(QStringLiteral("MAYBE"), QStringLiteral("Maybe")),
            } },
        })), t - 440));
    home.rowids.insert(QStringLiteral("calendarMeeting"), db.add(QStringLiteral("com.apple.iCal"), record(request(QStringLiteral("Team standup"),
        QString(), {
            { QStringLiteral("cont"), Map { { QStringLiteral("titl"), QStringLiteral("Team standup") },
                                            { QStringLiteral("subt"), QStringLiteral("Today at ") + sampleClockText(SampleCalendars::standupStart(now)) } } },
        })), t - 445));
    home.rowids.insert(QStringLiteral("overdueReminder"), db.add(QStringLiteral("com.apple.reminders"), record(request(
        QStringLiteral("Pay the electricity bill"), QStringLiteral("Yesterday, ") + DateText::shortTime(QTime(9, 0), QLocale()))), t - 450));

    home.rowids.insert(QStringLiteral("titleIsBundleID"), db.add(QStringLiteral("com.example.notes"), record(request(QStringLiteral("com.example.notes"),
        QStringLiteral("Shopping list updated"))), t - 480));

    home.rowids.insert(QStringLiteral("soundInRoot"), db.add(QStringLiteral("com.example.calendar"), record(request(QStringLiteral("Standup"),
        QStringLiteral("in 5 minutes")), { { QStringLiteral("soun"), Map { { QStringLiteral("nam"), QStringLiteral("default") } } } }), t - 540));

    home.rowids.insert(QStringLiteral("nullData"), db.add(FixtureRecord { {}, db.app(QStringLiteral("com.example.mail")), {}, t - 600 }));
    home.rowids.insert(QStringLiteral("noApp"), db.add(FixtureRecord { {}, 9999, record(request(QStringLiteral("Orphan"), QStringLiteral("No app row"))), t - 660 }));
    db.writer().commit();

    // The files the system keeps beside its database, which the locator must pass over or
    // weigh: a smaller "db.corrupt", the journal companions, a note and a subfolder.
    {
        NotificationDatabaseBuilder corrupt(Paths::join(groupFolder, QStringLiteral("db.corrupt")));
        corrupt.add(QStringLiteral("com.example.mail"), record(request(QStringLiteral("Stale"), QStringLiteral("From an older database"))), t - 30);
    }
    FixtureFiles::write(Paths::join(groupFolder, QStringLiteral("db-wal")), QByteArray());
    FixtureFiles::write(Paths::join(groupFolder, QStringLiteral("db-shm")), QByteArray());
    FixtureFiles::write(Paths::join(groupFolder, QStringLiteral("README.txt")), QByteArrayLiteral("not a database"));
    QDir().mkpath(Paths::join(groupFolder, QStringLiteral("backup")));
    return home;
}
