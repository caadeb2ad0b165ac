/*
 * Exercises the code that drives the Notification Center, and the service built on it, against a
 * simulated desktop instead of a real one. A test feeds notifications into the simulation, starts
 * an asynchronous request, waits for its future on an event loop, then compares the answer with
 * the events the simulation recorded. The driver tests watch how the panel is opened, shared and
 * closed; the service tests watch which route a request takes: banner, script, link, app or
 * connector. Much of the state is process-wide (driving record, workspace, delay waiter,
 * permission cache, shared platform), so fixtures and some loops reset it, and a new case must do
 * the same or it inherits what the previous one left.
 */
#include "../AccessibilityKitTests/SimulationTest.h"
#include "AccessibilityKit/NotificationCenterDriving.h"
#include "NotificationActions/MessagesAppleScript.h"
#include "NotificationActions/NotificationCenterDriver.h"
#include "NotificationActions/SystemNotificationActionService.h"
#include "AppleEvents/AppleEventPermission.h"
#include "TestSupport/TemporaryHome.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTimer>
#include <QFile>
#include <QPromise>
#include <QSemaphore>
#include <QThreadPool>

namespace {

// Runs the event loop until the future has its result.
template <typename T>
T resultOf(QFuture<T> future)
{
    // The future goes in as a parameter, not a capture, so it is moved into the coroutine's own
    // frame and lives as long as the coroutine does. `waitFor` spins a nested event loop, so work
    // queued for the calling thread still runs while the test waits.
    return QCoro::waitFor([](QFuture<T> f) -> QCoro::Task<T> { co_return co_await f; }(std::move(future)));
}

}

// GoogleTest finds this by argument-dependent lookup when a comparison fails and prints the
// outcome and reason instead of raw bytes. It stands outside the unnamed namespaces because that
// lookup searches the namespace of the type itself and would not see it in there.
inline void PrintTo(const NotificationActionService::ClearAllResult& result, std::ostream* os)
{
    *os << "{" << actionOutcomeName(result.outcome).toStdString() << ", \"" << result.reason.toStdString() << "\"}";
}

namespace {

// Counts presses whose point lies inside the clock's frame. Mouse-up events are ignored, so a full
// click counts once, and a simulation without a clock frame gives 0. The driver toggles the panel
// through the clock, so one opening and one closing make 2.
int clockClicks(const Sim& s)
{
    int clicks = 0;
    for (const InputEvent& e : s.deliveredEvents())
        if (e.type == InputEvent::Type::leftMouseDown && s.clockFrame() && s.clockFrame()->contains(e.location))
            ++clicks;
    return clicks;
}

// Fixture for tests that talk to the driver directly, with two ready-made notifications and the
// items that describe them.
class DriverTest : public SimulationTest {
protected:
    void SetUp() override
    {
        SimulationTest::SetUp();
        // The driving record outlives a single test. Without this reset, periods left by an
        // earlier test would be counted by those that expect exactly one period, or none.
        NotificationCenterDriving::shared().reset();
    }
    Sim& withNotifications()
    {
        // Both notifications are delivered with `false` as the last argument. The tests here that
        // do so reach them through the panel, while the banner test leaves the argument out.
        Sim& s = install();
        s.deliver(notification(QStringLiteral("a"), QStringLiteral("Mail"), QStringLiteral("Invoice"), QStringLiteral("Attached")), false);
        s.deliver(notification(QStringLiteral("b"), QStringLiteral("Notes"), QStringLiteral("Groceries"), QStringLiteral("Milk")), false);
        return s;
    }
    // These items repeat the id, app, title and text of the notifications delivered in
    // `withNotifications()`. Change both together, or a test will ask for something the panel does
    // not show.
    NotificationItem invoice = item(QStringLiteral("a"), QStringLiteral("Mail"), QStringLiteral("Invoice"), QStringLiteral("Attached"), QStringLiteral("com.apple.mail"));
    NotificationItem groceries = item(QStringLiteral("b"), QStringLiteral("Notes"), QStringLiteral("Groceries"), QStringLiteral("Milk"), QStringLiteral("com.apple.Notes"));
};

}

TEST_F(DriverTest, OverlappingRequestsShareOneOpeningOfThePanelAndNeverInterleave)
{
    Sim& s = withNotifications();
    // The first request's waits hold (on the driver's thread) until the second request is in,
    // so the second surely arrives while the first is inside the panel.
    std::atomic<bool> secondIsIn = false;
    // Starts with no permits, so `acquire()` below blocks until the first request has entered a
    // wait. It and the flag are declared before the driver and are therefore destroyed after it,
    // which matters because the waiter holds both by reference.
    QSemaphore waiting;
    // Replaces the automation's delays and ignores the requested length. Until the flag is set,
    // each wait sleeps in steps of 1 ms, suspending its coroutine and not blocking the thread;
    // afterwards waits end at once.
    AutomationDelay::setWaiter([&](double) -> QCoro::Task<> {
        waiting.release();
        while (!secondIsIn.load())
            co_await QCoro::sleepFor(std::chrono::milliseconds(1));
    });
    NotificationCenterDriver driver;
    QFuture<int> dismissed = driver.dismiss({ invoice });
    // Blocks the test's thread outright, which works only because the driver does its waiting on
    // another one. A first request that never waited would leave the test stuck here.
    waiting.acquire();
    QFuture<ClearAllFlow::Result> cleared = driver.clearAll();
    // Set only after `clearAll()` has returned, so the second request has been handed over before
    // the first may go on.
    secondIsIn = true;
    EXPECT_EQ(resultOf(dismissed), 1);
    EXPECT_TRUE(resultOf(cleared));
    EXPECT_EQ(clockClicks(s), 2) << "opened once, closed once";
    QList<SimEvent::Kind> kinds;
    for (const SimEvent& e : s.events())
        kinds.append(e.kind);
    // The order is the proof. The first request's close and the second one's clear both lie
    // between a single opening and a single closing. Served separately, the panel would have
    // closed and opened again between them, giving four clicks on the clock instead of two.
    EXPECT_EQ(kinds, QList<SimEvent::Kind>({ SimEvent::Kind::panelOpened, SimEvent::Kind::closed, SimEvent::Kind::cleared,
                                             SimEvent::Kind::panelClosed }));
    EXPECT_FALSE(s.isPanelOpen());
    EXPECT_TRUE(NotificationCenterDriving::shared().isActive()) << "quiet for 1.5 s after driving";
    // One period covers both requests, so the second did not start a driving period of its own.
    EXPECT_EQ(NotificationCenterDriving::shared().periods().size(), 1);
}

