#pragma once

// libecal's GLib headers name struct members "signals", which Qt defines as a macro: first.
#include <libecal/libecal.h>

#include "GErrorHolder.h"

#include <QString>

// The item `uid` (or one occurrence's own item, `rid`) as the store keeps it, in iCalendar
// text with folded lines joined; what the store said when it has none.
inline QString storedCalendarItem(ECalClient* client, const char* uid, const char* rid = nullptr)
{
    ICalComponent* component = nullptr;
    GErrorHolder error;
    if (!e_cal_client_get_object_sync(client, uid, rid, &component, nullptr, &error.error))
        return QString::fromStdString("(not found: " + error.text() + ")");
    char* text = i_cal_component_as_ical_string(component);
    QString result = QString::fromUtf8(text).remove(QStringLiteral("\r")).remove(QStringLiteral("\n "));
    g_free(text);
    g_object_unref(component);
    return result;
}
