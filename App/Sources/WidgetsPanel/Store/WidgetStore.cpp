#include "WidgetsPanel/Store/WidgetStore.h"

#include "Session/ProgramEnd.h"

#include <algorithm>

WidgetStore::WidgetStore(UserDefaults& defaults, WidgetProviders providers, FrameTickerFactory tickers, QObject* parent)
    : QObject(parent), m_providers(std::move(providers)), m_detailPanel(std::move(tickers)), m_layout(defaults)
{
    if (!m_providers.time)
        m_providers.time = WidgetTime::system();
    // No timeline fires until the panel shows.
    m_providers.time->setActive(false);
    m_providers.notes->load();
    // Screen time is recorded from launch, whether or not the panel ever opens.
    if (m_layout.contains(WidgetKind::screenTime))
        m_providers.screenTime->start();
}

WidgetStore::~WidgetStore() = default;

QList<WidgetStore::Provider> WidgetStore::providersNeeded(WidgetKind kind) const
{
    switch (kind) {
    case WidgetKind::batteries:
        return { Provider::bluetooth, Provider::batteries };
    case WidgetKind::bluetooth:
        return { Provider::bluetooth };
    case WidgetKind::calendar:
        return { Provider::calendar, Provider::reminders };
    case WidgetKind::system:
        return { Provider::system };
    case WidgetKind::music:
        return { Provider::nowPlaying };
    case WidgetKind::dayProgress:
        return { Provider::calendar };
    case WidgetKind::weather:
        return { Provider::weather };
    case WidgetKind::pomodoro:
        // Pomodoro never asks for calendar access itself.
        if (m_providers.calendar->isEventAccessDecided())
            return { Provider::calendar };
        return {};
    case WidgetKind::worldClock:
    case WidgetKind::note:
    case WidgetKind::screenTime:
    case WidgetKind::quickToggles:
        return {};
    }
    return {};
}

void WidgetStore::panelWillAppear()
{
    m_isVisible = true;
    m_providers.time->setActive(true);
    activate(m_layout.widgets(), true);
    if (m_layout.contains(WidgetKind::quickToggles))
        m_providers.quickToggles->refresh();
}

void WidgetStore::panelDidHide()
{
    m_isVisible = false;
    m_providers.time->setActive(false);
    m_layout.setEditing(false);
    m_detailPanel.setContent(std::nullopt);
    m_providers.system->stop();
}

void WidgetStore::activate(const QList<WidgetKind>& kinds, bool refreshRunning)
{
    std::set<Provider> needed; // ordered by the enumeration
    for (WidgetKind kind : kinds)
        for (Provider provider : providersNeeded(kind))
            needed.insert(provider);
    for (Provider provider : needed) {
        if (m_started.insert(provider).second)
            start(provider);
        else if (refreshRunning)
            refresh(provider);
    }
}

void WidgetStore::start(Provider provider)
{
    switch (provider) {
    case Provider::bluetooth:
        m_providers.bluetooth->start();
        break;
    case Provider::batteries:
        m_providers.batteries->start();
        break;
    case Provider::calendar:
        m_providers.calendar->start();
        break;
    case Provider::reminders:
        m_providers.calendar->startReminders();
        break;
    case Provider::system:
        m_providers.system->start();
        break;
    case Provider::nowPlaying:
        m_providers.nowPlaying->start();
        break;
    case Provider::weather:
        m_providers.weather->start();
        break;
    }
}

void WidgetStore::refresh(Provider provider)
{
    switch (provider) {
    case Provider::bluetooth:
        m_providers.bluetooth->publish();
        m_providers.bluetooth->scanBLEBatteries();
        m_providers.bluetooth->readProfile(false);
        break;
    case Provider::batteries:
        m_providers.batteries->refresh();
        break;
    case Provider::calendar:
        m_providers.calendar->refresh();
        break;
    case Provider::reminders:
        break; // the calendar's refresh covers them
    case Provider::system:
        m_providers.system->start(); // stopped when the panel last hid
        break;
    case Provider::nowPlaying:
        m_providers.nowPlaying->start(); // a no-op while its stream runs
        break;
    case Provider::weather:
        m_providers.weather->refreshIfStale();
        break;
    }
}