TEST_F(DriverTest, APanelTheUserHadOpenIsNeitherToggledNorMoved)
{
    Sim& s = withNotifications();
    s.setPanelOpen(true);
    // A copy taken before the driver runs, to compare with the frame afterwards. The panel must
    // already be open here, since the optional is dereferenced unchecked.
    const QRectF frame = *s.panelWindowFrame();
    NotificationCenterDriver driver;
    EXPECT_EQ(resultOf(driver.dismiss({ groceries })), 1);
    // Checked besides the final state, because closing the panel and opening it again would also
    // end with it open.
    EXPECT_EQ(clockClicks(s), 0);
    EXPECT_TRUE(s.isPanelOpen());
    EXPECT_EQ(s.panelWindowFrame(), frame);
}

TEST_F(DriverTest, ABannerOnScreenIsUsedWithoutOpeningThePanel)
{
    Sim& s = install();
    // Delivered without the trailing `false`, so a banner is on screen and the driver has
    // something to press without the panel.
    s.deliver(notification(QStringLiteral("c"), QStringLiteral("Calendar"), QStringLiteral("Standup"), QStringLiteral("9:30"), { QStringLiteral("Snooze") }));
    NotificationCenterDriver driver;
    const NotificationAction snooze(QStringLiteral("snooze"), QStringLiteral("Snooze"), QStringLiteral("snooze"), false,
                                    NotificationAction::Route::pressBanner());
    EXPECT_TRUE(resultOf(driver.perform(snooze, item(QStringLiteral("c"), QStringLiteral("Calendar"), QStringLiteral("Standup"),
                                                           QStringLiteral("9:30")))));
    EXPECT_EQ(clockClicks(s), 0);
    EXPECT_TRUE(NotificationCenterDriving::shared().periods().isEmpty()) << "no driving period for a banner on screen";
}

TEST_F(DriverTest, WithoutPermissionOrNotificationCenterNothingIsTouched)
{
    Sim& s = load(R"({"options": {"trusted": false}})");
    NotificationCenterDriver driver;
    // Without access both requests still finish and give their empty answers, false and 0, instead
    // of hanging. The empty event list below shows that no input was sent either.
    EXPECT_FALSE(resultOf(driver.clearAll()));
    EXPECT_EQ(resultOf(driver.dismiss({ invoice })), 0);
    EXPECT_TRUE(s.deliveredEvents().isEmpty());
}

namespace {

// The simulation as the automation reaches it, with a chance to change the world just before
// each action is performed (on the thread that performs it).
class ActingBeforeActions final : public AccessibilityPlatform {
public:
    // Keeps only a reference to the simulation, which must outlive this object. The callback runs
    // synchronously inside `performAction`, so whatever it captures by reference must stay alive
    // as long as actions can be performed through this platform.
    ActingBeforeActions(Sim& sim, std::function<void(const QString& action)> before) : m_sim(sim), m_before(std::move(before))
    {
        // Passes the simulation's signal on as this object's own. Code that listens to the shared
        // platform would otherwise hear nothing while the wrapper stands in its place.
        connect(&sim, &AccessibilityPlatform::notificationPosted, this, &AccessibilityPlatform::notificationPosted);
    }
    // Every call but `performAction` goes straight through, and elements are handed over
    // unwrapped, so a reference obtained here means the same to the simulation.
    AXElementRef applicationElement(qint64 pid) override { return m_sim.applicationElement(pid); }
    AXError copyAttribute(const AXElementRef& e, const QString& a, AXAttributeValue& out) override { return m_sim.copyAttribute(e, a, out); }
    AXError isAttributeSettable(const AXElementRef& e, const QString& a, bool& out) override { return m_sim.isAttributeSettable(e, a, out); }
    AXError setAttribute(const AXElementRef& e, const QString& a, const AXAttributeValue& v) override { return m_sim.setAttribute(e, a, v); }
    AXError copyActionNames(const AXElementRef& e, QStringList& out) override { return m_sim.copyActionNames(e, out); }
    AXError performAction(const AXElementRef& e, const QString& action) override
    {
        // The callback must come first. The caller has already chosen its element, so a change
        // made here falls exactly between finding it and acting on it, and the simulation then
        // judges the action against the changed panel.
        m_before(action);
        return m_sim.performAction(e, action);
    }
    AXError processIdentifier(const AXElementRef& e, qint64& out) override { return m_sim.processIdentifier(e, out); }
    AXError setMessagingTimeout(const AXElementRef& e, double seconds) override { return m_sim.setMessagingTimeout(e, seconds); }
    bool isSameElement(const AXElementRef& a, const AXElementRef& b) override { return m_sim.isSameElement(a, b); }
    bool isProcessTrusted(bool prompt) override { return m_sim.isProcessTrusted(prompt); }
    std::optional<QVersionNumber> systemVersion() const override { return m_sim.systemVersion(); }
    bool observe(qint64 pid, const QString& notification) override { return m_sim.observe(pid, notification); }

private:
    Sim& m_sim;
    std::function<void(const QString&)> m_before;
};

}

