#pragma once

#include "Clock/Clock.h"
#include "EventMonitors/GlobalEventMonitor.h"
#include "NotificationActions/Testing/ScriptedNotificationActionService.h"
#include "NotificationFeed/ConversationThreadService.h"
#include "NotificationFeed/NotificationFeed.h"
#include "NotificationFeed/Stores/ConversationLogStore.h"
#include "NotificationFeed/Testing/ScriptedFeedReader.h"
#include "NotificationModels/NotificationItem.h"
#include "Panel/PresenterServices.h"
#include "PanelUI/Preferences/PanelPreferences.h"
#include "Screens/Screens.h"
#include "Support/ManualTicker.h"
#include "System/MainQueue.h"
#include "TestSupport/TemporaryHome.h"

#include <gtest/gtest.h>

#include <chrono>

// The shell's surroundings in a fresh home: a 1440x900 screen with a 25 pt bar and the
// pointer on it, scripted pointer events, a fixed clock, a queue and display refreshes the
// test runs by hand, an empty feed and a scripted action service.
class ShellFixture : public ::testing::Test {
protected:
    ShellFixture()
    {
        makeFeed();
        screens.setMouseLocation({ 700, 400 });
    }

    // A new feed over the reader, not started.
    void makeFeed()
    {
        NotificationFeedEnvironment environment;
        environment.defaults = &home.defaults();
        environment.conversationLog = &conversationLog;
        environment.threadService = &threadService;
        environment.fullDiskAccessProbe = [] { return true; };
        feed = std::make_unique<NotificationFeed>(reader, std::chrono::hours(1), std::move(environment));
    }

    PresenterServices services()
    {
        return { *feed, actionService, PanelAppMenu([] {}, [] {}, [] {}, [] {}), preferences, screens, events,
                 clock, queue, tickers.factory() };
    }

    static ScreenInfo laptop() { return ScriptedScreens::screen("laptop", QRectF(0, 0, 1440, 900), 25); }
    // A display right of the laptop whose top is 90 pt lower.
    static ScreenInfo display() { return ScriptedScreens::screen("display", QRectF(1440, 90, 1920, 1080), 0); }

    // A Messages chat from Anna Berg, as the reader lists it, under `id`.
    static NotificationItemFields annaBergChat(const QString& id)
    {
        NotificationItemFields chat;
        chat.id = id;
        chat.appBundleID = QStringLiteral("com.apple.MobileSMS");
        chat.appName = QStringLiteral("Messages");
        chat.title = QStringLiteral("Anna Berg");
        chat.body = QStringLiteral("Running late");
        chat.senderHandle = QStringLiteral("+15551234567");
        chat.timestamp = Date{ 900 };
        return chat;
    }

    // Lets every running window animation reach its end.
    void finishAnimations() { tickers.refreshAt(tickers.time += 10); }

    TemporaryHome home;
    PanelPreferences preferences{ home.defaults() };
    std::shared_ptr<ScriptedFeedReader> reader = std::make_shared<ScriptedFeedReader>();
    // The feed's conversation log in this home, not the process's shared one (made where the
    // first test's home was): it is written, and gone, before the home is removed.
    ConversationLogStore conversationLog{ ConversationLogStore::defaultFilePath() };
    ConversationThreadService threadService{ conversationLog };
    std::unique_ptr<NotificationFeed> feed;
    ScriptedNotificationActionService actionService;
    ScriptedScreens screens{ { laptop() } };
    ScriptedEventMonitor events;
    FixedClock clock{ Date{ 1000 } };
    ManualQueue queue;
    ManualTickers tickers;
};
