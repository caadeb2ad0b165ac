#include "Activation/ApplicationActivation.h"
#include "Defaults/UserDefaults.h"
#include "Neighbours/AppActivation.h"
#include "Onboarding/OnboardingWindow.h"
#include "Onboarding/OnboardingWindowMetrics.h"
#include "Panel/WindowKeyboard.h"
#include "PanelUI/Onboarding/OnboardingItems.h"
#include "PanelUI/Onboarding/PermissionGuide.h"
#include "PanelUI/Onboarding/PermissionsOnboardingModel.h"
#include "PanelUI/Preferences/PanelPreferences.h"
#include "PanelUI/Settings/PermissionProbes.h"
#include "Permissions/Permissions.h"
#include "Scheduler/Scheduler.h"
#include "Screens/Screens.h"
#include "Support/RecordingNeighbours.h"
#include "TestSupport/FrameWaiting.h"
#include "TestSupport/KeyboardWalk.h"
#include "TestSupport/QuickItems.h"
#include "TestSupport/TemporaryHome.h"
#include "TestSupport/Waiting.h"
#include "WindowRelease/WindowMemoryRelease.h"
#include "Workspace/Workspace.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// A guide whose visibility the test sets, announced like the real one.
class SwitchableGuide final : public PermissionGuide {
public:
    void show(Kind kind, std::function<void()>) override
    {
        shown.append(kind);
        setShowing(true);
    }
    bool isShowing() const override { return showing; }
    void setShowing(bool value)
    {
        showing = value;
        emit PermissionGuideEvents::shared().visibilityDidChange();
    }
    bool showing = false;
    QList<Kind> shown;
};

struct OnboardingWindowFixture {
    OnboardingWindowFixture()
    {
        PermissionGuide::setShared(&guide);
        PermissionProbes::setShared(&probes);
    }
    ~OnboardingWindowFixture()
    {
        onboarding.reset();
        PermissionGuide::setShared(nullptr);
        PermissionProbes::setShared(nullptr);
    }

    PermissionsOnboardingWindow& make()
    {
        // Opened as after a click, unless a test presses a key first.
        WindowKeyboard::setInUse(false);
        onboarding = std::make_unique<PermissionsOnboardingWindow>(PermissionsOnboardingWindow::Environment {
            home.defaults(), *preferencesInUse, scheduler, activation, policy, [this] { settings.show(std::nullopt); }, [this] { return tutorialWanted; },
            [this](std::function<void()> onFinish) {
                journal.add("tutorial.show");
                tutorialFinish = std::move(onFinish);
            },
            screens });
        return *onboarding;
    }

    bool click(const QString& name)
    {
        QQuickItem* item = QuickItems::named(onboarding->window().rootObject(), name);
        if (!item || !item->isVisible())
            return false;
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseClick(&onboarding->window(), Qt::LeftButton, {}, centre);
        Waiting::queuedWorkRun();
        return true;
    }

    // Clicks the shown item named `name` once it is there and at rest: on a loaded machine a
    // newly chosen item's detail still fades and slides in.
    bool clickWhenResting(const QString& name)
    {
        QQuickItem* item = nullptr;
        if (!Waiting::until([&] { return (item = QuickItems::named(onboarding->window().rootObject(), name, QuickItems::Among::shown)); }))
            return false;
        const QRectF frame = Waiting::restingFrame(*item);
        if (frame.isEmpty())
            return false;
        QTest::mouseClick(&onboarding->window(), Qt::LeftButton, {}, frame.center().toPoint());
        Waiting::queuedWorkRun();
        return true;
    }

    TemporaryHome home;
    PanelPreferences preferences { home.defaults() };
    // What the window is made over (a test may hand it preferences over a store of its own).
    PanelPreferences* preferencesInUse = &preferences;
    SwitchableGuide guide;
    ScriptedPermissionProbes probes;
    ScriptedScheduler scheduler;
    ScriptedApplicationActivation activation;
    AppActivation policy;
    Journal journal;
    RecordingSettings settings { journal };
    bool tutorialWanted = false;
    std::function<void()> tutorialFinish;
    ScriptedScreens screens { { ScriptedScreens::screen(QStringLiteral("laptop"), QRectF(0, 0, 1440, 900), 25) } };
    std::unique_ptr<PermissionsOnboardingWindow> onboarding;
};

}