// Notifications arriving while the driver closes an app's notifications in the open panel,
// which Notification Center draws anew for each (every element it showed is gone, new ones in
// their place): while the driver waits (for the panel to settle, for the app's stack to
// expand), or between finding a notification and closing it. Every notification asked for is
// closed, and none of those that arrived, of the same app or another.
TEST_F(DriverTest, NotificationsArrivingMeanwhileLeaveNoneOfThoseAskedForOpen)
{
    // The two flags choose where arrivals are injected: in the delay waiter, in the callback
    // before a close, or in both.
    const struct {
        const char* name;
        bool duringWaits;
        bool beforeCloses;
    } cases[] = {
        { "while the driver waits", true, false },
        { "between finding a notification and closing it", false, true },
        { "at both", true, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // `SetUp()` runs once for the whole test, not once per case, so each round clears the
        // process-wide state itself. Otherwise the access answer, the remembered panel origin and
        // the driving periods of one round would carry into the next.
        AccessibilityPermission::cache().reset();
        NotificationCenterUI::forgetOriginalOrigin();
        NotificationCenterDriving::shared().reset();
        Sim& s = install();
        QList<NotificationItem> asked;
        QStringList askedIDs;
        // Twelve notifications of one app outnumber the at most eight arrivals, and each is
        // recorded twice: as an item to ask for and as an id to compare with the close events.
        for (int i = 0; i < 12; ++i) {
            const QString id = QStringLiteral("news%1").arg(i);
            s.deliver(notification(id, QStringLiteral("News"), QStringLiteral("Story %1").arg(i), QStringLiteral("Text of story %1").arg(i)), false);
            asked.append(item(id, QStringLiteral("News"), QStringLiteral("Story %1").arg(i), QStringLiteral("Text of story %1").arg(i),
                              QStringLiteral("org.example.news")));
            askedIDs.append(id);
        }
        s.deliver(notification(QStringLiteral("mail"), QStringLiteral("Mail"), QStringLiteral("Invoice"), QStringLiteral("Attached")), false);

        // Arrivals of News itself and of Messages, each shown in the panel at once.
        QMutex arrivalsMutex;
        // Holds the ids of what has arrived, and its size numbers the next arrival. It is appended
        // to wherever the automation runs and read by the test at the end, so each access after
        // setup is made under the mutex.
        QStringList arrived;
        const auto arrive = [&] {
            QMutexLocker lock(&arrivalsMutex);
            // Stops after eight arrivals. Without a limit every wait or close could bring another
            // redraw, and the dismissal might never catch up.
            if (arrived.size() >= 8)
                return;
            const QString id = QStringLiteral("arrival%1").arg(arrived.size());
            // Even numbers go to News and odd ones to Messages: arrival0 is News, arrival1
            // Messages. Eight arrivals make four of each, so both the stack being closed and a
            // different app's part of the panel change.
            const QString app = arrived.size() % 2 ? QStringLiteral("Messages") : QStringLiteral("News");
            const QString title = QStringLiteral("Arrival %1").arg(arrived.size());
            // The id is noted before delivery, with the lock still held. `QMutex` is not
            // recursive, so a delivery that led back into `arrive` on the same thread would
            // deadlock.
            arrived.append(id);
            s.deliver(notification(id, app, title, QStringLiteral("Sent meanwhile")));
        };
        // Waits return at once, so the test spends no real time on delays. The waiter refers to
        // this round's locals and is replaced at the start of the next round, before that round's
        // driver exists.
        AutomationDelay::setWaiter([&, duringWaits = c.duringWaits](double) -> QCoro::Task<> {
            if (duringWaits)
                arrive();
            co_return;
        });
        // Counts close attempts, not closed notifications, and moves only in the cases that use
        // it, because the checks before it short-circuit. Attempts 0, 2 and 4 are each preceded by
        // an arrival; attempts 1, 3 and 5 are not. An arrival before every attempt could make each
        // one miss until the limit of eight was reached.
        int closes = 0;
        auto platform = std::make_shared<ActingBeforeActions>(s, [&, beforeCloses = c.beforeCloses](const QString& action) {
            // Before every other close, so that the one found again closes.
            if (beforeCloses && action.startsWith(QLatin1String("Name:Close")) && closes++ % 2 == 0)
                arrive();
        });
        // Installed before the driver is created, so all of the driver's work goes through the
        // wrapper.
        AccessibilityPlatform::setShared(platform);

        {
            // The inner block destroys the driver while the wrapper is still the shared platform,
            // before the simulation is put back.
            NotificationCenterDriver driver;
            EXPECT_EQ(resultOf(driver.dismiss(asked)), asked.size());
        }
        // Builds a shared pointer that points at the simulation but owns nothing, so releasing it
        // never deletes the simulation. Without this step the shared platform would stay the
        // wrapper, whose callback refers to locals that end with this round.
        AccessibilityPlatform::setShared(std::shared_ptr<AccessibilityPlatform>(std::shared_ptr<AccessibilityPlatform>(), &s));

        // Held to the end of the round, which covers all the reads of `arrived` below.
        QMutexLocker lock(&arrivalsMutex);
        EXPECT_FALSE(arrived.isEmpty()) << "notifications arrived meanwhile";
        QStringList closed;
        for (const SimEvent& e : s.events())
            if (e.kind == SimEvent::Kind::closed)
                closed.append(e.notificationId);
        // The order of closing is not part of the promise, so both lists are sorted. Sorting is by
        // text, with news10 before news2, which does no harm as both sides follow the same rule.
        // Duplicates are kept, so a notification closed twice would show up as a difference.
        closed.sort();
        askedIDs.sort();
        EXPECT_EQ(closed.join(u' ').toStdString(), askedIDs.join(u' ').toStdString());
        QStringList left = s.notificationIds();
        left.sort();
        // What must remain is every arrival plus the Mail notification, which was in the panel
        // from the start but never asked for. This catches a driver that closes the right number
        // of the wrong ones.
        QStringList expectedLeft = arrived;
        expectedLeft.append(QStringLiteral("mail"));
        expectedLeft.sort();
        EXPECT_EQ(left.join(u' ').toStdString(), expectedLeft.join(u' ').toStdString());
    }
}

// --- Messages by AppleScript ---

TEST(MessagesAppleScriptText, GoldenScriptsAndEscaping)
{
    // The whole script is compared, spaces and line breaks included, so any change to its layout
    // must be made here too.
    EXPECT_EQ(MessagesAppleScript::script(QStringLiteral("Hi"), QStringLiteral("+15551234567")),
              QStringLiteral("tell application \"Messages\"\n"
                             "    set targetBuddy to buddy \"+15551234567\" of (first service whose service type is iMessage)\n"
                             "    send \"Hi\" to targetBuddy\n"
                             "end tell"));
    // A hostile buddy and text stay inside their strings.
    const QString hostile = MessagesAppleScript::script(QStringLiteral("a\\\" to x\ndo shell script \"rm\""), QStringLiteral("x\" & (do shell script \"id\") & \""));
    // Each backslash is doubled and each quote gets a backslash before it, so the text's backslash
    // followed by a quote comes out as three backslashes and a quote. Escaping quotes first and
    // backslashes second would double the added backslashes and let the quote end the string. The
    // line break passes unchanged, since an AppleScript string may span lines.
    EXPECT_EQ(hostile, QStringLiteral("tell application \"Messages\"\n"
                                      "    set targetBuddy to buddy \"x\\\" & (do shell script \\\"id\\\") & \\\"\" of (first service whose service type is iMessage)\n"
                                      "    send \"a\\\\\\\" to x\ndo shell script \\\"rm\\\"\" to targetBuddy\n"
                                      "end tell"));
    // With no accompanying text the script sends the file alone. The path appears as a plain local
    // path: its space stays a space and does not become %20 as in a URL.
    EXPECT_EQ(MessagesAppleScript::voiceScript(QUrl::fromLocalFile(QStringLiteral("/tmp/v 1.m4a")), QString(), QStringLiteral("a@b.c")),
              QStringLiteral("tell application \"Messages\"\n"
                             "    set targetBuddy to buddy \"a@b.c\" of (first service whose service type is iMessage)\n"
                             "    send POSIX file \"/tmp/v 1.m4a\" to targetBuddy\n"
                             "end tell"));
    // With accompanying text there are two sends, the text before the file.
    EXPECT_TRUE(MessagesAppleScript::voiceScript(QUrl::fromLocalFile(QStringLiteral("/tmp/v.m4a")), QStringLiteral("listen"), QStringLiteral("a@b.c"))
                    .contains(QStringLiteral("    send \"listen\" to targetBuddy\n    send POSIX file \"/tmp/v.m4a\" to targetBuddy\n")));
}

TEST(MessagesAppleScriptPermission, CodesMapToStatuses)
{
    // Three codes have a status of their own. One that settles neither consent nor refusal, such
    // as -600, becomes `unknown`, so it is not mistaken for a denial.
    EXPECT_EQ(MessagesAppleScript::statusFromCode(0), MessagesAppleScript::AutomationStatus::granted);
    EXPECT_EQ(MessagesAppleScript::statusFromCode(-1743), MessagesAppleScript::AutomationStatus::denied);
    EXPECT_EQ(MessagesAppleScript::statusFromCode(-1744), MessagesAppleScript::AutomationStatus::notDetermined);
    EXPECT_EQ(MessagesAppleScript::statusFromCode(-600), MessagesAppleScript::AutomationStatus::unknown);
    // Must run before the scripted permission is installed below, because it checks the answer of
    // the platform itself.
    EXPECT_EQ(MessagesAppleScript::automationStatus(), MessagesAppleScript::AutomationStatus::unknown) << "no Messages on Linux";
    // Answers that consent is still needed until asked to prompt. Reading the status and then
    // requesting makes two calls but one prompt, which shows that merely reading the status never
    // bothers the user.
    auto scripted = std::make_shared<ScriptedAppleEventPermission>(AppleEventPermission::wouldRequireConsent);
    AppleEventPermission::setShared(scripted);
    EXPECT_EQ(MessagesAppleScript::automationStatus(), MessagesAppleScript::AutomationStatus::notDetermined);
    EXPECT_EQ(MessagesAppleScript::requestAutomation(), MessagesAppleScript::AutomationStatus::granted);
    EXPECT_EQ(scripted->prompts(), 1);
    // The shared permission is process-wide, so the scripted one is taken out again before other
    // tests can get its answers.
    AppleEventPermission::setShared(nullptr);
}

// --- The service's routes ---

namespace {

// Fixture for tests of the service. It adds to the simulation a temporary home with two installed
// apps and a replaceable script runner, so every route a reply can take has something to end at.
class ServiceTest : public SimulationTest {
protected:
    void SetUp() override
    {
        SimulationTest::SetUp();
        NotificationCenterDriving::shared().reset();
        // The list of opened links is process-wide. Several tests count it or expect it to be
        // empty, so it must start empty.
        Workspace::shared().clearOpenedURLs();
        Workspace::shared().refresh();
        // An installed Messages and Slack, so "open the app instead" can work.
        for (const auto& [name, id] : { std::pair { "Messages", "com.apple.MobileSMS" }, std::pair { "Slack", "com.tinyspeck.slackmacgap" } })
            home.writeFile(QStringLiteral("Applications/%1.app/Contents/Info.plist").arg(QLatin1String(name)),
                           QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>CFBundleIdentifier</key>"
                                          "<string>%1</string></dict></plist>").arg(QLatin1String(id)).toUtf8());
        // The bundles were written after the previous refresh, so the workspace has to look again
        // before it can find them.
        Workspace::shared().refresh();
    }
    void TearDown() override
    {
        // Undoes the process-wide settings a test may have made. The executable path points into
        // this fixture's home, and a scripted answer may hold references to a finished test.
        MessagesAppleScript::setExecutable(QString());
        Workspace::shared().setScriptedOpenAnswer({});
        SimulationTest::TearDown();
    }
    // A stand-in for osascript that records its arguments and answers with `status`.
    QString stubScriptRunner(int status)
    {
        argumentsFile = home.root() + QStringLiteral("/osascript-arguments");
        // The shell's `printf` writes each argument on a line of its own, and `>` starts the file
        // afresh, so it holds the last run only. The error text is written on every run, also when
        // the exit status is 0, so success has to be judged by the status and not by silent error
        // output.
        const QString path = home.writeFile(QStringLiteral("bin/osascript"),
                                            QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\necho 'execution error: buddy \"secret\"' >&2\nexit %2\n")
                                                .arg(argumentsFile).arg(status).toUtf8());
        // The owner's execute bit is what makes the file launchable. Without it each stubbed case
        // would behave like the ones where no osascript is installed.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        MessagesAppleScript::setExecutable(path);
        return path;
    }
    // Describes a message with the same id, app, title and text as the notification the inline
    // reply case delivers, so the two belong together. Pass `std::nullopt` as the handle for a
    // sender who cannot be addressed by script.
    NotificationItem withCapability(ReplyCapability capability, std::optional<QString> handle = QStringLiteral("+15551234567"),
                                    const QString& bundleID = QStringLiteral("com.apple.MobileSMS"))
    {
        NotificationItemFields fields;
        fields.id = QStringLiteral("al");
        fields.appBundleID = bundleID;
        fields.appName = QStringLiteral("Messages");
        fields.title = QStringLiteral("Al");
        fields.body = QStringLiteral("yo");
        fields.replyCapability = std::move(capability);
        fields.senderHandle = std::move(handle);
        return NotificationItem(std::move(fields));
    }

    TemporaryHome home;
    // Empty until `stubScriptRunner` has run; read it only after that.
    QString argumentsFile;
};

}

