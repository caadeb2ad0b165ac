#include "PanelUI/Calendar/CalendarCardState.h"

#include "CalendarKit/CalendarRSVPStatus.h"
#include "Clock/CalendarMath.h"
#include "PanelUI/Calendar/CalendarCardModel.h"
#include "PanelUI/Calendar/CalendarFailureText.h"
#include "PanelUI/Calendar/EventDetailsText.h"
#include "PanelUI/Components/Card/CardDetailModels.h"
#include "PanelUI/QmlSupport/ItemMetaType.h"
#include "NotificationModels/ViewText.h"

#include "Workspace/Workspace.h"

#include <QPointer>
#include <QColor>
#include <QCoreApplication>

namespace {

QString rowText(const char* text)
{
    return QCoreApplication::translate("CalendarActionsRow", text);
}

}

CalendarCardState::CalendarCardState(QObject* parent)
    : CardDetailState(parent)
{
}

QMetaObject::Connection CalendarCardState::watch(QObject* model)
{
    auto* typed = qobject_cast<CalendarCardModel*>(model);
    return typed ? connect(typed, &CalendarCardModel::changed, this, &CalendarCardState::changed) : QMetaObject::Connection();
}

bool CalendarCardState::showsKindOf(const NotificationItem& item) const
{
    return item.isCalendar();
}

QObject* CalendarCardState::makeModel()
{
    return CardDetailModels::makeCalendar(this);
}

void CalendarCardState::loadModel(const NotificationItem& item)
{
    model()->load(item);
}

bool CalendarCardState::hasDetails() const
{
    return model() && model()->details().has_value();
}

QVariantMap CalendarCardState::details() const
{
    if (!hasDetails())
        return {};
    const EventDetails& details = *model()->details();
    const QTimeZone zone = CalendarMath::userZone();
    const QLocale locale;
    const auto response = EventDetailsText::responseLabel(details);
    QColor color;
    if (details.calendarColor)
        color = QColor::fromRgbF(float(details.calendarColor->red), float(details.calendarColor->green), float(details.calendarColor->blue));
    return {
        { QStringLiteral("calendarName"), ViewText::line(details.calendarName) },
        { QStringLiteral("calendarColor"), color },
        { QStringLiteral("hasCalendarColor"), color.isValid() },
        { QStringLiteral("timeSpan"), EventDetailsText::timeSpan(details, Date::fromQDateTime(now()), zone, locale).value_or(QString()) },
        { QStringLiteral("organizer"), ViewText::line(EventDetailsText::organizer(details).value_or(QString())) },
        { QStringLiteral("responseTitle"), response ? response->title : QString() },
        { QStringLiteral("responseSymbol"), response ? response->symbol : QString() },
        { QStringLiteral("responseTone"), response ? response->tone : QString() },
        { QStringLiteral("location"), ViewText::line(EventDetailsText::distinctLocation(details, { item().title(), item().subtitle(), item().body() }).value_or(QString())) },
        { QStringLiteral("notes"), ViewText::block(details.distinctNotes(item().body()).value_or(QString())) },
    };
}

bool CalendarCardState::usesSmartActions() const
{
    return model() && model()->usesSmartActions();
}

QString CalendarCardState::phase() const
{
    if (!model())
        return QStringLiteral("idle");
    switch (model()->phase().kind) {
    case CalendarCardModel::PhaseKind::idle:
        return QStringLiteral("idle");
    case CalendarCardModel::PhaseKind::working:
        return QStringLiteral("working");
    case CalendarCardModel::PhaseKind::failed:
        return QStringLiteral("failed");
    case CalendarCardModel::PhaseKind::responded:
        return QStringLiteral("responded");
    }
    return QStringLiteral("idle");
}

QString CalendarCardState::failureText() const
{
    return CalendarFailureText::notice(model() ? model()->phase().failureReason : QString());
}

QVariantMap CalendarCardState::confirmation() const
{
    if (!model() || model()->phase().kind != CalendarCardModel::PhaseKind::responded || !model()->phase().status)
        return {};
    const EventDetailsText::ResponseLabel label = EventDetailsText::answerLabel(*model()->phase().status);
    return { { QStringLiteral("title"), label.title }, { QStringLiteral("symbol"), label.symbol }, { QStringLiteral("tone"), label.tone } };
}

QVariantList CalendarCardState::answers() const
{
    // Accept and Decline always; Maybe only when the notification itself offers it.
    QList<CalendarRSVPStatus> statuses { CalendarRSVPStatus::accepted, CalendarRSVPStatus::declined };
    for (const NotificationAction& action : item().actions()) {
        if (CalendarRSVP::fromAction(action.title(), action.identifier()) == CalendarRSVPStatus::tentative) {
            statuses.insert(1, CalendarRSVPStatus::tentative);
            break;
        }
    }
    QVariantList answers;
    for (CalendarRSVPStatus status : statuses) {
        const char* title = status == CalendarRSVPStatus::accepted ? QT_TRANSLATE_NOOP("CalendarActionsRow", "Accept")
            : status == CalendarRSVPStatus::declined              ? QT_TRANSLATE_NOOP("CalendarActionsRow", "Decline")
                                                                  : QT_TRANSLATE_NOOP("CalendarActionsRow", "Maybe");
        const char* symbol = status == CalendarRSVPStatus::accepted ? "checkmark" : status == CalendarRSVPStatus::declined ? "xmark" : "questionmark";
        answers.append(QVariantMap { { QStringLiteral("status"), CalendarRSVP::rawValue(status) },
                                     { QStringLiteral("title"), rowText(title) },
                                     { QStringLiteral("symbol"), QLatin1String(symbol) },
                                     { QStringLiteral("destructive"), status == CalendarRSVPStatus::declined } });
    }
    return answers;
}

bool CalendarCardState::showsJoin() const
{
    return model() && CalendarJoinButton::isVisible(*model(), item());
}

QString CalendarCardState::joinServiceName() const
{
    return showsJoin() ? model()->details()->meeting->serviceName : QString();
}

QString CalendarCardState::joinTitle() const
{
    return showsJoin() ? QCoreApplication::translate("CalendarJoinButton", "Join %1").arg(joinServiceName()) : QString();
}

QUrl CalendarCardState::joinURL() const
{
    return showsJoin() ? model()->details()->meeting->url : QUrl();
}

void CalendarCardState::join()
{
    const QUrl url = joinURL();
    if (!url.isValid())
        return;
    setJoinProblem(Workspace::shared().openURL(url)
                       ? QString()
                       : QCoreApplication::translate("CalendarJoinButton",
                                                     "No app could open the meeting link. Set up a web browser and try again."));
}

QString CalendarCardState::joinProblem() const
{
    // A problem told of one notification's link says nothing of another's.
    return item().id() == m_joinProblemItemID ? m_joinProblem : QString();
}

void CalendarCardState::setJoinProblem(const QString& problem)
{
    if (problem == joinProblem())
        return;
    m_joinProblem = problem;
    m_joinProblemItemID = item().id();
    emit changed();
}

void CalendarCardState::respond(const QString& status)
{
    const auto answer = CalendarRSVP::fromRawValue(status);
    if (!model() || !answer)
        return;
    QPointer<CalendarCardState> self(this);
    model()->respond(*answer, item(), [self] {
        if (self)
            emit self->finished();
    });
}
