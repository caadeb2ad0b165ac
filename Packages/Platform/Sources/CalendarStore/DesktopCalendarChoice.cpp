/*
 * Decides once, from the session bus and the build, whether CalendarStore::make() yields the
 * desktop's store or keeps its default. The choice is carried by the factory alone, so
 * useDesktopStoreIfItAnswers() has to run before the first store is made; finishDesktopStore() is
 * its counterpart at the end.
 */
#include "CalendarStore/DesktopCalendarChoice.h"

#include "CalendarStore/CalendarStore.h"
#include "Logging/Log.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>

#if KESTOVAN_HAS_EVOLUTION
#include "CalendarStore/Evolution/EvolutionCalendarConnection.h"
#include "CalendarStore/Evolution/EvolutionCalendarStore.h"
#endif

namespace {

const QLoggingCategory& calendarChoiceLog()
{
    return Log::category(QStringLiteral("Calendar"));
}

const QString registryName = QStringLiteral("org.gnome.evolution.dataserver.Sources5");

}

namespace DesktopCalendarChoice {

bool registryAnswers(const QDBusConnection& bus)
{
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QDBusReply<bool> owned = bus.interface()->isServiceRegistered(registryName);
    if (owned.isValid() && owned.value())
        return true;
    // A registry that is not running still counts when the bus can start it on demand. A failed
    // call reads as no.
    const QDBusReply<QStringList> startable = bus.interface()->call(QStringLiteral("ListActivatableNames"));
    return startable.isValid() && startable.value().contains(registryName);
}

bool useDesktopStoreIfItAnswers(bool overSampleHome)
{
    // Comes before the bus is asked, so a sample run does not depend on the desktop's services.
    if (overSampleHome) {
        qCInfo(calendarChoiceLog) << "calendars: the sample home's calendar folder";
        return false;
    }
#if KESTOVAN_HAS_EVOLUTION
    if (registryAnswers(QDBusConnection::sessionBus())) {
        qCInfo(calendarChoiceLog) << "calendars: the desktop's calendar store (Evolution Data Server)";
        // Affects only stores made from now on; existing ones stay as they are.
        CalendarStore::setFactory([] { return std::make_unique<EvolutionCalendarStore>(); });
        return true;
    }
    qCInfo(calendarChoiceLog) << "calendars: the calendar folder (no Evolution Data Server on the session bus)";
#else
    qCInfo(calendarChoiceLog) << "calendars: the calendar folder (built without Evolution Data Server)";
#endif
    return false;
}

void finishDesktopStore()
{
#if KESTOVAN_HAS_EVOLUTION
    EvolutionCalendarConnection::finishShared();
#endif
}

}