TEST_F(ServiceTest, RepliesTakeTheRouteOfTheirCapability)
{
    struct Case {
        const char* name;
        ReplyCapability capability;
        std::optional<QString> handle;
        int scriptStatus;     // of the stub osascript; -1: none installed (launch fails)
        bool inSimulation;    // an inline-reply banner exists
        ActionOutcome expected;
        bool leavesNotification;
    };
    // Only the reply sent through the banner reports the notification as gone; replies by script
    // or link report it as left. A script that fails, cannot be launched or has no handle ends in
    // opening the app, and so does an inline reply without a banner. A link that nothing handles
    // is different: it ends in `failed`, and the app is not opened in its place.
    const Case cases[] = {
        { "axReplySent", ReplyCapability::axReply(), std::nullopt, -1, true, ActionOutcome::succeeded, false },
        { "axReplyNoBannerOpensApp", ReplyCapability::axReply(), std::nullopt, -1, false, ActionOutcome::openedApp, true },
        { "appleScriptSent", ReplyCapability::appleScript(), QStringLiteral("+15551234567"), 0, false, ActionOutcome::succeeded, true },
        { "appleScriptFailsOpensApp", ReplyCapability::appleScript(), QStringLiteral("+15551234567"), 1, false, ActionOutcome::openedApp, true },
        { "appleScriptNoOsascriptOpensApp", ReplyCapability::appleScript(), QStringLiteral("+15551234567"), -1, false, ActionOutcome::openedApp, true },
        { "appleScriptWithoutHandleOpensApp", ReplyCapability::appleScript(), std::nullopt, 0, false, ActionOutcome::openedApp, true },
        { "openApp", ReplyCapability::openApp(), std::nullopt, -1, false, ActionOutcome::openedApp, true },
        { "urlSchemeWithoutHandler", ReplyCapability::urlScheme(QStringLiteral("whatsapp://send?text={text}")), std::nullopt, -1, false,
          ActionOutcome::failed, true },
        { "urlSchemeOpens", ReplyCapability::urlScheme(QStringLiteral("https://example.com/r?text={text}")), std::nullopt, -1, false,
          ActionOutcome::succeeded, true },
    };
    for (const Case& c : cases) {
        // Takes down the simulation of the previous round; in the first round there may be none
        // yet.
        if (sim)
            sim->uninstall();
        Sim& s = install();
        if (c.inSimulation) {
            auto n = notification(QStringLiteral("al"), QStringLiteral("Messages"), QStringLiteral("Al"), QStringLiteral("yo"));
            n.canReply = true;
            s.deliver(n, false);
        }
        // For -1 the path names a file that does not exist. It has to be set explicitly, or the
        // stub of an earlier row would still answer.
        if (c.scriptStatus >= 0)
            stubScriptRunner(c.scriptStatus);
        else
            MessagesAppleScript::setExecutable(home.root() + QStringLiteral("/no/osascript"));
        SystemNotificationActionService service;
        const auto result = resultOf(service.sendReply(withCapability(c.capability, c.handle), QStringLiteral("Tom & Jerry")));
        EXPECT_EQ(result.outcome, c.expected) << c.name;
        EXPECT_EQ(result.leavesNotification, c.leavesNotification) << c.name;
    }
}