TEST(OnboardingWindowMetrics, EachDimensionIsRestoredOnItsOwn)
{
    struct Case {
        const char* name;
        QVariant width, height;
        QSizeF expected;
    };
    const QList<Case> cases {
        { "nothing stored", QVariant(), QVariant(), QSizeF(980, 700) },
        { "too large", 1500.0, 1000.0, QSizeF(1200, 900) },
        { "width just too small", 859.5, 650.0, QSizeF(980, 650) },
        { "width alone", 900.0, QVariant(), QSizeF(900, 700) },
        { "not numbers", QStringLiteral("abc"), QStringLiteral("abc"), QSizeF(980, 700) },
        { "negative", -1000.0, 620.0, QSizeF(980, 620) },
    };
    for (const Case& c : cases) {
        TemporaryHome home;
        if (c.width.isValid())
            home.defaults().setValue(OnboardingWindowMetrics::widthDefaultsKey, c.width);
        if (c.height.isValid())
            home.defaults().setValue(OnboardingWindowMetrics::heightDefaultsKey, c.height);
        EXPECT_EQ(OnboardingWindowMetrics::restoredContentSize(home.defaults()), c.expected) << c.name;
    }
    TemporaryHome home;
    OnboardingWindowMetrics::persistContentSize(QSizeF(850, 700), home.defaults());
    OnboardingWindowMetrics::persistContentSize(QSizeF(900, 599), home.defaults());
    EXPECT_FALSE(home.defaults().contains(OnboardingWindowMetrics::widthDefaultsKey));
    OnboardingWindowMetrics::persistContentSize(QSizeF(1300, 950), home.defaults());
    EXPECT_EQ(home.defaults().doubleValue(OnboardingWindowMetrics::widthDefaultsKey), 1300.0);
    EXPECT_EQ(home.defaults().doubleValue(OnboardingWindowMetrics::heightDefaultsKey), 950.0);
}

