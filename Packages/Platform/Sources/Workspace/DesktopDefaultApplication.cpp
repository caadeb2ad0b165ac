// GIO's headers name struct members "signals", which Qt defines as a macro: first.
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include "Workspace/DesktopDefaultApplication.h"

#include "Logging/Log.h"

#include <QMutex>

namespace {

const QLoggingCategory& defaultApplicationLog()
{
    return Log::category(QStringLiteral("Workspace"));
}

QMutex defaultApplicationLauncherMutex;
DesktopDefaultApplication::Launcher& currentLauncher()
{
    static DesktopDefaultApplication::Launcher launcher;
    return launcher;
}

DesktopDefaultApplication::Lookup& currentLookup()
{
    static DesktopDefaultApplication::Lookup lookup;
    return lookup;
}

struct AppInfoReference {
    GAppInfo* info;
    ~AppInfoReference()
    {
        if (info)
            g_object_unref(info);
    }
};

}

namespace DesktopDefaultApplication {

std::optional<Application> forType(const QString& mimeType)
{
    Lookup lookup;
    {
        QMutexLocker lock(&defaultApplicationLauncherMutex);
        lookup = currentLookup();
    }
    if (lookup)
        return lookup(mimeType);
    const AppInfoReference app{g_app_info_get_default_for_type(mimeType.toUtf8().constData(), FALSE)};
    if (!app.info)
        return std::nullopt;
    return Application{QString::fromUtf8(g_app_info_get_id(app.info)), QString::fromUtf8(g_app_info_get_name(app.info))};
}

bool launch(const QString& mimeType)
{
    const auto app = forType(mimeType);
    Launcher launcher;
    {
        QMutexLocker lock(&defaultApplicationLauncherMutex);
        launcher = currentLauncher();
    }
    return app && launcher && launcher(app->desktopID);
}

void setLookup(Lookup lookup)
{
    QMutexLocker lock(&defaultApplicationLauncherMutex);
    currentLookup() = std::move(lookup);
}

void setLauncher(Launcher launcher)
{
    QMutexLocker lock(&defaultApplicationLauncherMutex);
    currentLauncher() = std::move(launcher);
}

void useDesktopLauncher()
{
    setLauncher([](const QString& desktopID) {
        GDesktopAppInfo* app = g_desktop_app_info_new(desktopID.toUtf8().constData());
        if (!app)
            return false;
        GError* error = nullptr;
        const bool launched = g_app_info_launch(G_APP_INFO(app), nullptr, nullptr, &error);
        if (!launched) {
            qCWarning(defaultApplicationLog).noquote() << desktopID << "did not start:" << QString::fromUtf8(error ? error->message : "");
            g_clear_error(&error);
        }
        g_object_unref(app);
        return launched;
    });
}

}
