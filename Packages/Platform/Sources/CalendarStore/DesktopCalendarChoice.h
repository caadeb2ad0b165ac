#pragma once

class QDBusConnection;

// Which calendar store the program runs on: the desktop's calendar store (Evolution Data
// Server) when its source registry answers on the session bus, else the calendar folder.
namespace DesktopCalendarChoice {

// Whether the registry's bus name has an owner or can be started on `bus`.
bool registryAnswers(const QDBusConnection& bus);

// Makes new calendar stores the desktop's when its registry answers on the session bus
// (and this build has its client library), unless the program runs over a sample home,
// which keeps its calendar folder; logs which store runs. Whether it did.
bool useDesktopStoreIfItAnswers(bool overSampleHome);

// The program's last step, after its last save: the desktop store's writes under way reach
// it (within a bound), then its connection stops. Nothing where the desktop store never ran.
void finishDesktopStore();

}
