/*
 * Finds the menu-bar clock by asking a fixed list of host processes in order and taking the first
 * match. Within a host, the clock's identifier is tried in every place searched before any guess
 * from visible text, so an exact match in a window wins over a lookalike in the menu bar. Nothing
 * is cached, so each call reads the running applications and their elements afresh.
 */
#include "AccessibilityKit/MenuBarClock.h"

#include "Workspace/Workspace.h"

#include <QRegularExpression>

const QList<MenuBarClock::Host>& MenuBarClock::hosts()
{
    // The order is the search order. The flag adds the application's own tree and its windows to
    // the two menu bars searched for every host.
    static const QList<Host> list {
        { QStringLiteral("com.apple.MenuBarAgent"), true },
        { QStringLiteral("com.apple.controlcenter"), false },
        { QStringLiteral("com.apple.systemuiserver"), false },
    };
    return list;
}

bool MenuBarClock::looksLikeClock(const QString& title, const QString& description, const QString& subrole)
{
    static const QStringList words { QStringLiteral("clock"), QStringLiteral("uhr"), QStringLiteral("horloge"), QStringLiteral("reloj"),
                                     QStringLiteral("orologio"), QStringLiteral("date"), QStringLiteral("datum") };
    // Joined with spaces so that no word can form across two fields.
    const QString joined = QStringList { title, description, subrole }.join(u' ').toLower();
    for (const QString& word : words)
        if (joined.contains(word))
            return true;
    // Covers clocks whose text names no such word: "9:41" and "Tue 12:05" both match. The subrole
    // is left out of this test.
    static const QRegularExpression timeOfDay(QStringLiteral("\\d{1,2}:\\d{2}"));
    return timeOfDay.match(title).hasMatch() || timeOfDay.match(description).hasMatch();
}

bool MenuBarClock::looksLikeClock(const AXElement& element)
{
    return looksLikeClock(element.title().value_or(QString()), element.elementDescription().value_or(QString()),
                          element.subrole().value_or(QString()));
}

std::optional<AXElement> MenuBarClock::find(const QString& bundleID, bool deepSearch)
{
    std::optional<qint64> pid;
    for (const RunningApplication& app : Workspace::shared().runningApplications())
        if (app.bundleIdentifier == bundleID) {
            pid = app.processIdentifier;
            break;
        }
    // A host that is not running gives no result, and findInAnyHost() goes on to the next one.
    if (!pid)
        return std::nullopt;
    const AXElement app = AXElement::application(*pid);
    // Compares process IDs, so an element that reports another process, or none, is not taken as
    // the host's.
    const auto ownedByHost = [pid](const AXElement& element) { return element.pid() == pid; };
    const AXElement::Predicate tests[] = {
        [](const AXElement& element) { return element.identifier() == clockIdentifier; },
        [](const AXElement& element) { return looksLikeClock(element); },
    };
    // The test is the outer loop: all places are searched by identifier first, then all again by
    // text.
    for (const auto& test : tests) {
        if (deepSearch)
            if (auto found = app.firstDescendant(8, test, ownedByHost))
                return found;
        for (const QString& attribute : { QStringLiteral("AXExtrasMenuBar"), QStringLiteral("AXMenuBar") })
            if (const auto bar = app.element(attribute))
                if (auto found = bar->firstDescendant(4, test, ownedByHost))
                    return found;
        // Windows come last in each pass, and those of another process are skipped.
        if (deepSearch)
            for (const AXElement& window : app.windows())
                if (ownedByHost(window))
                    if (auto found = window.firstDescendant(6, test, ownedByHost))
                        return found;
    }
    return std::nullopt;
}

std::optional<AXElement> MenuBarClock::findInAnyHost()
{
    for (const Host& host : hosts())
        if (auto clock = find(host.bundleID, host.deepSearch))
            return clock;
    return std::nullopt;
}
