// The simulated Notification Center's list of notifications: delivered, found and removed by
// id, as its panel shows them; and a Clear of thousands that takes them all without holding
// an element tree of every one of them.
#include "AccessibilityKit/BannerCloser.h"
#include "AccessibilityKit/BannerLocator.h"
#include "AccessibilityKit/NotificationCenterSurface.h"
#include "SimulationTest.h"

#include <QFile>

namespace {

// Reads the simulated list back through the accessibility elements of the open panel, so the tests
// can hold what the panel shows against the ids the simulation says it still has.
class SimulatedListTest : public SimulationTest {
protected:
    // Title and body are derived from the id, m1 giving "Title m1" and "Body m1". shownBanner()
    // and the title checks rebuild the same texts, so the wording must stay the same in all of
    // them.
    static Sim::Notification numbered(const QString& id, const QString& app)
    {
        return notification(id, app, QStringLiteral("Title ") + id, QStringLiteral("Body ") + id);
    }

    // The open panel's rows by their descriptions, an expanded stack's members indented under it.
    QStringList rows()
    {
        QStringList shown;
        const auto panel = nc().openPanel(false);
        // A closed panel gets a row of its own, so that it cannot be mistaken for an open panel
        // with an empty list.
        if (!panel)
            return { QStringLiteral("(closed)") };
        // Goes two levels deep: the marker's children, then the banners directly under each. A
        // collapsed stack therefore gives one line such as "Mail, 2 notifications", an expanded
        // one the same line followed by its members.
        for (const AXElement& row : panel->marker.children()) {
            const QString subrole = row.subrole().value_or(QString());
            if (!NotificationCenterSurface::isBannerSubrole(subrole) && !NotificationCenterSurface::isStackSubrole(subrole))
                continue; // the Clear All control
            shown.append(row.elementDescription().value_or(QString()));
            for (const AXElement& member : row.children())
                if (NotificationCenterSurface::isBannerSubrole(member.subrole().value_or(QString())))
                    shown.append(QStringLiteral("  ") + member.elementDescription().value_or(QString()));
        }
        return shown;
    }

    // Matches the app name together with the comma after it, so "Mail" finds "Mail, 2
    // notifications" but not the stack of an app whose name merely begins with Mail.
    std::optional<AXElement> stackOf(const QString& app)
    {
        return nc().firstElement([&app](const AXElement& e) {
            return NotificationCenterSurface::isStackSubrole(e.subrole().value_or(QString()))
                && e.elementDescription().value_or(QString()).startsWith(app + u',');
        });
    }