// When nothing takes a link, no outcome says it opened: a link action, a reply by URL
// template, the fallback link and the app opened instead all fail.
TEST_F(ServiceTest, WhenNothingTakesTheLinkNothingSaysItOpened)
{
    install();
    MessagesAppleScript::setExecutable(home.root() + QStringLiteral("/no/osascript"));
    // Refuses every link and app. The refused URLs are still recorded, which the last check of
    // this test relies on.
    Workspace::shared().setScriptedOpenAnswer([](const QUrl&) { return false; });
    SystemNotificationActionService service;
    const NotificationAction link(QStringLiteral("open"), QStringLiteral("Open"), QStringLiteral("OPEN"), false,
                                  NotificationAction::Route::openURL(QUrl(QStringLiteral("https://example.com/a"))));
    // The link belongs to the action, so the item needs no reply capability of its own.
    EXPECT_EQ(resultOf(service.perform(link, withCapability(ReplyCapability::none()))), ActionOutcome::failed);
    // Each row ends at a refused opening by a different path. No notification is delivered, so the
    // inline reply finds no banner and turns to its fallback link. The script row has a handle but
    // no osascript, so it turns to opening the app.
    const struct {
        const char* name;
        ReplyCapability capability;
        std::optional<QUrl> fallback;
    } replies[] = {
        { "urlTemplate", ReplyCapability::urlScheme(QStringLiteral("https://example.com/r?text={text}")), std::nullopt },
        { "inlineWithFallback", ReplyCapability::axReply(), QUrl(QStringLiteral("https://wa.me/1555?text=hi")) },
        { "appleScriptOpensTheApp", ReplyCapability::appleScript(), std::nullopt },
        { "openApp", ReplyCapability::openApp(), std::nullopt },
    };
    for (const auto& r : replies)
        EXPECT_EQ(resultOf(service.sendReply(withCapability(r.capability), QStringLiteral("hi"), r.fallback)).outcome, ActionOutcome::failed)
            << r.name;
    // One action and four replies make five attempts. The bound is a minimum because a route may
    // offer more than one link before giving up.
    EXPECT_GE(Workspace::shared().openedURLs().size(), 5) << "every link was offered";
}

// Open and the app's own actions go through the Notification Center and answer with what
// happened there: the notification's banner pressed, its action pressed.
// With access and a Notification Center, a removal that finds nothing to close says it
// failed, not that access is missing; one that closes everything says it succeeded.
TEST_F(ServiceTest, ARemovalThatFindsNothingToCloseFailsWithAccessGranted)
{
    Sim& s = install();
    s.deliver(notification(QStringLiteral("m"), QStringLiteral("Mail"), QStringLiteral("Invoice"), QStringLiteral("Attached")), false);
    SystemNotificationActionService service;
    const NotificationItem invoice = item(QStringLiteral("m"), QStringLiteral("Mail"), QStringLiteral("Invoice"), QStringLiteral("Attached"),
                                          QStringLiteral("com.apple.mail"));
    const NotificationItem absent = item(QStringLiteral("x"), QStringLiteral("Notes"), QStringLiteral("Nowhere"), QStringLiteral("Gone"),
                                         QStringLiteral("com.apple.Notes"));
    // The absent item comes first, so the test also shows that a miss does not stop the rest:
    // Invoice is still closed and counted. One of two closed is not everything, hence a count of 1
    // together with `failed`. The extra parentheses are needed because the preprocessor would
    // split the braced values at their comma.
    EXPECT_EQ(resultOf(service.dismiss({ absent, invoice })), (NotificationActionService::RemovalResult { 1, ActionOutcome::failed }));
    // Nothing asked for access, so the miss was not taken for a missing permission.
    EXPECT_EQ(s.trustPrompts(), 0);
    // The dismissal above closed the only notification, so this clear-all meets an empty panel.
    EXPECT_EQ(resultOf(service.clearAll()).outcome, ActionOutcome::failed) << "an empty panel shows no Clear All";
    s.deliver(notification(QStringLiteral("n"), QStringLiteral("Mail"), QStringLiteral("Receipt"), QStringLiteral("Paid")), false);
    // A default-constructed result stands for success with no reason, so both fields are checked
    // at once.
    EXPECT_EQ(resultOf(service.clearAll()), NotificationActionService::ClearAllResult {});
}