// The window's frame on screens of every size: the size it has where it fits, centred in the
// visible frame (below the bar); on a smaller screen each dimension shrinks to the visible one,
// even below the minimum, and the frame lies wholly inside.
TEST(OnboardingWindowMetrics, TheFrameFitsTheVisibleFrameOfEveryScreen)
{
    const struct {
        const char* screen;
        QSizeF size;
        QRectF visible;
        QRectF centred;
    } cases[] = {
        { "1440 x 900, a 25 pt bar", { 980, 700 }, { 0, 25, 1440, 875 }, { 230, 112.5, 980, 700 } },
        { "1024 x 600, no bar", { 980, 700 }, { 0, 0, 1024, 600 }, { 22, 0, 980, 600 } },
        { "1024 x 600, a 27 pt bar", { 980, 700 }, { 0, 27, 1024, 573 }, { 22, 27, 980, 573 } },
        { "800 x 600 right of the main screen", { 980, 700 }, { 1440, 0, 800, 600 }, { 1440, 0, 800, 600 } },
        { "1920 x 1080, the largest size remembered", { 1200, 900 }, { 0, 25, 1920, 1055 }, { 360, 102.5, 1200, 900 } },
        { "a screen above the main one", { 980, 700 }, { 0, -768, 1366, 768 }, { 193, -734, 980, 700 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        const QRectF centred = OnboardingWindowMetrics::centredFrame(c.size, c.visible);
        EXPECT_EQ(centred, c.centred);
        EXPECT_TRUE(c.visible.contains(centred));
    }

    // A frame that fits stays; one partly off the screen moves inside, shrunk where it must.
    const QRectF laptop(0, 25, 1440, 875);
    EXPECT_EQ(OnboardingWindowMetrics::fittedFrame({ 100, 60, 980, 700 }, laptop), QRectF(100, 60, 980, 700));
    EXPECT_EQ(OnboardingWindowMetrics::fittedFrame({ 900, 500, 980, 700 }, laptop), QRectF(460, 200, 980, 700));
    EXPECT_EQ(OnboardingWindowMetrics::fittedFrame({ 22, -51, 980, 700 }, QRectF(0, 0, 1024, 600)), QRectF(22, 0, 980, 600));
}

// On a 1024 x 600 screen the window shows whole below the bar: its header and its footer's
// "Continue" lie inside it, and the detail column scrolls what no longer fits.
TEST(OnboardingWindow, OnASmallScreenItShowsWholeAndItsContentScrolls)
{
    OnboardingWindowFixture fixture;
    fixture.screens.setScreens({ ScriptedScreens::screen(QStringLiteral("netbook"), QRectF(0, 0, 1024, 600), 27) });
    PermissionsOnboardingWindow& onboarding = fixture.make();
    onboarding.showOnboarding();
    QQuickView& window = onboarding.window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Its frame (the window manager's decorations included, once known) fills the height below
    // the bar, and it keeps its width.
    const QRect visible(0, 27, 1024, 573);
    ASSERT_TRUE(Waiting::until([&] { return window.frameGeometry().height() == visible.height(); })) << window.frameGeometry().height();
    EXPECT_TRUE(visible.contains(window.frameGeometry()));
    EXPECT_EQ(window.width(), 980);
    QQuickItem* root = window.rootObject();
    ASSERT_TRUE(Waiting::until([&] { return root->height() == window.height(); }));
    const QRectF inside(0, 0, window.width(), window.height());
    for (const char* name : { "itemTitle", "continueButton" }) {
        QQuickItem* item = QuickItems::named(root, QString::fromLatin1(name), QuickItems::Among::shown);
        ASSERT_TRUE(item) << name;
        const QRectF frame = Waiting::restingFrame(*item);
        EXPECT_TRUE(inside.contains(frame)) << name << " lies at " << frame.y() << " + " << frame.height();
    }
    QQuickItem* detail = QuickItems::named(root, QStringLiteral("onboardingDetail"));
    ASSERT_TRUE(detail);
    QQuickItem* scroller = detail->childItems().value(0);
    ASSERT_TRUE(scroller && scroller->inherits("QQuickFlickable"));
    EXPECT_GT(scroller->property("contentHeight").toDouble(), scroller->height()) << "what does not fit scrolls";

    // The shrunk size is not remembered: shown again on a larger screen, it has its own size.
    onboarding.window().hide();
    fixture.screens.setScreens({ ScriptedScreens::screen(QStringLiteral("laptop"), QRectF(0, 0, 1440, 900), 25) });
    onboarding.showOnboarding();
    EXPECT_EQ(window.size(), QSize(980, 700));
    EXPECT_TRUE(QRect(0, 25, 1440, 875).contains(window.frameGeometry()));
}

TEST(OnboardingWindow, ShowsAtItsSizeAboveOtherWindowsAndStepsDownForTheGuide)
{
    OnboardingWindowFixture fixture;
    PermissionsOnboardingWindow& onboarding = fixture.make();
    onboarding.showOnboarding();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&onboarding.window()));
    EXPECT_EQ(onboarding.window().size(), QSize(980, 700));
    EXPECT_EQ(onboarding.window().objectName(), QStringLiteral("PermissionsOnboarding"));
    EXPECT_EQ(fixture.policy.policy(), AppActivation::Policy::regular);
    EXPECT_EQ(onboarding.level(), PermissionsOnboardingWindow::activeLevel);
    EXPECT_TRUE(onboarding.window().flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(onboarding.model().isRefreshing());

    fixture.guide.setShowing(true);
    EXPECT_EQ(onboarding.level(), PermissionsOnboardingWindow::normalLevel);
    EXPECT_FALSE(onboarding.window().flags().testFlag(Qt::WindowStaysOnTopHint));
    const int activationsBefore = fixture.activation.activations;
    fixture.guide.setShowing(false);
    EXPECT_EQ(onboarding.level(), PermissionsOnboardingWindow::activeLevel);
    EXPECT_EQ(fixture.activation.activations, activationsBefore + 1);

    // In the background the window steps down; back in front it rises again.
    fixture.activation.setActive(false);
    EXPECT_EQ(onboarding.level(), PermissionsOnboardingWindow::normalLevel);
    fixture.activation.setActive(true);
    EXPECT_EQ(onboarding.level(), PermissionsOnboardingWindow::activeLevel);

    // A resize is remembered for the next launch.
    onboarding.window().resize(1000, 720);
    ASSERT_TRUE(Waiting::until([&] { return fixture.home.defaults().doubleValue(OnboardingWindowMetrics::widthDefaultsKey) == 1000.0; }));
    EXPECT_EQ(fixture.home.defaults().doubleValue(OnboardingWindowMetrics::heightDefaultsKey), 720.0);
}

TEST(OnboardingWindow, SkipClosesRecordsCompletionAndReturnsToAnAccessory)
{
    OnboardingWindowFixture fixture;
    PermissionsOnboardingWindow& onboarding = fixture.make();
    onboarding.showOnboarding();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&onboarding.window()));
    ASSERT_TRUE(fixture.click(QStringLiteral("skipButton")));
    EXPECT_FALSE(onboarding.isVisible());
    EXPECT_TRUE(fixture.preferences.hasCompletedPermissionsOnboarding());
    EXPECT_EQ(fixture.policy.policy(), AppActivation::Policy::accessory);
    EXPECT_FALSE(onboarding.model().isRefreshing());
    EXPECT_TRUE(fixture.journal.entries.isEmpty());
}

TEST(OnboardingWindow, ContinueOpensTheTutorialFirstWhenItIsWantedThenTheSettings)
{
    OnboardingWindowFixture fixture;
    PermissionsOnboardingWindow& onboarding = fixture.make();
    onboarding.showOnboarding();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&onboarding.window()));
    ASSERT_TRUE(fixture.click(QStringLiteral("continueButton")));
    EXPECT_FALSE(onboarding.isVisible());
    EXPECT_EQ(fixture.journal.entries, QStringList({ "settings.show" }));

    fixture.tutorialWanted = true;
    fixture.journal.entries.clear();
    onboarding.showOnboarding();
    ASSERT_TRUE(Waiting::until([&] { return onboarding.window().isExposed(); }));
    ASSERT_TRUE(fixture.click(QStringLiteral("continueButton")));
    EXPECT_EQ(fixture.journal.entries, QStringList({ "tutorial.show" }));
    ASSERT_TRUE(fixture.tutorialFinish);
    fixture.tutorialFinish();
    EXPECT_EQ(fixture.journal.entries, QStringList({ "tutorial.show", "settings.show" }));
}

