#include "WidgetsPanel/Notes/NotesViews.h"

#include "WidgetsPanel/Notes/NoteEditors.h"
#include "WidgetsPanel/Store/WidgetViewRegistry.h"

#include <QQmlEngine>

namespace NotesViews {

void install()
{
    const char* uri = "Kestovan.WidgetsPanel";
    qmlRegisterType<NoteCardEditor>(uri, 1, 0, "NoteCardEditor");
    qmlRegisterType<NotesPanelEditor>(uri, 1, 0, "NotesPanelEditor");
    WidgetViewRegistry::registerCard(WidgetKind::note,
                                     QUrl(QStringLiteral("qrc:/kestovan/shell/WidgetsPanel/Notes/NoteWidget.qml")));
    WidgetViewRegistry::registerDetail(DetailContent::note,
                                       QUrl(QStringLiteral("qrc:/kestovan/shell/WidgetsPanel/Notes/NotesPanelView.qml")));
}

}