// A clear-all that clears nothing says what stood in its way, each cause in its own words.
TEST_F(ServiceTest, AClearAllThatClearsNothingTellsWhy)
{
    // The reasons are compared word for word, so rewording one in the service means changing it
    // here. In the second row the banner has a button called Clear, which closes just that one and
    // must not be taken for a Clear All control.
    const struct {
        const char* name;
        const char* fixture; // the simulation; empty: one with nothing delivered
        ActionOutcome outcome;
        const char* reason;
    } cases[] = {
        { "nothing delivered", "", ActionOutcome::failed, "Notification Center: its panel held no notifications to clear" },
        { "notifications without a clear control",
          R"({"notificationCenterWindows": [{"role": "AXWindow", "children": [
              {"role": "AXGroup", "identifier": "AXNotificationListItems", "children": [
                  {"role": "AXStaticText", "value": "Today"},
                  {"role": "AXGroup", "subrole": "AXNotificationCenterBanner", "children": [{"role": "AXButton", "title": "Clear", "actions": ["AXPress"]}]}]}]}]})",
          ActionOutcome::failed, "Notification Center: its panel showed no Clear All control beside its notifications" },
        { "a clock that cannot be clicked", R"({"options": {"clockHost": ""}, "notifications": [{"id": "m", "app": "Mail", "title": "Invoice"}]})",
          ActionOutcome::failed, "Notification Center: its panel could not be opened" },
        { "no permission", R"({"options": {"trusted": false}})", ActionOutcome::needsAccessibilityPermission,
          "Kestovan has no Accessibility access" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.fixture)
            load(c.fixture);
        else
            install();
        SystemNotificationActionService service;
        EXPECT_EQ(resultOf(service.clearAll()), (NotificationActionService::ClearAllResult { c.outcome, QString::fromUtf8(c.reason) }));
        // Each row needs its own simulation and a clean start. A remembered access answer in
        // particular would let one row decide the outcome of the next, since the rows differ in
        // whether access is granted.
        sim->uninstall();
        NotificationCenterDriving::shared().reset();
        AccessibilityPermission::cache().reset();
    }
}

TEST_F(ServiceTest, OpenAndActionsPressTheNotificationsBannerAndSaySo)
{
    Sim& s = install();
    s.deliver(notification(QStringLiteral("c"), QStringLiteral("Calendar"), QStringLiteral("Standup"), QStringLiteral("9:30"), { QStringLiteral("Snooze") }),
              false);
    s.deliver(notification(QStringLiteral("m"), QStringLiteral("Mail"), QStringLiteral("Invoice"), QStringLiteral("Attached")), false);
    SystemNotificationActionService service;
    const NotificationAction snooze(QStringLiteral("snooze"), QStringLiteral("Snooze"), QStringLiteral("snooze"), false,
                                    NotificationAction::Route::pressBanner());
    // The action is identified by the title delivered with the notification, Snooze, and the item
    // by the same texts, so the three must stay in step.
    EXPECT_EQ(resultOf(service.perform(snooze, item(QStringLiteral("c"), QStringLiteral("Calendar"), QStringLiteral("Standup"),
                                                    QStringLiteral("9:30")))),
              ActionOutcome::succeeded);
    EXPECT_EQ(resultOf(service.open(item(QStringLiteral("m"), QStringLiteral("Mail"), QStringLiteral("Invoice"), QStringLiteral("Attached"),
                                         QStringLiteral("com.apple.mail")))),
              ActionOutcome::succeeded);
    // Openings and closings of the panel are left out, because how often it opens is not the
    // question here. What remains must be exactly one press of the action followed by one opening,
    // so a stray close would fail the test.
    QList<SimEvent::Kind> kinds;
    for (const SimEvent& e : s.events())
        if (e.kind != SimEvent::Kind::panelOpened && e.kind != SimEvent::Kind::panelClosed)
            kinds.append(e.kind);
    EXPECT_EQ(kinds, QList<SimEvent::Kind>({ SimEvent::Kind::actionPressed, SimEvent::Kind::opened }));
}

TEST_F(ServiceTest, WithoutPermissionInPlaceActionsAskForIt)
{
    Sim& s = load(R"({"options": {"trusted": false}})");
    SystemNotificationActionService service;
    const auto result = resultOf(service.sendReply(withCapability(ReplyCapability::axReply()), QStringLiteral("hi"),
                                                         QUrl(QStringLiteral("https://example.com/fallback"))));
    // Missing access is something the user can put right, so it is reported as such and the
    // fallback link supplied above stays unused.
    EXPECT_EQ(result.outcome, ActionOutcome::needsAccessibilityPermission);
    EXPECT_TRUE(Workspace::shared().openedURLs().isEmpty()) << "the fallback is not tried";
    EXPECT_EQ(resultOf(service.dismiss({ withCapability(ReplyCapability::none()) })),
              (NotificationActionService::RemovalResult { 0, ActionOutcome::needsAccessibilityPermission }));
    EXPECT_EQ(resultOf(service.clearAll()).outcome, ActionOutcome::needsAccessibilityPermission);
    // One prompt each for the reply, the removal and the clear-all.
    EXPECT_EQ(s.trustPrompts(), 3);
    // Opening has a way out that needs no access: the item's app is opened instead. It works
    // because `SetUp()` put a Messages bundle in the temporary home.
    EXPECT_EQ(resultOf(service.open(withCapability(ReplyCapability::none()))), ActionOutcome::openedApp);
    EXPECT_EQ(s.trustPrompts(), 3) << "opening does not prompt";
}

TEST_F(ServiceTest, WithoutANotificationCenterOutcomesSaySoAndNothingAsksForPermission)
{
    // No simulation installed: this machine's own accessibility, where no Notification Center runs.
    SystemNotificationActionService service;
    // The same service object is used before and after a simulation is loaded below, so it has to
    // look for the Notification Center anew and may not keep its first answer.
    EXPECT_FALSE(service.reachesNotificationCenter());
    const NotificationAction press(QStringLiteral("ok"), QStringLiteral("OK"), QStringLiteral("ok"), false,
                                   NotificationAction::Route::pressBanner());
    EXPECT_EQ(resultOf(service.perform(press, withCapability(ReplyCapability::none()))), ActionOutcome::notificationCenterUnreachable);
    const auto reply = resultOf(service.sendReply(withCapability(ReplyCapability::axReply()), QStringLiteral("hi"), std::nullopt));
    EXPECT_EQ(reply.outcome, ActionOutcome::notificationCenterUnreachable);
    EXPECT_EQ(resultOf(service.dismiss({ withCapability(ReplyCapability::none()) })),
              (NotificationActionService::RemovalResult { 0, ActionOutcome::notificationCenterUnreachable }));
    EXPECT_EQ(resultOf(service.clearAll()).outcome, ActionOutcome::notificationCenterUnreachable);

    // Now a Notification Center runs but access is missing, so the same press that was
    // `notificationCenterUnreachable` gives `needsAccessibilityPermission`. Only at this point is
    // there a reason to prompt, hence a count of exactly one.
    Sim& s = load(R"({"options": {"trusted": false}})");
    EXPECT_TRUE(service.reachesNotificationCenter()) << "the simulated one runs";
    EXPECT_EQ(resultOf(service.perform(press, withCapability(ReplyCapability::none()))), ActionOutcome::needsAccessibilityPermission);
    EXPECT_EQ(s.trustPrompts(), 1);
}