// The window manager's close button is the system's close command: the onboarding counts as
// completed, as it does when the user closes the window any other way.
TEST(OnboardingWindow, TheWindowManagersCloseRecordsCompletion)
{
    OnboardingWindowFixture fixture;
    PermissionsOnboardingWindow& onboarding = fixture.make();
    onboarding.showOnboarding();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&onboarding.window()));
    EXPECT_FALSE(fixture.preferences.hasCompletedPermissionsOnboarding());
    onboarding.window().close();
    ASSERT_TRUE(Waiting::until([&] { return !onboarding.isVisible(); }));
    EXPECT_TRUE(fixture.preferences.hasCompletedPermissionsOnboarding());
    EXPECT_EQ(fixture.policy.policy(), AppActivation::Policy::accessory);
}

// Closing the setup window while the settings window is open keeps the program regular.
TEST(OnboardingWindow, ClosingKeepsTheProgramRegularWhileAnotherRegularWindowIsOpen)
{
    OnboardingWindowFixture fixture;
    PermissionsOnboardingWindow& onboarding = fixture.make();
    fixture.policy.windowOpened(QStringLiteral("Settings"));
    onboarding.showOnboarding();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&onboarding.window()));
    ASSERT_TRUE(fixture.click(QStringLiteral("skipButton")));
    EXPECT_EQ(fixture.policy.policy(), AppActivation::Policy::regular);
    fixture.policy.windowClosed(QStringLiteral("Settings"));
    EXPECT_EQ(fixture.policy.policy(), AppActivation::Policy::accessory);
}

TEST(OnboardingWindow, TheWidgetsSectionOpensOnTheCalendarItem)
{
    OnboardingWindowFixture fixture;
    PermissionsOnboardingWindow& onboarding = fixture.make();
    onboarding.showWidgetsPanelOnboarding();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&onboarding.window()));
    Waiting::queuedWorkRun();
    EXPECT_EQ(onboarding.model().selectedItemID(), OnboardingItemID::widgetsPanelCalendar);
    QQuickItem* title = QuickItems::named(onboarding.window().rootObject(), QStringLiteral("itemTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("Calendar"));
}

TEST(OnboardingWindow, AStartThatFoundTheSettingsUnreadableNamesTheKeptCopyOnce)
{
    OnboardingWindowFixture fixture;
    const QString path = fixture.home.writeFile("Damaged/prefs.json", "{\"panel.hasCompletedPermissionsOnboarding\": tr");
    QString kept;
    {
        UserDefaults damaged(path);
        PanelPreferences preferences(damaged);
        kept = damaged.unreadableCopy();
        ASSERT_FALSE(kept.isEmpty());
        fixture.preferencesInUse = &preferences;
        PermissionsOnboardingWindow& onboarding = fixture.make();
        onboarding.showOnboarding();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&onboarding.window()));
        QQuickItem* line = QuickItems::named(onboarding.window().rootObject(), "unreadableCopyLine", QuickItems::Among::shown);
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(line->property("text").toString().contains(QDir::toNativeSeparators(kept))) << line->property("text").toString().toStdString();
        EXPECT_FALSE(damaged.contains(PreferencesFileStatus::unshownUnreadableCopyKey)) << "shown: not told again at a later start";

        // Closed by the user: gone, and the setup takes the room back.
        QQuickItem* close = QuickItems::named(line, "noticeClose", QuickItems::Among::shown);
        ASSERT_NE(close, nullptr);
        QTest::mouseClick(&onboarding.window(), Qt::LeftButton, {}, close->mapToScene(QPointF(close->width() / 2, close->height() / 2)).toPoint());
        EXPECT_TRUE(Waiting::until([&] {
            return !QuickItems::named(onboarding.window().rootObject(), "unreadableCopyLine", QuickItems::Among::shown);
        }));
        fixture.onboarding.reset();
        fixture.preferencesInUse = &fixture.preferences;
    }
    UserDefaults again(path);
    PanelPreferences preferences(again);
    EXPECT_EQ(preferences.file()->unreadableCopyNotice(), QString());
    EXPECT_TRUE(QFileInfo::exists(kept));
}

