#include "WidgetsPanel/Store/WidgetViewRegistry.h"

#include "WidgetsPanel/Bluetooth/DevicesViews.h"
#include "WidgetsPanel/Music/MusicViews.h"
#include "WidgetsPanel/Notes/NotesViews.h"
#include "WidgetsPanel/Pomodoro/PomodoroViews.h"
#include "WidgetsPanel/QuickToggles/QuickTogglesViews.h"
#include "WidgetsPanel/ScreenTime/ScreenTimeViews.h"
#include "WidgetsPanel/System/SystemViews.h"
#include "WidgetsPanel/Weather/WeatherModel.h"

#include <QHash>

namespace {

QHash<int, QUrl>& cards()
{
    static QHash<int, QUrl> views;
    return views;
}

QHash<int, QUrl>& details()
{
    static QHash<int, QUrl> views;
    return views;
}

QUrl shellView(const char* file)
{
    return QUrl(QStringLiteral("qrc:/kestovan/shell/WidgetsPanel/%1").arg(QLatin1String(file)));
}

}

namespace WidgetViewRegistry {

void registerCard(WidgetKind kind, const QUrl& view)
{
    if (view.isEmpty())
        cards().remove(int(kind));
    else
        cards().insert(int(kind), view);
}

void registerDetail(DetailContent content, const QUrl& view)
{
    if (view.isEmpty())
        details().remove(int(content));
    else
        details().insert(int(content), view);
}

QUrl cardView(WidgetKind kind)
{
    return cards().value(int(kind), shellView("Chrome/PlaceholderWidget.qml"));
}

QUrl detailView(DetailContent content)
{
    return details().value(int(content), shellView("Chrome/PlaceholderDetail.qml"));
}

bool hasOwnCard(WidgetKind kind)
{
    return cards().contains(int(kind));
}

bool hasOwnDetail(DetailContent content)
{
    return details().contains(int(content));
}

std::optional<DetailContent> placeholderDetail(WidgetKind kind)
{
    switch (kind) {
    case WidgetKind::calendar:
        return DetailContent::calendar;
    case WidgetKind::system:
        return DetailContent::system;
    case WidgetKind::note:
        return DetailContent::note;
    case WidgetKind::screenTime:
        return DetailContent::screenTime;
    case WidgetKind::music:
        return DetailContent::lyrics;
    case WidgetKind::dayProgress:
        return DetailContent::dayProgress;
    case WidgetKind::weather:
        return DetailContent::weather;
    case WidgetKind::pomodoro:
        return DetailContent::pomodoro;
    case WidgetKind::quickToggles:
        return DetailContent::quickToggles;
    case WidgetKind::batteries:
    case WidgetKind::bluetooth:
    case WidgetKind::worldClock:
        return std::nullopt;
    }
    return std::nullopt;
}

QList<DetailContent> cardDetails(WidgetKind kind)
{
    if (kind == WidgetKind::music)
        return { DetailContent::lyrics, DetailContent::audioOutput };
    const auto content = placeholderDetail(kind);
    return content ? QList<DetailContent> { *content } : QList<DetailContent> {};
}

void installBuiltIns()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // The widgets' issues add their registrations here.
    MusicViews::install();
    NotesViews::install();
    ScreenTimeViews::install();
    SystemViews::install();
    WeatherModel::install();
    const auto view = [](const char* file) {
        return QUrl(QStringLiteral("qrc:/kestovan/shell/WidgetsPanel/%1").arg(QLatin1String(file)));
    };
    registerCard(WidgetKind::calendar, view("Calendar/CalendarWidget.qml"));
    registerDetail(DetailContent::calendar, view("Calendar/CalendarPanelView.qml"));
    registerCard(WidgetKind::worldClock, view("WorldClock/WorldClockWidget.qml"));
    registerCard(WidgetKind::dayProgress, view("DayProgress/DayProgressWidget.qml"));
    registerDetail(DetailContent::dayProgress, view("DayProgress/DayProgressPanelView.qml"));
    PomodoroViews::install();
    BluetoothViews::install();
    QuickTogglesViews::install();
}

}
