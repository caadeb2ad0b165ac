#include "WidgetsPanel/Gallery/WidgetsPanelScenes.h"

#include "WidgetsPanel/Gallery/CalendarWidgetsScenes.h"

#include "Defaults/UserDefaults.h"
#include "DesignSystem/Gallery/GalleryScenes.h"
#include "Panel/FrameTicker.h"
#include "WidgetsPanel/Panel/WidgetsPanelSettings.h"
#include "WidgetsPanel/Widgets/WidgetStore.h"
#include "WidgetsPanel/Widgets/WidgetsPanelQml.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace {

// Closing does nothing in a picture.
class NoDismiss final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE void close() {}
};

// A store and settings that live as long as the application.
QVariantMap panel(bool editing, bool detail)
{
    auto* store = new WidgetStore(UserDefaults::standard(), WidgetProviders::pending(), displayTickers(), qApp);
    store->layout()->setEditing(editing);
    if (detail) {
        store->detailPanel()->setContent(DetailContent::weather);
        store->detailPanel()->setCaretCenterY(180);
        store->detailPanel()->showRevealed(0.5, false);
    }
    auto* settings = new WidgetsPanelSettings(UserDefaults::standard(), qApp);
    return { { QStringLiteral("store"), QVariant::fromValue<QObject*>(store) },
             { QStringLiteral("settings"), QVariant::fromValue<QObject*>(settings) },
             { QStringLiteral("controller"), QVariant::fromValue<QObject*>(new NoDismiss(qApp)) } };
}

}

namespace WidgetsPanelScenes {

QUrl sceneFile(const char* file)
{
    return QUrl(QStringLiteral("qrc:/kestovan/shell/WidgetsPanel/Gallery/%1").arg(QLatin1String(file)));
}

void add()
{
    WidgetsPanelQml::registerTypes();
    GalleryScenes::add({ QStringLiteral("widgets-panel"),
                         QStringLiteral("the widgets panel in its floating and panel looks, light and dark"),
                         sceneFile("WidgetsPanelScene.qml"), [] { return panel(false, false); } });
    GalleryScenes::add({ QStringLiteral("widgets-edit"), QStringLiteral("the widgets panel in edit mode with the gallery"),
                         sceneFile("WidgetsEditScene.qml"), [] { return panel(true, false); } });
    GalleryScenes::add({ QStringLiteral("widgets-detail"), QStringLiteral("a placeholder detail bubble half revealed, light and dark"),
                         sceneFile("WidgetsDetailScene.qml"), [] { return panel(false, true); } });
    CalendarWidgetsScenes::add();
}

}

#include "WidgetsPanelScenes.moc"