// Closed, the setup window gives back what drawing it held, and its release leaves the size
// the user gave it, shown and remembered, as it was.
TEST(OnboardingWindow, ClosedItReleasesAndKeepsItsRememberedSize)
{
    OnboardingWindowFixture fixture;
    PermissionsOnboardingWindow& onboarding = fixture.make();
    onboarding.showOnboarding();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&onboarding.window()));
    onboarding.window().resize(1000, 720);
    ASSERT_TRUE(Waiting::until([&] { return fixture.home.defaults().doubleValue(OnboardingWindowMetrics::widthDefaultsKey) == 1000.0; }));
    auto* release = onboarding.window().findChild<WindowMemoryRelease*>();
    ASSERT_NE(release, nullptr);
    const auto glow = [&] { return onboarding.window().rootObject()->findChild<QQuickItem*>(QStringLiteral("setupGlow")); };
    ASSERT_NE(glow(), nullptr);

    ASSERT_TRUE(fixture.click(QStringLiteral("skipButton")));
    ASSERT_TRUE(Waiting::until([&] { return release->releases() == 1; }));
    EXPECT_EQ(glow(), nullptr) << "the released window keeps the glow's image";
    EXPECT_EQ(fixture.home.defaults().doubleValue(OnboardingWindowMetrics::widthDefaultsKey), 1000.0);
    EXPECT_EQ(fixture.home.defaults().doubleValue(OnboardingWindowMetrics::heightDefaultsKey), 720.0);
    EXPECT_EQ(onboarding.window().size(), QSize(1000, 720));

    onboarding.showOnboarding();
    ASSERT_TRUE(Waiting::until([&] { return onboarding.window().isExposed(); }));
    EXPECT_EQ(onboarding.window().grabWindow().size(), QSize(1000, 720) * onboarding.window().devicePixelRatio());
    EXPECT_NE(glow(), nullptr) << "the glow is back once the window shows";
    EXPECT_TRUE(fixture.click(QStringLiteral("skipButton"))) << "the view answers as before";
}

// An item's button whose settings panel this desktop does not have says so under it, naming
// the item; a button that opens something (the guide, a panel that takes the link) says
// nothing, and choosing another item takes the line away.
TEST(OnboardingWindow, AButtonThatOpensNothingSaysSo)
{
    OnboardingWindowFixture fixture;
    fixture.probes.fullDisk = true;
    fixture.probes.accessibilityState = AccessibilityPermission::State::granted;
    fixture.probes.gestureOn = false;
    fixture.probes.microphoneStatus = PermissionStatus::denied;
    bool panelsOpen = false;
    Workspace::shared().setSettingsEnvironment(DesktopSettingsPanes::Environment { DesktopSettingsPanes::Desktop::other, {}, {}, true });
    Workspace::shared().setScriptedOpenAnswer([&](const QUrl&) { return panelsOpen; });
    const auto restore = qScopeGuard([] {
        Workspace::shared().setScriptedOpenAnswer({});
        Workspace::shared().setSettingsEnvironment(std::nullopt);
    });
    PermissionsOnboardingWindow& onboarding = fixture.make();
    onboarding.showOnboarding();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&onboarding.window()));
    QQuickItem* root = onboarding.window().rootObject();
    const auto problem = [&]() -> QString {
        QQuickItem* line = QuickItems::named(root, "actionProblem", QuickItems::Among::shown);
        QQuickItem* text = line ? QuickItems::named(line, "problemText") : nullptr;
        return text ? text->property("text").toString() : QString();
    };
    const auto headerButton = [&] { return QuickItems::named(root, "headerButton", QuickItems::Among::shown); };

    struct Case {
        const char* item;
        bool panelsOpen;
        const char* label;
        QString problem;
    };
    const Case cases[] = {
        // Granted: the pane itself, which no desktop here has.
        { "fullDiskAccess", true, "Open Settings", "Nothing opened: this desktop has no settings panel for Full Disk Access." },
        { "accessibility", true, "Open Settings", "Nothing opened: this desktop has no settings panel for Accessibility." },
        // Panels this desktop maps, as long as something takes them.
        { "trackpadGesture", false, "Open Trackpad Settings", "Nothing opened: this desktop has no settings panel for Trackpad Gesture." },
        { "trackpadGesture", true, "Open Trackpad Settings", "" },
        { "microphone", false, "Open System Settings", "Nothing opened: this desktop has no settings panel for Microphone." },
        { "microphone", true, "Open System Settings", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        panelsOpen = c.panelsOpen;
        if (onboarding.model().selectedItemRaw() != QLatin1String(c.item)) {
            ASSERT_TRUE(fixture.clickWhenResting(QStringLiteral("onboardingRow_") + c.item));
            ASSERT_TRUE(Waiting::until([&] { return onboarding.model().selectedItemRaw() == QLatin1String(c.item); }));
            EXPECT_TRUE(problem().isEmpty()) << "a newly chosen item starts without the line: " << problem().toStdString();
        }
        ASSERT_NE(headerButton(), nullptr);
        EXPECT_EQ(headerButton()->property("text").toString(), c.label);
        ASSERT_TRUE(fixture.clickWhenResting(QStringLiteral("headerButton")));
        EXPECT_TRUE(Waiting::until([&] { return problem() == c.problem; })) << problem().toStdString();
    }
    // A button that works takes the line away.
    fixture.probes.fullDisk = false;
    panelsOpen = true;
    ASSERT_TRUE(fixture.clickWhenResting(QStringLiteral("onboardingRow_trackpadGesture")));
    panelsOpen = false;
    ASSERT_TRUE(fixture.clickWhenResting(QStringLiteral("headerButton")));
    ASSERT_TRUE(Waiting::until([&] { return !problem().isEmpty(); }));
    panelsOpen = true;
    ASSERT_TRUE(fixture.clickWhenResting(QStringLiteral("headerButton")));
    EXPECT_TRUE(Waiting::until([&] { return problem().isEmpty(); }));
    // Not granted yet, Full Disk Access shows the guide: something opened.
    ASSERT_TRUE(fixture.clickWhenResting(QStringLiteral("onboardingRow_fullDiskAccess")));
    ASSERT_TRUE(Waiting::until([&] { return onboarding.model().status(OnboardingItemID::fullDiskAccess) == OnboardingPermissionStatus::notDetermined; }));
    ASSERT_TRUE(fixture.clickWhenResting(QStringLiteral("headerButton")));
    EXPECT_EQ(fixture.guide.shown.value(0), PermissionGuide::Kind::fullDiskAccess);
    EXPECT_EQ(problem(), QString());
}

