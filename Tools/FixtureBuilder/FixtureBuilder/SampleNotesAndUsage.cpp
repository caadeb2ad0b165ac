/*
 * Fills Users/me under the root with usage day files, Trash entries and a list of notes. The
 * helpers at the top build the JSON, and write() decides where it goes. Every date and time
 * derives from `now`, so the same instant in the same time zone gives the same content.
 */
#include "FixtureBuilder/SampleNotesAndUsage.h"

#include "FixtureBuilder/FixtureFiles.h"

#include "Defaults/UserDefaults.h"
#include "Paths/Paths.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <stdexcept>

namespace {

QJsonObject appUsage(const QString& bundleID, const QString& name, qint64 seconds)
{
    return {{"bundleID", bundleID}, {"appName", name}, {"seconds", seconds}};
}

// The switch count is stored as passed in and is not derived from `apps`.
QByteArray usageDay(const QDate& date, const QJsonArray& apps, qint64 switches)
{
    const QJsonObject object{{"day", date.toString(Qt::ISODate)}, {"apps", apps}, {"switchCount", switches}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QJsonObject note(const QString& id, const QString& title, const QString& body, double updatedAt)
{
    // Creation is set one day (86400 seconds) before the update, so a note updated at t - 600 was
    // created at t - 87000.
    return {{"id", id}, {"title", title}, {"body", body}, {"createdAt", updatedAt - 86400}, {"updatedAt", updatedAt}};
}

}

namespace SampleNotesAndUsage {

void write(const QString& root, Date now)
{
    const QString home = Paths::join(root, QStringLiteral("Users/me"));
    const QString usage = Paths::join(home, QStringLiteral("Library/Application Support/Kestovan/Widgets/usage"));
    // The day is the local one, which can differ from the UTC date near midnight: 23:30 UTC is
    // already tomorrow at UTC+1.
    const QDate today = now.toQDateTime().toLocalTime().date();
    FixtureFiles::write(Paths::join(usage, today.toString(Qt::ISODate) + ".json"),
              usageDay(today,
                  {appUsage("com.tinyspeck.slackmacgap", "Slack", 5420), appUsage("com.apple.MobileSMS", "Messages", 1260),
                   appUsage("com.example.mail", "Mail", 2710), appUsage("com.example.notes", "Notes", 840),
                   appUsage("org.example.news", "News", 600), appUsage("io.example.tracker", "Tracker", 95)},
                  37));
    FixtureFiles::write(Paths::join(usage, today.addDays(-1).toString(Qt::ISODate) + ".json"),
              usageDay(today.addDays(-1), {appUsage("com.example.mail", "Mail", 3600), appUsage("net.whatsapp.WhatsApp", "WhatsApp", 900)}, 12));
    // Older than 30 days: the tracker removes it when it starts.
    FixtureFiles::write(Paths::join(usage, today.addDays(-40).toString(Qt::ISODate) + ".json"),
              usageDay(today.addDays(-40), {appUsage("com.example.mail", "Mail", 60)}, 1));

    // A few files in the freedesktop Trash of the home.
    const QString trash = Paths::join(home, QStringLiteral(".local/share/Trash"));
    // The Trash pairs entries by name, so each file under files/ needs an info/ record with the
    // same name plus .trashinfo.
    for (const char* name : {"old-draft.txt", "screenshot.png"}) {
        FixtureFiles::write(Paths::join(trash, QStringLiteral("files/%1").arg(QLatin1String(name))), "sample\n");
        // The three texts go in with a single arg() call, so a "%2" inside the home path would not
        // be replaced in turn. The deletion time is local and carries no offset.
        FixtureFiles::write(Paths::join(trash, QStringLiteral("info/%1.trashinfo").arg(QLatin1String(name))),
                  QStringLiteral("[Trash Info]\nPath=%1/Documents/%2\nDeletionDate=%3\n")
                      .arg(home, QLatin1String(name), now.toQDateTime().toLocalTime().toString(Qt::ISODate))
                      .toUtf8());
    }

    UserDefaults defaults(Paths::join(home, QStringLiteral("Library/Preferences/com.kestovan.app.json")));
    const double t = now.secondsSinceReferenceDate;
    const QJsonArray notes{
        note("6B1C1E0A-4F7B-4C64-9F1E-2D6A3A9C0001", "Groceries", "Oat milk\nCoffee beans\nLemons", t - 600),
        note("6B1C1E0A-4F7B-4C64-9F1E-2D6A3A9C0002", "Release checklist",
             "Tag the build, write the notes, tell the team.", t - 7200),
        note("6B1C1E0A-4F7B-4C64-9F1E-2D6A3A9C0003", "", "Call Anna back about Saturday", t - 86400),
    };
    // The notes are stored as one string of JSON rather than as a nested array, so a reader has to
    // parse the value again.
    defaults.setValue(QStringLiteral("widgetsPanel.notes"),
                      QString::fromUtf8(QJsonDocument(notes).toJson(QJsonDocument::Compact)));
}

}
