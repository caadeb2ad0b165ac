#include "WidgetsPanel/Pomodoro/PomodoroViews.h"

#include "WidgetsPanel/Pomodoro/Data/FocusTargetList.h"
#include "WidgetsPanel/Pomodoro/Data/PomodoroPanelState.h"
#include "WidgetsPanel/Pomodoro/Data/PomodoroRingState.h"
#include "WidgetsPanel/Pomodoro/Data/PomodoroTimeline.h"
#include "WidgetsPanel/Store/WidgetViewRegistry.h"

#include <QQmlEngine>

namespace PomodoroViews {

void install()
{
    const char* uri = "Kestovan.WidgetsPanel";
    qmlRegisterType<PomodoroRingState>(uri, 1, 0, "PomodoroRingState");
    qmlRegisterType<PomodoroTimeline>(uri, 1, 0, "PomodoroTimeline");
    qmlRegisterType<PomodoroPanelState>(uri, 1, 0, "PomodoroPanelState");
    qmlRegisterType<FocusTargetList>(uri, 1, 0, "FocusTargetList");
    const QString folder = QStringLiteral("qrc:/kestovan/shell/WidgetsPanel/Pomodoro/");
    WidgetViewRegistry::registerCard(WidgetKind::pomodoro, QUrl(folder + QStringLiteral("PomodoroWidget.qml")));
    WidgetViewRegistry::registerDetail(DetailContent::pomodoro, QUrl(folder + QStringLiteral("PomodoroPanelView.qml")));
}

}