// The setup with the keyboard: Tab goes down the sidebar's items, then to the shown item's
// button and the footer's Skip and Continue, and round; Shift+Tab back; the ring shows on each
// stop; Return on an item shows it, and Space on Skip skips.
TEST(OnboardingWindow, TabGoesRoundTheSetupInReadingOrderAndKeysPressTheFocusedControl)
{
    OnboardingWindowFixture fixture;
    PermissionsOnboardingWindow& onboarding = fixture.make();
    onboarding.showOnboarding();
    QQuickWindow& window = onboarding.window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // The sidebar's items from top to bottom.
    QList<QQuickItem*> rows;
    const std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
        if (!item->isVisible())
            return;
        if (item->objectName().startsWith(QLatin1String("onboardingRow_")))
            rows.append(item);
        for (QQuickItem* child : item->childItems())
            collect(child);
    };
    collect(window.contentItem());
    std::sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) { return a->mapToScene({}).y() < b->mapToScene({}).y(); });
    ASSERT_GT(rows.size(), 2);
    QStringList cycle;
    for (QQuickItem* row : rows)
        cycle.append(row->objectName());
    if (QQuickItem* header = QuickItems::named(window.contentItem(), "headerButton", QuickItems::Among::shown); header && header->isEnabled())
        cycle.append("headerButton");
    cycle += QStringList { "skipButton", "continueButton" };
    EXPECT_EQ(KeyboardWalk::walk(window, int(cycle.size()) + 1), KeyboardWalk::names(QStringList(cycle) << cycle.first()));
    QStringList back;
    for (qsizetype at = cycle.size() - 1; at >= 0; --at)
        back.append(cycle.at(at));
    EXPECT_EQ(KeyboardWalk::walk(window, int(back.size()), true), KeyboardWalk::names(back));

    // Return on the second item shows it; Space on Skip skips.
    QTest::keyClick(&window, Qt::Key_Tab);
    ASSERT_EQ(KeyboardWalk::stop(window), cycle.at(1).toStdString());
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_TRUE(Waiting::until([&] {
        QQuickItem* row = QuickItems::named(window.contentItem(), cycle.at(1), QuickItems::Among::shown);
        return row && row->property("isSelected").toBool();
    }));
    EXPECT_EQ(KeyboardWalk::walk(window, 3, true), KeyboardWalk::names({ cycle.first(), "continueButton", "skipButton" }));
    ASSERT_EQ(KeyboardWalk::stop(window), "skipButton");
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_TRUE(Waiting::until([&] { return !onboarding.isVisible(); }));
    EXPECT_TRUE(fixture.preferences.hasCompletedPermissionsOnboarding());
}