void WidgetStore::add(WidgetKind kind)
{
    m_layout.add(kind);
    if (kind == WidgetKind::screenTime)
        m_providers.screenTime->start();
    if (!m_isVisible)
        return;
    // Removing stopped these two; placed again on a visible panel they run again at once
    // rather than waiting for the next opening.
    if (kind == WidgetKind::system && hasStarted(Provider::system))
        m_providers.system->start();
    if (kind == WidgetKind::music && hasStarted(Provider::nowPlaying))
        m_providers.nowPlaying->start();
    activate({ kind }, false);
}

void WidgetStore::closeDetail(DetailContent content)
{
    if (m_detailPanel.content() == content)
        m_detailPanel.setContent(std::nullopt);
}

void WidgetStore::endKeepAwake()
{
    if (m_providers.quickToggles->holdsKeepAwakeActivity())
        m_providers.quickToggles->endKeepAwakeActivity();
}

void WidgetStore::remove(WidgetKind kind)
{
    m_layout.remove(kind);
    switch (kind) {
    case WidgetKind::calendar:
        closeDetail(DetailContent::calendar);
        break;
    case WidgetKind::note:
        closeDetail(DetailContent::note);
        break;
    case WidgetKind::dayProgress:
        closeDetail(DetailContent::dayProgress);
        break;
    case WidgetKind::weather:
        closeDetail(DetailContent::weather);
        break;
    case WidgetKind::system:
        closeDetail(DetailContent::system);
        m_providers.system->stop();
        break;
    case WidgetKind::screenTime:
        closeDetail(DetailContent::screenTime);
        m_providers.screenTime->stop();
        break;
    case WidgetKind::music:
        closeDetail(DetailContent::lyrics);
        closeDetail(DetailContent::audioOutput);
        m_providers.nowPlaying->stop();
        if (m_providers.audioOutput->isListening())
            m_providers.audioOutput->removeListeners();
        break;
    case WidgetKind::pomodoro:
        closeDetail(DetailContent::pomodoro);
        m_providers.pomodoro->reset();
        break;
    case WidgetKind::quickToggles:
        closeDetail(DetailContent::quickToggles);
        endKeepAwake();
        break;
    case WidgetKind::batteries:
    case WidgetKind::bluetooth:
    case WidgetKind::worldClock:
        break;
    }
}

void WidgetStore::add(const QString& kind)
{
    if (const auto parsed = WidgetKinds::fromRawValue(kind))
        add(*parsed);
}

void WidgetStore::remove(const QString& kind)
{
    if (const auto parsed = WidgetKinds::fromRawValue(kind))
        remove(*parsed);
}

void WidgetStore::readCalendarsAhead()
{
    const QList<WidgetKind> shown = m_layout.widgets();
    const bool needed = std::any_of(shown.cbegin(), shown.cend(), [this](WidgetKind kind) {
        return providersNeeded(kind).contains(Provider::calendar);
    });
    if (needed)
        m_providers.calendar->readAhead();
}

void WidgetStore::startCalendar()
{
    if (m_started.insert(Provider::calendar).second)
        m_providers.calendar->start();
    else
        m_providers.calendar->refresh();
}

void WidgetStore::applicationWillTerminate()
{
    m_providers.screenTime->stop();
    m_providers.nowPlaying->stop();
    endKeepAwake();
    saveEverything();
}

void WidgetStore::saveEverything()
{
    // An edit still in its autosave pause, a save still being encoded, or a reminder ticked
    // but not yet written would be lost with the process. Only writes: the end waits for them
    // on a slow disk.
    const ProgramEnd::OwnWrites writing;
    m_providers.notes->flushPendingSave();
    m_providers.notes->finishSaving();
    m_providers.calendar->saveCompletionsNow();
    m_providers.screenTime->saveNow();
}

void WidgetStore::setPointerOverSidewaysScroller(bool over)
{
    if (onPointerOverSidewaysScroller)
        onPointerOverSidewaysScroller(over);
}

void WidgetStore::openSettings()
{
    if (onOpenSettings)
        onOpenSettings();
}

void WidgetStore::setAppMenu(std::optional<PanelAppMenu> appMenu)
{
    m_appMenu = std::move(appMenu);
    emit appMenuChanged();
}

QVariantList WidgetStore::appMenuEntries() const
{
    return AppMenuItems::forMenu(m_appMenu);
}

void WidgetStore::runAppMenuEntry(int index)
{
    AppMenuItems::run(m_appMenu, index);
}
