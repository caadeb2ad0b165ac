/*
 * Presents a reminder model to the card's view as names, texts and maps, and sends the view's
 * actions back to the model. The model's changed signal is passed on as this object's own, after
 * which the view reads the values afresh. Complete and snooze hand the model a callback that emits
 * finished() when the model runs it. Without a model, the values read from it are empty, false or
 * "idle", and the actions do nothing.
 */
#include "PanelUI/Reminders/ReminderCardState.h"

#include "Clock/CalendarMath.h"
#include "PanelUI/Components/Card/CardDetailModels.h"
#include "PanelUI/QmlSupport/ItemMetaType.h"
#include "NotificationModels/ViewText.h"
#include "PanelUI/Reminders/ReminderCardModel.h"
#include "PanelUI/Reminders/ReminderDateText.h"
#include "RemindersKit/SnoozeOption.h"

#include <QPointer>
#include <QColor>
#include <QCoreApplication>

namespace {

QString snoozeTitle(SnoozeOption option)
{
    switch (option) {
    case SnoozeOption::in15Minutes: return QCoreApplication::translate("ReminderActionsRow", "In 15 minutes");
    case SnoozeOption::in1Hour: return QCoreApplication::translate("ReminderActionsRow", "In 1 hour");
    case SnoozeOption::thisEvening: return QCoreApplication::translate("ReminderActionsRow", "This evening");
    case SnoozeOption::tomorrowMorning: return QCoreApplication::translate("ReminderActionsRow", "Tomorrow morning");
    case SnoozeOption::nextWeek: return QCoreApplication::translate("ReminderActionsRow", "Next week");
    }
    return {};
}

QString priorityLabel(ReminderDetails::Priority priority)
{
    switch (priority) {
    case ReminderDetails::Priority::none: return {};
    case ReminderDetails::Priority::low: return QCoreApplication::translate("ReminderDetailsView", "Low priority");
    case ReminderDetails::Priority::medium: return QCoreApplication::translate("ReminderDetailsView", "Medium priority");
    case ReminderDetails::Priority::high: return QCoreApplication::translate("ReminderDetailsView", "High priority");
    }
    return {};
}

}

ReminderCardState::ReminderCardState(QObject* parent)
    : CardDetailState(parent)
{
}

QMetaObject::Connection ReminderCardState::watch(QObject* model)
{
    auto* typed = qobject_cast<ReminderCardModel*>(model);
    // A model of another type fails the cast and gives a default connection, which tests as false.
    return typed ? connect(typed, &ReminderCardModel::changed, this, &ReminderCardState::changed) : QMetaObject::Connection();
}

bool ReminderCardState::showsKindOf(const NotificationItem& item) const
{
    return item.isReminder();
}

QObject* ReminderCardState::makeModel()
{
    return CardDetailModels::makeReminder(this);
}

void ReminderCardState::loadModel(const NotificationItem& item)
{
    // The returned future is dropped, since the card hears of the loaded details through the
    // model's changed signal. A model must exist by now, as the pointer is used untested.
    model()->load(item);
}

bool ReminderCardState::hasDetails() const
{
    return model() && model()->details().has_value();
}

bool ReminderCardState::opensLink(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    // Other schemes, such as file or tel, are refused: details() still gives their title and URL,
    // but with linkOpens false.
    return url.isValid() && (scheme == u"https" || scheme == u"http" || scheme == u"mailto");
}

QVariantMap ReminderCardState::details() const
{
    if (!hasDetails())
        return {};
    const ReminderDetails& details = *model()->details();
    const QTimeZone zone = CalendarMath::userZone();
    const Date reference = Date::fromQDateTime(now());
    // A default QColor is invalid, and hasListColor reports just that, so a list without a colour
    // can be told from a black one.
    QColor color;
    if (details.listColor)
        color = QColor::fromRgbF(float(details.listColor->red), float(details.listColor->green), float(details.listColor->blue));
    const bool overdue = details.isOverdue(reference, zone);
    QString notes;
    // Notes that merely repeat the notification's body are left out: a body of "Buy milk" with a
    // line break after it matches notes of "Buy milk". Only the body is trimmed, and notes are
    // kept whenever there is no body.
    if (details.notes && (!item().body() || *details.notes != item().body()->trimmed()))
        notes = *details.notes;
    QString linkTitle;
    // A web link is titled by its host alone, while a mailto link has no host and shows its whole
    // text. FullyEncoded keeps an international host in its ASCII "xn--" form, so lookalike
    // letters can't pass for another site's name.
    if (details.url)
        linkTitle = details.url->host(QUrl::FullyEncoded).isEmpty() ? details.url->toString() : details.url->host(QUrl::FullyEncoded);
    return {
        { QStringLiteral("listName"), ViewText::line(details.listName) },
        { QStringLiteral("listColor"), color },
        { QStringLiteral("hasListColor"), color.isValid() },
        { QStringLiteral("dueTitle"), details.dueDate ? ReminderDateText::shortText(*details.dueDate, reference, details.hasDueTime, zone, QLocale()) : QString() },
        { QStringLiteral("isOverdue"), overdue },
        { QStringLiteral("marks"), ReminderDetails::marks(details.priority) },
        { QStringLiteral("priorityLabel"), priorityLabel(details.priority) },
        { QStringLiteral("notes"), ViewText::block(notes) },
        { QStringLiteral("linkTitle"), linkTitle },
        { QStringLiteral("linkURL"), details.url ? details.url->toString() : QString() },
        { QStringLiteral("linkOpens"), details.url && opensLink(*details.url) },
    };
}