// Without a window manager there is no close button: Escape and Control-W are the window's
// close command (the onboarding counts as completed, the program becomes an accessory again),
// whether a control has the keyboard or none does.
TEST(OnboardingWindow, EscapeAndControlWCloseItAsItsCloseButtonDoes)
{
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool onAControl;
    };
    const QList<Case> cases {
        { "Escape, nothing focused", Qt::Key_Escape, Qt::NoModifier, false },
        { "Escape on a sidebar row", Qt::Key_Escape, Qt::NoModifier, true },
        { "Control-W, nothing focused", Qt::Key_W, Qt::ControlModifier, false },
        { "Control-W on a sidebar row", Qt::Key_W, Qt::ControlModifier, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnboardingWindowFixture fixture;
        PermissionsOnboardingWindow& onboarding = fixture.make();
        onboarding.showOnboarding();
        QQuickWindow& window = onboarding.window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        if (c.onAControl) {
            QTest::keyClick(&window, Qt::Key_Tab);
            ASSERT_EQ(KeyboardWalk::stop(window).rfind("onboardingRow_", 0), 0u) << KeyboardWalk::stop(window);
        }
        QTest::keyClick(&window, c.key, c.modifiers);
        EXPECT_TRUE(Waiting::until([&] { return !onboarding.isVisible(); }));
        EXPECT_TRUE(fixture.preferences.hasCompletedPermissionsOnboarding());
        EXPECT_EQ(fixture.policy.policy(), AppActivation::Policy::accessory);
    }
}

// The "Permission Required" alert over the setup takes Escape first, as a sheet does; the next
// Escape closes the window.
TEST(OnboardingWindow, EscapeClosesTheAlertBeforeTheWindow)
{
    OnboardingWindowFixture fixture;
    ScriptedPermissions permissions;
    permissions.microphone = PermissionStatus::notDetermined;
    permissions.answer = false;
    Permissions::setShared(&permissions);
    const auto restore = qScopeGuard([] { Permissions::setShared(nullptr); });
    PermissionsOnboardingWindow& onboarding = fixture.make();
    onboarding.showOnboarding();
    QQuickWindow& window = onboarding.window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The microphone asked for while undecided and denied in the prompt.
    fixture.probes.microphoneStatus = PermissionStatus::denied;
    onboarding.model().performAction(OnboardingItemID::microphone);
    ASSERT_TRUE(Waiting::until([&] { return onboarding.model().showingSettingsAlert(); }));

    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(Waiting::until([&] { return !onboarding.model().showingSettingsAlert(); }));
    EXPECT_TRUE(onboarding.isVisible());
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(Waiting::until([&] { return !onboarding.isVisible(); }));
}

// Closed by its keys or "Skip for now", the setup gives the keyboard back to the program's
// window that had it when the setup opened; after "Continue" the window it opens takes it.
TEST(OnboardingWindow, ClosedItGivesTheKeyboardBackToTheWindowThatHadIt)
{
    struct Case {
        const char* name;
        std::function<void(OnboardingWindowFixture&)> close;
        bool givesItBack;
    };
    const QList<Case> cases {
        { "Escape", [](OnboardingWindowFixture& f) { QTest::keyClick(&f.onboarding->window(), Qt::Key_Escape); }, true },
        { "Skip for now", [](OnboardingWindowFixture& f) { ASSERT_TRUE(f.click(QStringLiteral("skipButton"))); }, true },
        { "Continue", [](OnboardingWindowFixture& f) { ASSERT_TRUE(f.click(QStringLiteral("continueButton"))); }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnboardingWindowFixture fixture;
        QQuickWindow before;
        before.setTitle(QStringLiteral("panel"));
        before.resize(200, 200);
        before.show();
        before.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&before));

        PermissionsOnboardingWindow& onboarding = fixture.make();
        onboarding.showOnboarding();
        QQuickWindow& window = onboarding.window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        c.close(fixture);
        if (!Waiting::until([&] { return !onboarding.isVisible(); })) {
            ADD_FAILURE() << "the setup never closed";
            continue;
        }
        if (c.givesItBack) {
            EXPECT_TRUE(Waiting::until([&] { return before.isActive(); }));
        } else {
            Waiting::queuedWorkRun();
            EXPECT_FALSE(before.isActive());
            EXPECT_EQ(fixture.journal.entries, QStringList({ "settings.show" }));
        }
    }
}

namespace {

// The setup shown and active with the microphone undecided and denied in the prompt when asked:
// performAction(microphone) then shows the "Permission Required" alert.
struct AlertFixture : OnboardingWindowFixture {
    AlertFixture()
    {
        permissions.microphone = PermissionStatus::notDetermined;
        permissions.answer = false;
        Permissions::setShared(&permissions);
    }
    ~AlertFixture() { Permissions::setShared(nullptr); }

    testing::AssertionResult showAlert()
    {
        probes.microphoneStatus = PermissionStatus::denied;
        onboarding->model().performAction(OnboardingItemID::microphone);
        if (!Waiting::until([&] { return onboarding->model().showingSettingsAlert(); }))
            return testing::AssertionFailure() << "the alert never showed";
        return testing::AssertionSuccess();
    }

    ScriptedPermissions permissions;
};

}

