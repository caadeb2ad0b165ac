#pragma once

#include "Panel/FrameTicker.h"
#include "PanelUI/Components/Environment/PanelAppMenu.h"

class Clock;
class GlobalEventMonitor;
class MainQueue;
class NotificationActionService;
class NotificationFeed;
class PanelPreferences;
class Screens;

// What the notification panel's presenters are built from. The program passes the real
// services; tests pass scripted screens and events, a fixed clock and manual tickers.
struct PresenterServices {
    NotificationFeed& feed;
    NotificationActionService& actionService;
    PanelAppMenu appMenu;
    PanelPreferences& preferences;
    Screens& screens;
    GlobalEventMonitor& events;
    const Clock& clock;
    MainQueue& queue;
    FrameTickerFactory tickers;
};