    // Finds a banner by the end of its description, whatever app name stands before it: arg()
    // fills both places, so m2 looks for "Title m2, Body m2". The panel must be open, since its
    // window is used without a check. No match and more than one match both give nothing, so a
    // test never closes a banner picked by chance.
    std::optional<AXElement> shownBanner(const QString& id)
    {
        const auto panel = nc().openPanel(false);
        const QString description = QStringLiteral("Title %1, Body %1").arg(id);
        const QList<AXElement> found = panel->window.descendants(NotificationCenterUI::searchDepth, [&](const AXElement& e) {
            return NotificationCenterSurface::isBannerSubrole(e.subrole().value_or(QString()))
                && e.elementDescription().value_or(QString()).endsWith(description);
        });
        return found.size() == 1 ? std::optional(found.first()) : std::nullopt;
    }
};

// The process's resident memory now ("VmRSS") or at its highest since the last reset
// ("VmHWM"), in megabytes; 0 where /proc cannot tell.
double megabytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // The kernel gives the figure in kB after the field name and some blanks: "VmRSS:   51200 kB"
    // is cut to "51200" and gives 50. Callers pass the name with its colon.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

// Starts the highest resident memory over from now (Linux: "5" into clear_refs).
void resetPeak()
{
    // Where the file cannot be opened for writing nothing happens, and VmHWM stays the highest
    // figure since the process began.
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

}

// Runs each case's steps on a simulation of its own, then checks the outcome from three sides: the
// ids left, the rows the panel shows and the events recorded. The ids are listed oldest first and
// the rows newest first, so { "m1", "n1" } goes with the News row above the Mail row.
TEST_F(SimulatedListTest, DeliversFindsAndRemovesByID)
{
    enum class Op { deliver, remove, open, expand, close, clearAll };
    struct Step {
        Op op;
        const char* id; // the notification; the app for expand
        const char* app = "Mail";
    };
    const struct Case {
        const char* name;
        QList<Step> steps;
        QStringList left;     // ids, oldest first
        QStringList panel;    // rows() at the end, the panel opened for it if it was not
        QList<SimEvent::Kind> events;
    } cases[] = {
        { "the middle one removed",
          { { Op::deliver, "m1" }, { Op::deliver, "m2" }, { Op::deliver, "n1", "News" }, { Op::remove, "m2" } },
          { "m1", "n1" }, { "News, Title n1, Body n1", "Mail, Title m1, Body m1" }, {} },
        { "one delivered again replaces it and is the newest",
          { { Op::deliver, "m1" }, { Op::deliver, "n1", "News" }, { Op::deliver, "m1" } },
          { "n1", "m1" }, { "Mail, Title m1, Body m1", "News, Title n1, Body n1" }, {} },
        { "an unknown id removed changes nothing",
          { { Op::deliver, "m1" }, { Op::remove, "x" } }, { "m1" }, { "Mail, Title m1, Body m1" }, {} },
        { "removed while the panel is open: a stack counts down, a lone row goes",
          { { Op::open, "" }, { Op::deliver, "m1" }, { Op::deliver, "m2" }, { Op::deliver, "m3" }, { Op::deliver, "n1", "News" },
            { Op::remove, "m2" }, { Op::remove, "n1" } },
          { "m1", "m3" }, { "Mail, 2 notifications" }, {} },
        { "closed in an expanded stack: only its member goes",
          { { Op::deliver, "m1" }, { Op::deliver, "m2" }, { Op::deliver, "m3" }, { Op::open, "" }, { Op::expand, "Mail" },
            { Op::close, "m2" } },
          { "m1", "m3" }, { "Mail, 2 notifications", "  Mail, Title m3, Body m3", "  Mail, Title m1, Body m1" },
          { SimEvent::Kind::closed } },
        { "the last of an expanded stack's members closed: the stack goes",
          { { Op::deliver, "m1" }, { Op::deliver, "m2" }, { Op::deliver, "n1", "News" }, { Op::open, "" }, { Op::expand, "Mail" },
            { Op::close, "m1" }, { Op::close, "m2" } },
          { "n1" }, { "News, Title n1, Body n1" }, { SimEvent::Kind::closed, SimEvent::Kind::closed } },
        { "the last one removed empties the list",
          { { Op::deliver, "m1" }, { Op::open, "" }, { Op::remove, "m1" } }, {}, {}, {} },
        { "Clear All takes stacks and lone rows",
          { { Op::deliver, "m1" }, { Op::deliver, "m2" }, { Op::deliver, "n1", "News" }, { Op::open, "" }, { Op::expand, "Mail" },
            { Op::clearAll, "" } },
          {}, {}, { SimEvent::Kind::cleared } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sim& s = install();
        QStringList delivered;
        for (const Step& step : c.steps) {
            const QString id = QString::fromUtf8(step.id);
            switch (step.op) {
            case Op::deliver:
                s.deliver(numbered(id, QString::fromUtf8(step.app)), false);
                // An id delivered twice is listed twice here, which only repeats its check below.
                delivered.append(id);
                break;
            case Op::remove:
                s.remove(id);
                break;
            case Op::open:
                s.setPanelOpen(true);
                // Drops what was recorded up to the opening, so a case's events are those of the
                // steps after it.
                s.clearEvents();
                break;
            case Op::expand: {
                const auto stack = stackOf(id);
                // A failed ASSERT leaves the whole test, not just this case; the simulation still
                // installed is then taken down by TearDown().
                ASSERT_TRUE(stack);
                ASSERT_TRUE(stack->perform(NotificationCenterSurface::pressAction));
                break;
            }
            case Op::close: {
                // Needs the panel open, and the stack expanded if the banner is in one, so the
                // cases put those steps before a close.
                const auto banner = shownBanner(id);
                ASSERT_TRUE(banner) << "no banner of " << id;
                ASSERT_TRUE(BannerCloser::close(*banner));
                break;
            }
            case Op::clearAll:
                ASSERT_TRUE(run(ClearAllFlow::clear(nc())));
                break;
            }
        }
        EXPECT_EQ(s.notificationIds(), c.left);
        EXPECT_EQ(s.notificationCount(), c.left.size());
        for (const QString& id : std::as_const(delivered)) {
            const auto found = s.notification(id);
            EXPECT_EQ(found.has_value(), c.left.contains(id)) << id;
            if (found) {
                EXPECT_EQ(found->title, QStringLiteral("Title ") + id);
            }
        }
        // Cases that never opened the panel need it open now, because rows() would otherwise give
        // only "(closed)".
        s.setPanelOpen(true);
        EXPECT_EQ(rows(), c.panel);
        // Compares as many leading events as the case lists; anything recorded after them does not
        // count.
        EXPECT_EQ(eventKinds().mid(0, c.events.size()), c.events);
        // The simulation is uninstalled before it is released, and s refers to the object that sim
        // owns, so nothing may use s after the reset.
        s.uninstall();
        sim.reset();
    }
}

#if defined(__SANITIZE_ADDRESS__)
// The compiler defines the macro when it builds with AddressSanitizer. As a constant rather than
// an #if around the check, it keeps the memory check compiled in both kinds of build.
constexpr bool underAddressSanitizer = true;
#else
constexpr bool underAddressSanitizer = false;
#endif

// Clear All opens the panel over every notification and takes them; an app's Clear finds and
// closes each of the app's notifications through the automation, as the driver does. Neither
// makes an element tree of every notification nor copies the list per step.
TEST_F(SimulatedListTest, AClearOfThousandsTakesThemAllInBoundedMemory)
{
    constexpr int perApp = 3000;
    // Two apps with 3000 notifications each make 6000, so the bound leaves about 8 KB for each of
    // them, too little to keep much for every one at the same time.
    constexpr double boundMegabytes = 48;
    for (const bool wholeCenter : { true, false }) {
        SCOPED_TRACE(wholeCenter ? "Clear All" : "an app's Clear");
        Sim& s = install();
        // The two apps take turns, so the notifications of one app do not lie next to each other
        // in the order of delivery.
        for (int i = 0; i < perApp; ++i) {
            s.deliver(numbered(QStringLiteral("m%1").arg(i), QStringLiteral("Mail")), false);
            s.deliver(numbered(QStringLiteral("n%1").arg(i), QStringLiteral("News")), false);
        }
        // The baseline is taken after the deliveries, so the stored list is not counted against
        // the bound. The peak is reset before the panel opens, so it covers the opening, the
        // clearing and the checks that follow.
        const double before = megabytes("VmRSS:");
        resetPeak();
        s.setPanelOpen(true);
        if (wholeCenter) {
            ASSERT_TRUE(run(ClearAllFlow::clear(nc())));
            EXPECT_EQ(s.notificationCount(), 0);
            // An empty list, not "(closed)": the panel has to be still open after Clear All.
            EXPECT_EQ(rows(), QStringList());
        } else {
            int closed = 0;
            for (int i = perApp - 1; i >= 0; --i) { // newest first, as the feed hands them over
                const QString id = QStringLiteral("m%1").arg(i);
                const NotificationItem mail = item(id, QStringLiteral("Mail"), QStringLiteral("Title ") + id, QStringLiteral("Body ") + id,
                                                   QStringLiteral("com.example.mail"));
                // Counts a notification only when its banner was both found and closed, so a
                // single miss shows in the total.
                if (const auto banner = run(BannerLocator::banner(mail, nc())); banner && BannerCloser::close(*banner))
                    ++closed;
            }
            EXPECT_EQ(closed, perApp);
            // The count alone would also fit if News had been closed in place of Mail, so the ids
            // and the remaining stack are checked as well.
            EXPECT_EQ(s.notificationCount(), perApp);
            for (const QString& id : s.notificationIds())
                ASSERT_TRUE(id.startsWith(u'n')) << id;
            EXPECT_EQ(rows(), QStringList { QStringLiteral("News, %1 notifications").arg(perApp) });
        }
        const double peak = megabytes("VmHWM:");
        // AddressSanitizer keeps freed blocks in quarantine and pads every allocation, so its
        // resident figures say nothing of the program's own.
        if (peak > 0 && before > 0 && !underAddressSanitizer) {
            EXPECT_LT(peak - before, boundMegabytes) << "resident before: " << before << " MB, peak: " << peak << " MB";
        }
        s.uninstall();
        sim.reset();
    }
}
