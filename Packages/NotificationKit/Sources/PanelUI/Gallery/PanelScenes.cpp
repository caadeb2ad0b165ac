#include "PanelUI/Gallery/PanelScenes.h"

#include "DesignSystem/Gallery/GalleryScenes.h"
#include "NotificationActions/Testing/ScriptedNotificationActionService.h"
#include "PanelUI/Components/List/ItemValues.h"
#include "PanelUI/Components/List/NotificationListModel.h"
#include "PanelUI/Gallery/ReplyScenes.h"
#include "PanelUI/Gallery/SettingsScenes.h"
#include "PanelUI/Gallery/SampleItems.h"
#include "PanelUI/Onboarding/PermissionGuide.h"
#include "PanelUI/Qml/PanelUIModule.h"

#include <QCoreApplication>
#include <QTimeZone>

namespace {

QUrl scene(const char* file)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Kestovan/PanelUI/Gallery/%1").arg(QLatin1String(file)));
}

// A fixed moment, so time stamps read the same in every picture.
QDateTime sceneNow()
{
    return QDateTime(QDate(2026, 3, 2), QTime(9, 41), QTimeZone::utc());
}

// Services live as long as the process: a scene may run actions until it is grabbed.
ScriptedNotificationActionService* service(ActionOutcome openOutcome)
{
    auto* service = new ScriptedNotificationActionService(QCoreApplication::instance());
    service->openOutcome = openOutcome;
    return service;
}

NotificationListModel* listModel(bool expandFirstGroup)
{
    auto* model = new NotificationListModel(QCoreApplication::instance());
    model->setNow(sceneNow());
    model->setItems(SampleItems::feed(sceneNow()));
    model->setSelectedItemID(QStringLiteral("com.example.chat-11-1"));
    if (expandFirstGroup)
        model->toggleExpanded(QStringLiteral("com.example.chat"));
    return model;
}

QVariantMap cardsScene()
{
    PanelUIModule::registerTypes();
    const QDateTime now = sceneNow();
    return {
        {QStringLiteral("now"), now},
        {QStringLiteral("actionService"), QVariant::fromValue<QObject*>(service(ActionOutcome::failed))},
        {QStringLiteral("replyable"), ItemValues::item(SampleItems::replyable(now))},
        {QStringLiteral("linkOnly"), ItemValues::item(SampleItems::linkOnly(now))},
        {QStringLiteral("actionOnly"), ItemValues::item(SampleItems::actionOnly(now))},
        {QStringLiteral("failing"), ItemValues::item(SampleItems::plain(now))},
        {QStringLiteral("calendar"), ItemValues::item(SampleItems::calendar(now))},
    };
}

QVariantMap groupScene()
{
    PanelUIModule::registerTypes();
    return {
        {QStringLiteral("actionService"), QVariant::fromValue<QObject*>(service(ActionOutcome::succeeded))},
        {QStringLiteral("collapsedList"), QVariant::fromValue<QObject*>(listModel(false))},
        {QStringLiteral("expandedList"), QVariant::fromValue<QObject*>(listModel(true))},
    };
}

QVariantMap placeholderScene()
{
    PanelUIModule::registerTypes();
    static RecordingPermissionGuide guide;
    PermissionGuide::setShared(&guide);
    return {};
}

}

namespace PanelScenes {

void add()
{
    PanelUIModule::registerTypes();
    GalleryScenes::add({QStringLiteral("panel-cards"),
                        QStringLiteral("single cards: replyable and selected, link-only, ACTION-only, failed open, calendar"),
                        scene("CardsScene.qml"), cardsScene});
    GalleryScenes::add({QStringLiteral("panel-groups"), QStringLiteral("the grouped list collapsed and expanded, with relative times"),
                        scene("GroupsScene.qml"), groupScene});
    GalleryScenes::add({QStringLiteral("panel-backdrop"), QStringLiteral("the floating backdrop pinched between islands"),
                        scene("BackdropScene.qml"), [] { PanelUIModule::registerTypes(); return QVariantMap(); }});
    GalleryScenes::add({QStringLiteral("panel-placeholders"), QStringLiteral("the empty list and the Full Disk Access prompt"),
                        scene("PlaceholdersScene.qml"), placeholderScene});
    ReplyScenes::add();
    SettingsScenes::add();
}

}