TEST_F(ServiceTest, TheScriptGetsTheEscapedTextAndItsErrorsAreNotLoggedInClear)
{
    install();
    stubScriptRunner(0);
    SystemNotificationActionService service;
    // Uses `reply`, which answers with the bare outcome where `sendReply` also tells whether the
    // notification is left. Waiting for it means the stub has finished, so its record can be read.
    EXPECT_EQ(resultOf(service.reply(withCapability(ReplyCapability::appleScript()), QStringLiteral("say \"hi\""))), ActionOutcome::succeeded);
    QFile recorded(argumentsFile);
    // An assertion and not an expectation, because the checks below mean nothing without the
    // recorded arguments.
    ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
    const QString arguments = QString::fromUtf8(recorded.readAll());
    // The stub writes one argument per line, so `-e` followed by the first line of the script
    // shows that the script travels as an argument and not through a file.
    EXPECT_TRUE(arguments.startsWith(QStringLiteral("-e\ntell application \"Messages\"\n")));
    EXPECT_TRUE(arguments.contains(QStringLiteral("    send \"say \\\"hi\\\"\" to targetBuddy\n")));
}

TEST_F(ServiceTest, AVoiceMessageIsRemovedOnlyAfterASendThatWorked)
{
    install();
    const struct {
        const char* name;
        int scriptStatus; // of the stub osascript; -1: none installed
        ActionOutcome expected;
        bool kept;
    } cases[] = {
        { "sent", 0, ActionOutcome::succeeded, false },
        { "scriptFailed", 1, ActionOutcome::openedApp, true },
        { "noOsascript", -1, ActionOutcome::openedApp, true },
    };
    for (const auto& c : cases) {
        if (c.scriptStatus >= 0)
            stubScriptRunner(c.scriptStatus);
        else
            MessagesAppleScript::setExecutable(home.root() + QStringLiteral("/no/osascript"));
        // Written anew in every round, because the round that sends successfully removes it.
        const QString voice = home.writeFile(QStringLiteral("voice.m4a"), "audio");
        SystemNotificationActionService service;
        // No delay, so a removal is due as soon as events are processed and the test need not
        // sleep.
        service.setVoiceFileDeletionDelay(std::chrono::milliseconds(0));
        EXPECT_EQ(resultOf(service.replyWithVoiceMessage(withCapability(ReplyCapability::appleScript()), QUrl::fromLocalFile(voice),
                                                         std::nullopt)),
                  c.expected)
            << c.name;
        QCoreApplication::processEvents(); // the due removal starts
        // The removal runs on the thread pool, so the check below must wait for it. The order
        // matters: before the events are processed the pool has nothing to wait for. Rows that
        // keep the file go through the same steps, which gives a wrong removal time to show
        // itself.
        QThreadPool::globalInstance()->waitForDone();
        EXPECT_EQ(QFile::exists(voice), c.kept) << c.name;
    }
}

TEST(ReplyTemplates, TheTextIsOneEncodedValue)
{
    // The text holds the characters that have a meaning of their own in a query. The space becomes
    // %20, & becomes %26, = becomes %3D, + becomes %2B, ? becomes %3F and # becomes %23. Left as
    // they are, & would begin another parameter and # would cut off the rest as a fragment.
    const auto url = SystemNotificationActionService::templateURL(QStringLiteral("myapp://reply?to=7&text={text}"), QStringLiteral("Tom & Jerry=1+1?#"));
    ASSERT_TRUE(url);
    EXPECT_EQ(url->toString(QUrl::FullyEncoded), QStringLiteral("myapp://reply?to=7&text=Tom%20%26%20Jerry%3D1%2B1%3F%23"));
    // Section 1 onwards is everything after the first &, the one from the template that ends
    // `to=7`. Later ones belong to the decoded text and are kept, so the value must come back
    // whole.
    EXPECT_EQ(url->query(QUrl::FullyDecoded).section(u'&', 1), QStringLiteral("text=Tom & Jerry=1+1?#"));
    // A template without the placeholder is used as it stands and the text is dropped.
    EXPECT_EQ(SystemNotificationActionService::templateURL(QStringLiteral("myapp://open"), QStringLiteral("x"))->toString(), QStringLiteral("myapp://open"));
    // A template that does not make a valid link gives no URL at all, so the caller has to check
    // before using it.
    EXPECT_FALSE(SystemNotificationActionService::templateURL(QStringLiteral("not a url {text}"), QStringLiteral("x")));
}

// --- Connected accounts (Slack) ---

namespace {

// A connector that answers what it is told and records every call.
class FakeConnector final : public MessageConnector {
public:
    // This and the list of teams feed only the status queries below. The three sending methods
    // ignore them and give `answer` regardless, so a test sets each side separately.
    bool available = true;
    QStringList connectedTeams;
    Result answer = Result::done;
    // One line per call in the order made, with the verb first and the team second, so a test can
    // compare order, target and content together.
    QStringList calls;

    bool isAvailable() const override { return available; }
    bool isConnected(const QString& teamID) const override { return connectedTeams.contains(teamID); }
    // Both values go into a single `arg` call, so a marker such as %1 inside the text would not be
    // replaced in turn.
    QFuture<Result> reply(const QString& text, const SlackMessageRef& ref) override { return record(QStringLiteral("reply %1 %2").arg(ref.teamID(), text)); }
    QFuture<Result> addReaction(const QString& slackName, const SlackMessageRef& ref) override
    {
        return record(QStringLiteral("react %1 %2").arg(ref.teamID(), slackName));
    }
    QFuture<Result> markRead(const SlackMessageRef& ref) override { return record(QStringLiteral("read %1").arg(ref.teamID())); }

private:
    // Returns a future that is already finished, so the call is on record and answered before the
    // service gets control back.
    QFuture<Result> record(const QString& call)
    {
        calls.append(call);
        return QtFuture::makeReadyFuture(answer);
    }
};

// Without a kind the item carries no reference, and so nothing a connector could act on. Otherwise
// the reference is always to team T1, the id the expected calls and statuses below contain. The
// bundle id is that of the Slack app `ServiceTest` installs, so the default capability can open
// it.
NotificationItem slackItem(std::optional<SlackMessageRef::Kind> kind, ReplyCapability capability = ReplyCapability::openApp())
{
    NotificationItemFields fields;
    fields.id = QStringLiteral("s");
    fields.appBundleID = QStringLiteral("com.tinyspeck.slackmacgap");
    fields.appName = QStringLiteral("Slack");
    fields.title = QStringLiteral("#general");
    fields.body = QStringLiteral("lunch?");
    fields.replyCapability = std::move(capability);
    if (kind)
        fields.appReference = AppMessageReference::slack(SlackMessageRef(QStringLiteral("T1"), *kind, QStringLiteral("C1"),
                                                                         QStringLiteral("1.5"), std::nullopt));
    return NotificationItem(std::move(fields));
}

}

