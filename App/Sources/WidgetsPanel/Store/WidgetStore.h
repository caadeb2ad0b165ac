#pragma once

#include "Panel/FrameTicker.h"
#include "PanelUI/Components/Environment/PanelAppMenu.h"
#include "WidgetsPanel/Chrome/DetailPanelModel.h"
#include "WidgetsPanel/Store/WidgetLayout.h"
#include "WidgetsPanel/Store/WidgetProviders.h"

#include <QObject>

#include <functional>
#include <optional>
#include <set>

class UserDefaults;

// The owner of everything the widgets panel shows: the layout, one of each data provider
// and the detail panel's model. Providers start the first time a placed widget needs them
// as the panel opens, in a fixed order; each later opening refreshes the started ones; only
// a few ever stop (see panelDidHide, remove and applicationWillTerminate).
class WidgetStore final : public QObject {
    Q_OBJECT
    Q_PROPERTY(WidgetLayout* layout READ layout CONSTANT)
    Q_PROPERTY(DetailPanelModel* detailPanel READ detailPanel CONSTANT)
    // The clock, calendar and timelines of the time-driven views; active while the panel shows.
    Q_PROPERTY(WidgetTime* time READ time CONSTANT)
    // The providers, for the widgets' views.
    Q_PROPERTY(QObject* bluetooth READ bluetoothObject CONSTANT)
    Q_PROPERTY(QObject* batteries READ batteriesObject CONSTANT)
    Q_PROPERTY(QObject* calendar READ calendarObject CONSTANT)
    Q_PROPERTY(QObject* system READ systemObject CONSTANT)
    Q_PROPERTY(QObject* systemDetail READ systemDetailObject CONSTANT)
    Q_PROPERTY(QObject* screenTime READ screenTimeObject CONSTANT)
    Q_PROPERTY(QObject* nowPlaying READ nowPlayingObject CONSTANT)
    Q_PROPERTY(QObject* lyrics READ lyricsObject CONSTANT)
    Q_PROPERTY(QObject* audioOutput READ audioOutputObject CONSTANT)
    Q_PROPERTY(QObject* weather READ weatherObject CONSTANT)
    Q_PROPERTY(QObject* notes READ notesObject CONSTANT)
    Q_PROPERTY(QObject* pomodoro READ pomodoroObject CONSTANT)
    Q_PROPERTY(QObject* quickToggles READ quickTogglesObject CONSTANT)
    // The application's commands the panel offers as its app menu ({title, isDivider} each);
    // empty without one.
    Q_PROPERTY(QVariantList appMenuEntries READ appMenuEntries NOTIFY appMenuChanged)

public:
    // The lazily started providers, in the order they start and refresh. `reminders` is the
    // calendar provider's reminder half.
    enum class Provider { bluetooth, batteries, calendar, reminders, system, nowPlaying, weather };

    WidgetStore(UserDefaults& defaults, WidgetProviders providers, FrameTickerFactory tickers = displayTickers(),
                QObject* parent = nullptr);
    ~WidgetStore() override;

    WidgetLayout* layout() { return &m_layout; }
    DetailPanelModel* detailPanel() { return &m_detailPanel; }
    WidgetTime* time() const { return m_providers.time.get(); }
    const WidgetProviders& providers() const { return m_providers; }
    QObject* bluetoothObject() const { return m_providers.bluetooth.get(); }
    QObject* batteriesObject() const { return m_providers.batteries.get(); }
    QObject* calendarObject() const { return m_providers.calendar.get(); }
    QObject* systemObject() const { return m_providers.system.get(); }
    QObject* systemDetailObject() const { return m_providers.systemDetail.get(); }
    QObject* screenTimeObject() const { return m_providers.screenTime.get(); }
    QObject* nowPlayingObject() const { return m_providers.nowPlaying.get(); }
    QObject* lyricsObject() const { return m_providers.lyrics.get(); }
    QObject* audioOutputObject() const { return m_providers.audioOutput.get(); }
    QObject* weatherObject() const { return m_providers.weather.get(); }
    QObject* notesObject() const { return m_providers.notes.get(); }
    QObject* pomodoroObject() const { return m_providers.pomodoro.get(); }
    QObject* quickTogglesObject() const { return m_providers.quickToggles.get(); }
    bool isVisible() const { return m_isVisible; }
    bool hasStarted(Provider provider) const { return m_started.contains(provider); }

    // At launch: the calendars a widget of the layout shows are read ahead, off the GUI thread,
    // so its first showing lists them instead of waiting for the read (nothing else starts).
    void readCalendarsAhead();
    // The window controller: each time the panel is prepared to open, and when it starts closing.
    void panelWillAppear();
    void panelDidHide();
    // The gallery and the cards' remove controls.
    Q_INVOKABLE void add(const QString& kind);
    Q_INVOKABLE void remove(const QString& kind);
    void add(WidgetKind kind);
    void remove(WidgetKind kind);
    // The pomodoro detail's "use calendar events".
    Q_INVOKABLE void startCalendar();
    // Once, on quit: ends what runs, then saves everything.
    void applicationWillTerminate();
    // The note being typed (and a long list still being encoded) into the preferences, the
    // screen time counted so far into its file; stops nothing, and may run again.
    void saveEverything();
    // A sideways scroller in a card (the Music card's players) while the pointer rests on it:
    // a sideways trackpad swipe then scrolls it instead of closing the panel.
    Q_INVOKABLE void setPointerOverSidewaysScroller(bool over);
    std::function<void(bool over)> onPointerOverSidewaysScroller;
    // The platform's settings shortcut, pressed in the panel or its detail.
    Q_INVOKABLE void openSettings();
    std::function<void()> onOpenSettings;
    void setAppMenu(std::optional<PanelAppMenu> appMenu);
    QVariantList appMenuEntries() const;
    // Runs the app menu entry at `index` of appMenuEntries.
    Q_INVOKABLE void runAppMenuEntry(int index);

    // The providers a kind needs (pomodoro's depends on the calendar's event access).
    QList<Provider> providersNeeded(WidgetKind kind) const;

signals:
    void appMenuChanged();

private:
    void activate(const QList<WidgetKind>& kinds, bool refreshRunning);
    void start(Provider provider);
    void refresh(Provider provider);
    void closeDetail(DetailContent content);
    void endKeepAwake();

    WidgetProviders m_providers;
    DetailPanelModel m_detailPanel;
    std::set<Provider> m_started;
    bool m_isVisible = false;
    WidgetLayout m_layout;
    std::optional<PanelAppMenu> m_appMenu;
};
