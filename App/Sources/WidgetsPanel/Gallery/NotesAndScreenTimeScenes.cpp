#include "WidgetsPanel/Gallery/NotesAndScreenTimeScenes.h"

#include "Clock/Clock.h"
#include "Defaults/UserDefaults.h"
#include "DesignSystem/Gallery/GalleryScenes.h"
#include "Panel/FrameTicker.h"
#include "Session/SessionEvents.h"
#include "WidgetsPanel/Notes/DefaultsNotesStore.h"
#include "WidgetsPanel/ScreenTime/Data/ScreenTimeDayFile.h"
#include "WidgetsPanel/ScreenTime/Data/ScreenTimeTracker.h"
#include "WidgetsPanel/Gallery/WidgetsPanelScenes.h"
#include "WidgetsPanel/Store/WidgetStore.h"
#include "Workspace/ApplicationActivity.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QTemporaryDir>

namespace {

// A usage folder for the life of the gallery, with today's file when `used`.
QString sceneUsageFolder(bool used)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(used ? QStringLiteral("used") : QStringLiteral("unused"));
    QDir().mkpath(path);
    if (used) {
        DailyUsage today;
        today.day = ScreenTimeDayFile::dayKey(QDate::currentDate());
        today.apps = {{QStringLiteral("com.apple.dt.Xcode"), QStringLiteral("Xcode"), 9480},
                      {QStringLiteral("com.apple.Safari"), QStringLiteral("Safari"), 4210},
                      {QStringLiteral("com.tinyspeck.slackmacgap"), QStringLiteral("Slack"), 2650},
                      {QStringLiteral("com.apple.Music"), QStringLiteral("Music"), 1320},
                      {QStringLiteral("com.apple.Notes"), QStringLiteral("Notes"), 600},
                      {QStringLiteral("com.apple.mail"), QStringLiteral("Mail"), 240}};
        today.switchCount = 87;
        ScreenTimeDayFile::write(path, today);
    }
    return path;
}

// A store with a note (or none) and a day of use (or none), each in its own in-memory defaults.
QObject* notesAndScreenTimeStore(bool filled)
{
    static ScriptedApplicationActivity activity;
    static ScriptedSessionEvents session;
    auto* defaults = new UserDefaults(QString(), qApp);
    WidgetProviders providers = WidgetProviders::pending();
    auto notes = std::make_unique<DefaultsNotesStore>(*defaults, Clock::system());
    DefaultsNotesStore* store = notes.get();
    providers.notes = std::move(notes);
    auto tracker = std::make_unique<ScreenTimeTracker>(ScreenTimeTracker::Environment{
        activity, session, Clock::system(), sceneUsageFolder(filled), QTimeZone::systemTimeZone(),
        QStringLiteral("com.kestovan.app"), 0, std::chrono::hours(1), {}});
    providers.screenTime = std::move(tracker);
    defaults->setValue(WidgetLayout::key, QStringList{QStringLiteral("note"), QStringLiteral("screenTime")});
    auto* widgetStore = new WidgetStore(*defaults, std::move(providers), displayTickers(), qApp);
    if (filled)
        store->addNote(QStringLiteral("Groceries"), QStringLiteral("Oat milk\nCoffee beans\nLemons\nBread for Saturday"));
    return widgetStore;
}

}

namespace NotesAndScreenTimeScenes {

void add()
{
    GalleryScenes::add({QStringLiteral("notes-screen-time-cards"),
                        QStringLiteral("the notes card with a note and without, the screen-time card with a day of use and "
                                       "without, light and dark"),
                        WidgetsPanelScenes::sceneFile("NotesAndScreenTimeScene.qml"), [] {
                            return QVariantMap{{QStringLiteral("stores"),
                                                QVariantList{QVariant::fromValue(notesAndScreenTimeStore(true)),
                                                             QVariant::fromValue(notesAndScreenTimeStore(false))}}};
                        }});
}

}