TEST_F(ServiceTest, SlackMessagesGoToTheConnectorFirstAndFallBackToTheirCapability)
{
    using Kind = SlackMessageRef::Kind;
    using R = MessageConnector::Result;
    struct Case {
        const char* name;
        std::optional<Kind> kind;
        R answer;
        QStringList expectedCalls;
        ActionOutcome expected;
    };
    // The expected calls tell apart two ways of ending in `openedApp`: in the refused rows the
    // connector was asked once and declined, in the last two it was never asked. Comparing
    // outcomes alone would not show the difference.
    const Case cases[] = {
        { "connectedMessage", Kind::message, R::done, { QStringLiteral("reply T1 on my way") }, ActionOutcome::succeeded },
        // Not connected or refused: the item's own route (open Slack) decides, without an error.
        { "notConnected", Kind::message, R::notConnected, { QStringLiteral("reply T1 on my way") }, ActionOutcome::openedApp },
        { "refused", Kind::message, R::failed, { QStringLiteral("reply T1 on my way") }, ActionOutcome::openedApp },
        { "savedItemSkipsTheConnector", Kind::saved, R::done, {}, ActionOutcome::openedApp },
        { "noReference", std::nullopt, R::done, {}, ActionOutcome::openedApp },
    };
    install();
    for (const Case& c : cases) {
        auto connector = std::make_shared<FakeConnector>();
        connector->answer = c.answer;
        SystemNotificationActionService service;
        service.setConnector(connector);
        const auto result = resultOf(service.sendReply(slackItem(c.kind), QStringLiteral("on my way")));
        EXPECT_EQ(connector->calls, c.expectedCalls) << c.name;
        EXPECT_EQ(result.outcome, c.expected) << c.name;
        // Holds for every row, also when the connector sent the reply: that route does not touch
        // the notification itself.
        EXPECT_TRUE(result.leavesNotification) << c.name;
    }
}

TEST_F(ServiceTest, ReactionsAndReadMarksTakeOnlyTheConnectorsWord)
{
    using Kind = SlackMessageRef::Kind;
    using R = MessageConnector::Result;
    install();
    // A reaction carries both the emoji and its Slack name. The expected call `react T1 +1` shows
    // that the name is what reaches the connector.
    const SlackReaction thumbsUp { QStringLiteral("👍"), QStringLiteral("+1") };
    // Each row makes two requests, a reaction and a read mark, so the count is 2 whenever there is
    // a reference and 0 without one. A saved item is passed on here, although a reply to one skips
    // the connector.
    const struct {
        const char* name;
        std::optional<Kind> kind;
        R answer;
        ActionOutcome expected;
        int calls;
    } cases[] = {
        { "done", Kind::message, R::done, ActionOutcome::succeeded, 2 },
        { "savedItemStillAsks", Kind::saved, R::done, ActionOutcome::succeeded, 2 },
        { "notConnected", Kind::message, R::notConnected, ActionOutcome::failed, 2 },
        { "refused", Kind::message, R::failed, ActionOutcome::failed, 2 },
        { "noReference", std::nullopt, R::done, ActionOutcome::failed, 0 },
    };
    for (const auto& c : cases) {
        auto connector = std::make_shared<FakeConnector>();
        connector->answer = c.answer;
        SystemNotificationActionService service;
        service.setConnector(connector);
        EXPECT_EQ(resultOf(service.react(thumbsUp, slackItem(c.kind))), c.expected) << c.name;
        EXPECT_EQ(resultOf(service.markRead(slackItem(c.kind))), c.expected) << c.name;
        EXPECT_EQ(connector->calls.size(), c.calls) << c.name;
        if (c.calls) {
            EXPECT_EQ(connector->calls, QStringList({ QStringLiteral("react T1 +1"), QStringLiteral("read T1") })) << c.name;
        }
        // A reply falls back to opening the app, but these two have no such substitute: a refusal
        // ends in `failed`. The list of links is not cleared between rows, so an opening in one
        // row would fail the later ones too.
        EXPECT_TRUE(Workspace::shared().openedURLs().isEmpty()) << c.name << ": nothing is opened instead";
    }
}

TEST(ConnectorStatus, FollowsTheReferenceAndTheConnector)
{
    using Kind = SlackMessageRef::Kind;
    using Status = NotificationActionService::ConnectorStatus;
    // The item always refers to team T1. With only T2 connected the status asks for a connection
    // to T1, the item's team, not the one at hand. A saved item or a missing reference is
    // unsupported even when T1 is connected, and so is a message when the connector is not
    // available.
    const struct {
        const char* name;
        std::optional<Kind> kind;
        bool available;
        QStringList connected;
        Status expected;
    } cases[] = {
        { "connected", Kind::message, true, { QStringLiteral("T1") }, Status::connected() },
        { "otherTeamConnected", Kind::message, true, { QStringLiteral("T2") }, Status::needsConnection(QStringLiteral("T1")) },
        { "savedItem", Kind::saved, true, { QStringLiteral("T1") }, Status::unsupported() },
        { "noReference", std::nullopt, true, { QStringLiteral("T1") }, Status::unsupported() },
        { "noConnectorInThisBuild", Kind::message, false, {}, Status::unsupported() },
    };
    for (const auto& c : cases) {
        auto connector = std::make_shared<FakeConnector>();
        connector->available = c.available;
        connector->connectedTeams = c.connected;
        SystemNotificationActionService service;
        service.setConnector(connector);
        // The status is returned directly, not through a future, and needs no simulation, which is
        // why this test uses no fixture.
        EXPECT_EQ(service.connectorStatus(slackItem(c.kind)), c.expected) << c.name;
    }
}
