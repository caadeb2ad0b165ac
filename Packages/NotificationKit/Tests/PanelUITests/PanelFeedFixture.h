#pragma once

#include "ItemCatalogue.h"
#include "NotificationActions/Testing/ScriptedNotificationActionService.h"
#include "NotificationFeed/NotificationFeed.h"
#include "NotificationFeed/Testing/ScriptedFeedReader.h"
#include "NotificationModels/NotificationSampleDataMode.h"
#include "Notifications/DefaultNotificationCenter.h"
#include "PanelUI/Navigation/PanelNavigation.h"
#include "TestSupport/TemporaryHome.h"
#include "TestSupport/Waiting.h"

#include <QTest>

#include <gtest/gtest.h>

#include <chrono>

// The panel's surroundings in a fresh home: a started feed over `rows` (those in `live`
// stand in the system Notification Center), a navigation and a scripted action service.
// One scene per case: the feed remembers dismissed ids in its home.
class PanelScene {
public:
    PanelScene(const QList<NotificationItem>& rows, const QStringList& live)
    {
        reader->rows = rows;
        reader->live = QSet<QString>(live.begin(), live.end());
        NotificationFeedEnvironment environment;
        environment.defaults = &home.defaults();
        environment.fullDiskAccessProbe = [] { return true; };
        feed = std::make_unique<NotificationFeed>(reader, std::chrono::hours(1), std::move(environment));
        feed->start();
        loaded = Waiting::until([&] { return feed->count() == rows.size(); });
    }

    void switchToSampleData()
    {
        home.defaults().setValue(NotificationSampleDataMode::defaultsKey, true);
        DefaultNotificationCenter::shared().post(notificationSampleDataToggled);
    }

    // The feed's items with these ids, in the order given; an id the feed does not list
    // gives a new item of its own (as a reply opened before its row arrived).
    QList<NotificationItem> items(const QStringList& wanted) const
    {
        QList<NotificationItem> list;
        for (const QString& id : wanted) {
            const auto found = std::find_if(feed->items().begin(), feed->items().end(),
                                            [&](const NotificationItem& candidate) { return candidate.id() == id; });
            list.append(found != feed->items().end() ? *found : ItemCatalogue::item(id));
        }
        return list;
    }

    // Lets queued continuations (the action service's answers) run.
    static void settle() { Waiting::queuedWorkRun(); }

    TemporaryHome home;
    std::shared_ptr<ScriptedFeedReader> reader = std::make_shared<ScriptedFeedReader>();
    std::unique_ptr<NotificationFeed> feed;
    PanelNavigation navigation;
    ScriptedNotificationActionService service;
    bool loaded = false;
};
