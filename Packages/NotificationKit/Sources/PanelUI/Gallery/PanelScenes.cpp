/*
 * Registers the scenes for cards, groups, backdrop and placeholders, then has four other scene
 * groups register theirs. The builders combine sample notifications with a scripted action
 * service, so pressing something in a scene gives a preset outcome. Items and list models are
 * dated against the same fixed moment from PanelViewScenes, which keeps relative times equal from
 * run to run. PanelViewScenes lends its helpers here, but its own add() is not called from this
 * one.
 */
#include "PanelUI/Gallery/PanelScenes.h"

#include "DesignSystem/Gallery/GalleryScenes.h"
#include "NotificationActions/Testing/ScriptedNotificationActionService.h"
#include "PanelUI/Components/List/ItemValues.h"
#include "PanelUI/Components/List/NotificationListModel.h"
#include "PanelUI/Gallery/CalendarReminderScenes.h"
#include "PanelUI/Gallery/ReplyScenes.h"
#include "PanelUI/Gallery/OnboardingScenes.h"
#include "PanelUI/Gallery/SettingsScenes.h"
#include "PanelUI/Gallery/SampleItems.h"
#include "PanelUI/Onboarding/PermissionGuide.h"
#include "PanelUI/Gallery/PanelViewScenes.h"
#include "PanelUI/QmlSupport/PanelUIModule.h"

#include <QCoreApplication>
#include <QTimeZone>

namespace {

// Services live as long as the process: a scene may run actions until it is grabbed.
ScriptedNotificationActionService* service(ActionOutcome openOutcome)
{
    auto* service = new ScriptedNotificationActionService(QCoreApplication::instance());
    service->openOutcome = openOutcome;
    return service;
}

// Builds a list over the sample feed with one row selected and, on request, the chat group open.
// Expansion belongs to the model, so a scene showing both states needs two models.
NotificationListModel* listModel(bool expandFirstGroup)
{
    auto* model = new NotificationListModel(QCoreApplication::instance());
    model->setNow(PanelViewScenes::sceneNow());
    model->setItems(SampleItems::feed(PanelViewScenes::sceneNow()));
    // This must match an ID made by SampleItems::feed(): its chat helper puts 11 into
    // "com.example.chat-%1-1". Groups, in contrast, are toggled by bundle ID.
    model->setSelectedItemID(QStringLiteral("com.example.chat-11-1"));
    if (expandFirstGroup)
        model->toggleExpanded(QStringLiteral("com.example.chat"));
    return model;
}

// One service that fails to open anything is shared by the five cards. The item under "failing" is
// an ordinary plain notification; its failure comes from the service, not from the item.
QVariantMap cardsScene()
{
    PanelUIModule::registerTypes();
    const QDateTime now = PanelViewScenes::sceneNow();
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

// Passes no properties to QML. Its work is the side effect of replacing the shared permission
// guide, and the static object keeps that pointer valid after the return.
QVariantMap placeholderScene()
{
    PanelUIModule::registerTypes();
    static RecordingPermissionGuide guide;
    PermissionGuide::setShared(&guide);
    return {};
}

}

namespace PanelScenes {

// Scene names are the keys the gallery lists, and builders are handed over as callables, so their
// models and services are created when a builder runs.
void add()
{
    PanelUIModule::registerTypes();
    GalleryScenes::add({QStringLiteral("panel-cards"),
                        QStringLiteral("single cards: replyable and selected, link-only, ACTION-only, failed open, calendar"),
                        PanelViewScenes::sceneFile("CardsScene.qml"), cardsScene});
    GalleryScenes::add({QStringLiteral("panel-groups"), QStringLiteral("the grouped list collapsed and expanded, with relative times"),
                        PanelViewScenes::sceneFile("GroupsScene.qml"), groupScene});
    GalleryScenes::add({QStringLiteral("panel-backdrop"), QStringLiteral("the floating backdrop pinched between islands"),
                        PanelViewScenes::sceneFile("BackdropScene.qml"), [] { PanelUIModule::registerTypes(); return QVariantMap(); }});
    GalleryScenes::add({QStringLiteral("panel-placeholders"), QStringLiteral("the empty list and the Full Disk Access prompt"),
                        PanelViewScenes::sceneFile("PlaceholdersScene.qml"), placeholderScene});
    ReplyScenes::add();
    CalendarReminderScenes::add();
    SettingsScenes::add();
    OnboardingScenes::add();
}

}
