/*
 * Builds the data of two gallery scenes whose cards stand still in chosen states, without looking
 * up an event or a reminder. A builder stores each state under a notification id and returns
 * notifications with the same ids. The model subclasses installed here copy the state out of that
 * table when they load an item, then report the change. So a state must be stored before its item
 * is loaded, and under exactly the same id. The actions on these models do nothing, which keeps a
 * card in the state it is there to show.
 */
#include "PanelUI/Gallery/CalendarReminderScenes.h"

#include "DesignSystem/Gallery/GalleryScenes.h"
#include "NotificationActions/Testing/ScriptedNotificationActionService.h"
#include "PanelUI/Calendar/CalendarCardModel.h"
#include "PanelUI/Components/Card/CardDetailModels.h"
#include "PanelUI/Components/List/ItemValues.h"
#include "PanelUI/Gallery/PanelViewScenes.h"
#include "PanelUI/QmlSupport/PanelUIModule.h"
#include "PanelUI/Reminders/ReminderCardModel.h"

#include <QCoreApplication>
#include <QHash>
#include <QTimeZone>

namespace {

// The scenes' models take the state the scene gave each notification id.
struct SceneCalendarState {
    std::optional<EventDetails> details;
    CalendarCardModel::Phase phase;
    // One flag answers both usesSmartActions() and bannerOffersRSVP(), so a scene cannot set them
    // apart.
    bool smart = false;
};
struct SceneReminderState {
    std::optional<ReminderDetails> details;
    ReminderCardModel::Phase phase;
    // Starts as true, unlike the calendar's flag. It counts for a model that has not loaded yet or
    // whose id is not in the table, since the rows below all set it themselves.
    bool smart = true;
};

// Made on first use and kept until the program ends, because the models load after the builder has
// returned. Building a scene again replaces the entries of the same ids. There is no lock, so
// builders and models must run on one thread.
QHash<QString, SceneCalendarState>& calendarStates()
{
    static QHash<QString, SceneCalendarState> states;
    return states;
}

QHash<QString, SceneReminderState>& reminderStates()
{
    static QHash<QString, SceneReminderState> states;
    return states;
}

class SceneCalendarModel final : public CalendarCardModel {
public:
    using CalendarCardModel::CalendarCardModel;
    const std::optional<EventDetails>& details() const override { return m_state.details; }
    Phase phase() const override { return m_state.phase; }
    // Fixed, so that a model without details is not reported as unmatched either.
    bool isUnmatched() const override { return false; }
    bool usesSmartActions() const override { return m_state.smart; }
    bool bannerOffersRSVP() const override { return m_state.smart; }
    // An id that is not in the table gives a default state without details. The state is copied
    // before the signal goes out, so a slot that reads the getters sees the new values. The
    // returned future is already finished, so nobody has to wait for it.
    QFuture<void> load(const NotificationItem& item) override
    {
        m_state = calendarStates().value(item.id());
        emit changed();
        return QtFuture::makeReadyFuture();
    }
    // The callback is dropped without being called and the phase stays, so pressing an answer does
    // not turn the "idle" card into an answered one.
    void respond(CalendarRSVPStatus, const NotificationItem&, std::function<void()>) override {}

private:
    SceneCalendarState m_state;
};

class SceneReminderModel final : public ReminderCardModel {
public:
    using ReminderCardModel::ReminderCardModel;
    const std::optional<ReminderDetails>& details() const override { return m_state.details; }
    Phase phase() const override { return m_state.phase; }
    bool isUnmatched() const override { return false; }
    bool usesSmartActions() const override { return m_state.smart; }
    QFuture<void> load(const NotificationItem& item) override
    {
        m_state = reminderStates().value(item.id());
        emit changed();
        return QtFuture::makeReadyFuture();
    }
    // All three leave the state alone and call no callback, so a press cannot move a card to
    // another phase.
    void complete(const NotificationItem&, std::function<void()>) override {}
    void undoComplete(const NotificationItem&) override {}
    void snooze(const NotificationItem&, Date, std::function<void()>) override {}

private:
    SceneReminderState m_state;
};

// Both builders call this before they return their items, and both factories go in together, so
// the scenes can be opened in either order. The factories return base class pointers, so the cards
// reach the scene models through the virtual methods alone.
void installSceneModels()
{
    CardDetailModels::install([](QObject* parent) -> CalendarCardModel* { return new SceneCalendarModel(parent); },
                              [](QObject* parent) -> ReminderCardModel* { return new SceneReminderModel(parent); });
}

NotificationAction scenePress(const QString& id, const QString& title, const QString& identifier, bool destructive = false)
{
    return NotificationAction(id, title, identifier, destructive, NotificationAction::Route::pressBanner());
}

// The notification is dated two minutes before `at`: a scene set at 9:41 shows one from 9:39. Any
// bundle id other than the calendar's gets the name "Reminders".
NotificationItem sceneNotification(const QString& id, const QString& bundleID, const QString& title, const QString& subtitle,
                                   const QDateTime& at, QList<NotificationAction> actions = {})
{
    NotificationItemFields fields;
    fields.id = id;
    fields.appBundleID = bundleID;
    fields.appName = bundleID == u"com.apple.iCal" ? QStringLiteral("Calendar") : QStringLiteral("Reminders");
    fields.title = title;
    fields.subtitle = subtitle;
    fields.timestamp = Date::fromQDateTime(at.addSecs(-120));
    fields.actions = std::move(actions);
    return NotificationItem(std::move(fields));
}

// The scene's day at a local time.
QDateTime sceneTime(int hour, int minute, int dayOffset = 0)
{
    // The offset moves the date and not a count of hours, so 15:30 with an offset of 1 is 15:30
    // local time tomorrow, also when the clocks change overnight.
    return QDateTime(PanelViewScenes::sceneNow().date().addDays(dayOffset), QTime(hour, minute), QTimeZone::systemTimeZone());
}

QVariantMap calendarCardScene()
{
    PanelUIModule::registerTypes();
    installSceneModels();
    // Fixed at 9:41 so that the standup at 9:45 is four minutes ahead.
    const QDateTime now = sceneTime(9, 41);
    const QList<NotificationAction> rsvp { scenePress(QStringLiteral("a"), QStringLiteral("Accept"), QStringLiteral("ACCEPT")),
                                           scenePress(QStringLiteral("m"), QStringLiteral("Maybe"), QStringLiteral("TENTATIVE")),
                                           scenePress(QStringLiteral("d"), QStringLiteral("Decline"), QStringLiteral("DECLINE"), true) };
    EventDetails review;
    review.title = QStringLiteral("Design review");
    review.calendarName = QStringLiteral("Work");
    review.calendarColor = EventDetails::CalendarColor { 0.204, 0.471, 0.965 };
    review.startDate = Date::fromQDateTime(sceneTime(15, 30, 1));
    review.endDate = Date::fromQDateTime(sceneTime(16, 30, 1));
    review.location = QStringLiteral("Room 4");
    review.organizerName = QStringLiteral("Anna Berg");
    review.isInvitation = true;
    // Copied once the review is filled in, so the two differ in the response status alone.
    EventDetails accepted = review;
    accepted.responseStatus = CalendarRSVPStatus::accepted;
    EventDetails standup;
    standup.title = QStringLiteral("Team standup");
    standup.calendarName = QStringLiteral("Work");
    standup.calendarColor = review.calendarColor;
    standup.startDate = Date::fromQDateTime(sceneTime(9, 45));
    standup.endDate = Date::fromQDateTime(sceneTime(10, 0));
    standup.location = QStringLiteral("https://acme.zoom.us/j/42");
    standup.organizerName = QStringLiteral("Me");
    standup.meeting = MeetingLink { QUrl(QStringLiteral("https://acme.zoom.us/j/42")), QStringLiteral("Zoom") };
    EventDetails home;
    home.title = QStringLiteral("Dentist");
    home.calendarName = QStringLiteral("Home");
    home.startDate = Date::fromQDateTime(sceneTime(8, 0, 3));
    home.endDate = Date::fromQDateTime(sceneTime(8, 45, 3));

    using Kind = CalendarCardModel::PhaseKind;
    // One row for each card: the id's suffix, the title, the banner's actions, and the state its
    // model will load.
    struct Card {
        const char* id;
        const char* title;
        QList<NotificationAction> actions;
        SceneCalendarState state;
    };
    // Only the "responded" phase carries an answer; the others leave it empty. The last two rows
    // turn the smart flag off, one with a single Snooze action and one with a meeting link and no
    // actions.
    const Card cards[] = {
        { "idle", "Design review", rsvp, { review, { Kind::idle, std::nullopt }, true } },
        { "working", "Design review", rsvp, { review, { Kind::working, std::nullopt }, true } },
        { "failed", "Design review", rsvp, { review, { Kind::failed, std::nullopt }, true } },
        { "accepted", "Design review", rsvp, { accepted, { Kind::responded, CalendarRSVPStatus::accepted }, true } },
        { "declined", "Design review", rsvp, { review, { Kind::responded, CalendarRSVPStatus::declined }, true } },
        { "maybe", "Design review", rsvp, { review, { Kind::responded, CalendarRSVPStatus::tentative }, true } },
        { "fallback", "Dentist", { scenePress(QStringLiteral("s"), QStringLiteral("Snooze"), QStringLiteral("SNOOZE")) },
          { home, { Kind::idle, std::nullopt }, false } },
        { "join", "Team standup", {}, { standup, { Kind::idle, std::nullopt }, false } },
    };
    QVariantList items;
    for (const Card& card : cards) {
        const QString id = QStringLiteral("com.apple.iCal-scene-") + QLatin1String(card.id);
        // Stored under the id the notification gets below, for example
        // "com.apple.iCal-scene-idle". With a different id the model would find nothing and the
        // card would have no details.
        calendarStates().insert(id, card.state);
        // Compares the contents of the details, and an empty optional would simply not match.
        const QString subtitle = card.state.details == standup ? QStringLiteral("Today at 9:45 AM") : QStringLiteral("Tomorrow at 3:30 PM");
        items.append(ItemValues::item(sceneNotification(id, QStringLiteral("com.apple.iCal"), QLatin1String(card.title), subtitle, now, card.actions)));
    }
    // The view gets the same `now` that dated the notifications. The action service belongs to the
    // application object, so it outlives this call.
    return {
        { QStringLiteral("now"), now },
        { QStringLiteral("actionService"), QVariant::fromValue<QObject*>(new ScriptedNotificationActionService(QCoreApplication::instance())) },
        { QStringLiteral("items"), items },
    };
}

QVariantMap reminderCardScene()
{
    PanelUIModule::registerTypes();
    installSceneModels();
    // The list opens at 17:45, too late for "This evening".
    const QDateTime now = sceneTime(17, 45);
    ReminderDetails bill;
    bill.title = QStringLiteral("Pay the electricity bill");
    bill.listName = QStringLiteral("Reminders");
    bill.listColor = ReminderDetails::ListColor { 0.557, 0.557, 0.576 };
    // Due yesterday at 9:00, which is 32 hours and 45 minutes before the scene's 17:45, so it is
    // overdue.
    bill.dueDate = Date::fromQDateTime(sceneTime(9, 0, -1));
    bill.hasDueTime = true;
    bill.priority = ReminderDetails::Priority::high;
    bill.notes = QStringLiteral("Account 4471-22, pay online before the office closes.");
    bill.url = QUrl(QStringLiteral("https://power.example.com/pay?account=4471-22"));
    ReminderDetails plumber;
    plumber.title = QStringLiteral("Call the plumber");
    plumber.listName = QStringLiteral("Reminders");
    plumber.listColor = bill.listColor;
    // Half an hour after the scene's time, so this one is still to come.
    plumber.dueDate = Date::fromQDateTime(sceneTime(18, 15));
    plumber.hasDueTime = true;
    ReminderDetails completed = plumber;
    completed.isCompleted = true;

    using Kind = ReminderCardModel::PhaseKind;
    struct Card {
        const char* id;
        SceneReminderState state;
    };
    // The second value of a phase is filled for "snoozed" alone, with the time the reminder
    // returns: 9:00 tomorrow.
    const Card cards[] = {
        { "overdue", { bill, { Kind::idle, std::nullopt }, true } },
        { "working", { plumber, { Kind::working, std::nullopt }, true } },
        { "failed", { plumber, { Kind::failed, std::nullopt }, true } },
        { "completed", { completed, { Kind::completed, std::nullopt }, true } },
        { "snoozed", { plumber, { Kind::snoozed, Date::fromQDateTime(sceneTime(9, 0, 1)) }, true } },
    };
    QVariantList items;
    for (const Card& card : cards) {
        const QString id = QStringLiteral("com.apple.reminders-scene-") + QLatin1String(card.id);
        reminderStates().insert(id, card.state);
        // The title is read straight from the details, so each row above must have them.
        items.append(ItemValues::item(sceneNotification(id, QStringLiteral("com.apple.reminders"), card.state.details->title,
                                                        QString(), now)));
    }
    // The popover's reminder has an id of its own and stays out of `items`, so its state does not
    // depend on a card in the list.
    const QString popoverID = QStringLiteral("com.apple.reminders-scene-popover");
    reminderStates().insert(popoverID, { plumber, { Kind::idle, std::nullopt }, true });
    return {
        { QStringLiteral("now"), now },
        { QStringLiteral("actionService"), QVariant::fromValue<QObject*>(new ScriptedNotificationActionService(QCoreApplication::instance())) },
        { QStringLiteral("items"), items },
        { QStringLiteral("popoverItem"), ItemValues::item(sceneNotification(popoverID, QStringLiteral("com.apple.reminders"),
                                                                            plumber.title, QString(), now)) },
    };
}

}

namespace CalendarReminderScenes {

// Hands over the builders as functions without calling them, so no state is stored and no model
// installed until a scene is built.
void add()
{
    GalleryScenes::add({ QStringLiteral("calendar-card"),
                         QStringLiteral("calendar cards: the answer row idle, working, failed and answered, the fall-back row and Join"),
                         PanelViewScenes::sceneFile("CalendarCardScene.qml"), calendarCardScene });
    GalleryScenes::add({ QStringLiteral("reminder-card"),
                         QStringLiteral("reminder cards: overdue, working, failed, completed and snoozed; the snooze list at 17:45 and the custom picker"),
                         PanelViewScenes::sceneFile("ReminderCardScene.qml"), reminderCardScene });
}

}