bool ReminderCardState::usesSmartActions() const
{
    return model() && model()->usesSmartActions();
}

QString ReminderCardState::phase() const
{
    if (!model())
        return QStringLiteral("idle");
    // The returned names are what the view compares with, so they must stay as they are even if
    // the enum is renamed. The switch has no default, which lets the compiler warn about an
    // unhandled kind; the return after it covers values outside the enum.
    switch (model()->phase().kind) {
    case ReminderCardModel::PhaseKind::idle: return QStringLiteral("idle");
    case ReminderCardModel::PhaseKind::working: return QStringLiteral("working");
    case ReminderCardModel::PhaseKind::completed: return QStringLiteral("completed");
    case ReminderCardModel::PhaseKind::snoozed: return QStringLiteral("snoozed");
    case ReminderCardModel::PhaseKind::failed: return QStringLiteral("failed");
    }
    return QStringLiteral("idle");
}

QString ReminderCardState::snoozedTitle() const
{
    // The phase's date is optional even when snoozed, so both are tested before it is
    // dereferenced; otherwise the title is empty.
    if (!model() || model()->phase().kind != ReminderCardModel::PhaseKind::snoozed || !model()->phase().snoozedUntil)
        return {};
    const QString until = ReminderDateText::shortText(*model()->phase().snoozedUntil, Date::fromQDateTime(now()), true,
                                                      CalendarMath::userZone(), QLocale());
    return QCoreApplication::translate("ReminderActionsRow", "Snoozed until %1").arg(until);
}

QDateTime ReminderCardState::moment() const
{
    // A valid m_fixedMoment stands in for the clock, making the snooze options and the custom
    // start repeatable. The texts of details() and snoozedTitle() go by now() instead.
    return m_fixedMoment.isValid() ? m_fixedMoment : QDateTime::currentDateTime();
}

QVariantList ReminderCardState::snoozeOptions() const
{
    // Read once, so that the targets and their texts all count from the same instant, even if the
    // clock moves on during the loop.
    const Date from = Date::fromQDateTime(moment());
    const QTimeZone zone = CalendarMath::userZone();
    const QLocale locale;
    QVariantList options;
    for (SnoozeOption option : Snooze::allOptions()) {
        const std::optional<Date> target = Snooze::date(option, from, zone, locale);
        // An option without a target at this moment is left out, so the list can be shorter than
        // allOptions() and a position in it doesn't identify an option; the "option" value does.
        if (!target)
            continue;
        options.append(QVariantMap { { QStringLiteral("option"), Snooze::rawValue(option) },
                                     { QStringLiteral("title"), snoozeTitle(option) },
                                     { QStringLiteral("detail"), ReminderDateText::shortText(*target, from, true, zone, locale) },
                                     { QStringLiteral("target"), target->toQDateTime() } });
    }
    return options;
}

QDateTime ReminderCardState::customStart() const
{
    // Proposes one hour ahead, so at 14:20 the custom choice starts at 15:20.
    return moment().addSecs(3600);
}

std::function<void()> ReminderCardState::onFinished()
{
    // The model may run the callback well after the action, when this card state may be gone. The
    // QPointer is null by then and the call does nothing, where a captured `this` would dangle.
    QPointer<ReminderCardState> self(this);
    return [self] {
        if (self)
            emit self->finished();
    };
}

void ReminderCardState::complete()
{
    if (model())
        model()->complete(item(), onFinished());
}

void ReminderCardState::undoComplete()
{
    if (model())
        model()->undoComplete(item());
}

void ReminderCardState::snooze(const QDateTime& until)
{
    // An invalid date from the view is ignored without a signal, so the model's phase stays as it
    // was.
    if (model() && until.isValid())
        model()->snooze(item(), Date::fromQDateTime(until), onFinished());
}
