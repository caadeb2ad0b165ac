// Kestovan. Until the application shell exists: the notification panel over the live feed of
// this user's Notification Center database (or of the home under KESTOVAN_ROOT).

#include "AccessibilityKit/SampleHome/SampleNotificationCenter.h"
#include "NotificationFeed/NotificationFeed.h"
#include "Panel/PanelWindow.h"
#include "PanelUI/Preferences/PanelPreferences.h"
#include "Paths/Paths.h"
#include "System/UnavailableNotificationActionService.h"

#include <QGuiApplication>
#include <QTextStream>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// The newest 200 rows of the last seven days, looked at every two seconds.
std::shared_ptr<NotificationFeedReader> databaseReader()
{
    NotificationReaderConfiguration configuration;
    configuration.maxRows = 200;
    configuration.maxAge = 604800;
    return std::make_shared<DatabaseFeedReader>(configuration);
}

}

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Kestovan"));
    QGuiApplication::setOrganizationDomain(QStringLiteral("kestovan.com"));

    // Over a sample home the Notification Center is a simulated one that follows the home's
    // databases; elsewhere on Linux there is none.
    std::unique_ptr<SampleNotificationCenter> notificationCenter;
    if (!Paths::root().isEmpty() && (notificationCenter = SampleNotificationCenter::createForSampleHome()))
        notificationCenter->start();

    NotificationFeed feed(databaseReader(), 2s);
    UnavailableNotificationActionService actionService;
    PanelWindow window(feed, actionService, PanelPreferences::shared());
    const QString errors = window.errors();
    if (!errors.isEmpty()) {
        QTextStream(stderr) << "kestovan: the panel did not load:\n" << errors << '\n';
        return 1;
    }
    feed.start();
    window.show();
    QTextStream(stdout) << "kestovan: panel open over " << (Paths::root().isEmpty() ? QStringLiteral("this user's home") : Paths::root())
                        << " (design mode " << PanelPreferences::shared().designModeName() << ")\n";
    return QGuiApplication::exec();
}