// The "Permission Required" alert holds the keyboard while it shows, as a sheet does: its Cancel
// takes it (ringed when the keyboard was on a stop), Tab and Shift+Tab go round its two buttons
// and never under it; closed, it gives the keyboard back to the stop that had it (else the
// window's first), with the ring, and Escape closes the setup window again.
TEST(OnboardingWindow, TheAlertHoldsTheKeyboardAndGivesItBackWithItsRing)
{
    struct Case {
        const char* name;
        // Tab presses before the alert shows: none leaves the keyboard on no stop.
        int tabs;
        std::function<void(AlertFixture&, QQuickWindow&)> close;
    };
    const QList<Case> cases {
        { "Escape", 2, [](AlertFixture&, QQuickWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); } },
        { "Space on Cancel", 3,
          [](AlertFixture&, QQuickWindow& w) {
              ASSERT_EQ(KeyboardWalk::focusedName(w), "alertCancel");
              QTest::keyClick(&w, Qt::Key_Space);
          } },
        { "Cancel clicked", 1, [](AlertFixture& f, QQuickWindow&) { ASSERT_TRUE(f.click(QStringLiteral("alertCancel"))); } },
        { "Escape, no stop had the keyboard", 0, [](AlertFixture&, QQuickWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AlertFixture fixture;
        PermissionsOnboardingWindow& onboarding = fixture.make();
        onboarding.showOnboarding();
        QQuickWindow& window = onboarding.window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        KeyboardWalk::walk(window, c.tabs);
        const std::string before = KeyboardWalk::stop(window);
        ASSERT_TRUE(fixture.showAlert());

        // Cancel has it, ringed when a stop had it; Tab and Shift+Tab stay on the two buttons.
        ASSERT_TRUE(Waiting::until([&] { return KeyboardWalk::focusedName(window) == QLatin1String("alertCancel"); }))
            << KeyboardWalk::stop(window);
        EXPECT_EQ(KeyboardWalk::ringShown(window), c.tabs > 0);
        EXPECT_EQ(KeyboardWalk::walk(window, 4), KeyboardWalk::names({ "alertOpenSettings", "alertCancel", "alertOpenSettings", "alertCancel" }));
        EXPECT_EQ(KeyboardWalk::walk(window, 3, true), KeyboardWalk::names({ "alertOpenSettings", "alertCancel", "alertOpenSettings" }));
        QTest::keyClick(&window, Qt::Key_Tab);
        c.close(fixture, window);
        ASSERT_TRUE(Waiting::until([&] { return !onboarding.model().showingSettingsAlert(); }));

        // Back where it was with its ring (with no stop before, on the first: the sidebar's top).
        if (c.tabs > 0)
            EXPECT_EQ(KeyboardWalk::stop(window), before);
        else
            EXPECT_EQ(KeyboardWalk::stop(window).rfind("onboardingRow_", 0), 0u) << KeyboardWalk::stop(window);
        EXPECT_TRUE(KeyboardWalk::ringShown(window)) << KeyboardWalk::stop(window);
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_TRUE(Waiting::until([&] { return !onboarding.isVisible(); })) << "Escape no longer closes the setup";
    }
}

// Opened by a user on the keyboard (the last press was a key), the setup shows the ring on its
// first stop at once, as the platform does while keyboard navigation is in use; opened after a
// click, no stop has the keyboard until Tab.
TEST(OnboardingWindow, OpenedFromTheKeyboardItShowsTheRingOnItsFirstStopAtOnce)
{
    for (const bool byKey : { true, false }) {
        SCOPED_TRACE(byKey ? "after a key" : "after a click");
        OnboardingWindowFixture fixture;
        PermissionsOnboardingWindow& onboarding = fixture.make();
        WindowKeyboard::setInUse(!byKey);
        QQuickWindow before;
        before.resize(200, 200);
        before.show();
        before.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&before));
        if (byKey)
            QTest::keyClick(&before, Qt::Key_Return);
        else
            QTest::mouseClick(&before, Qt::LeftButton, {}, QPoint(100, 100));
        ASSERT_EQ(WindowKeyboard::isInUse(), byKey);

        onboarding.showOnboarding();
        QQuickWindow& window = onboarding.window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        if (byKey) {
            EXPECT_TRUE(Waiting::until([&] { return KeyboardWalk::ringShown(window); })) << KeyboardWalk::stop(window);
            EXPECT_EQ(KeyboardWalk::stop(window).rfind("onboardingRow_", 0), 0u) << KeyboardWalk::stop(window);
            // The first stop: the next Tab goes to the second sidebar row, Shift+Tab round to Continue.
            EXPECT_EQ(KeyboardWalk::walk(window, 1, true), KeyboardWalk::names({ "continueButton" }));
        } else {
            Waiting::queuedWorkRun();
            EXPECT_EQ(KeyboardWalk::stop(window), "<nothing> (no ring)");
        }
        // Closed as a user closes it, before the window it lay over goes.
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_TRUE(Waiting::until([&] { return !onboarding.isVisible(); }));
        before.hide();
        Waiting::queuedWorkRun();
    }
}
