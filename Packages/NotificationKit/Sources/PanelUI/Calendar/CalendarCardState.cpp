#include "PanelUI/Calendar/CalendarCardState.h"

#include "CalendarKit/CalendarRSVPStatus.h"
#include "Clock/CalendarMath.h"
#include "PanelUI/Calendar/CalendarCardModel.h"
#include "PanelUI/Calendar/EventDetailsText.h"
#include "PanelUI/Components/Card/CardDetailModels.h"
#include "PanelUI/QmlSupport/ItemMetaType.h"

#include <QColor>
#include <QCoreApplication>

namespace {

QString rowText(const char* text)
{
    return QCoreApplication::translate("CalendarActionsRow", text);
}

}

CalendarCardState::CalendarCardState(QObject* parent)
    : QObject(parent)
    , m_now(QDateTime::currentDateTime())
{
}

void CalendarCardState::setModel(CalendarCardModel* model)
{
    if (m_model == model)
        return;
    disconnect(m_modelConnection);
    m_model = model;
    if (model)
        m_modelConnection = connect(model, &CalendarCardModel::changed, this, &CalendarCardState::changed);
    emit changed();
}

QObject* CalendarCardState::modelObject() const
{
    return m_model;
}

void CalendarCardState::setModelObject(QObject* model)
{
    setModel(qobject_cast<CalendarCardModel*>(model));
}

void CalendarCardState::setItem(const NotificationItem& item)
{
    const bool newIdentity = item.id() != m_item.id();
    m_item = item;
    if (newIdentity && m_isComplete)
        loadOwnModel();
    emit changed();
}

QVariant CalendarCardState::itemValue() const
{
    return QVariant::fromValue(m_item);
}

void CalendarCardState::setItemValue(const QVariant& item)
{
    setItem(item.value<NotificationItem>());
}

void CalendarCardState::setNow(const QDateTime& now)
{
    if (m_now == now)
        return;
    m_now = now;
    emit changed();
}

void CalendarCardState::componentComplete()
{
    m_isComplete = true;
    loadOwnModel();
}

void CalendarCardState::loadOwnModel()
{
    if (!m_loadsOwnModel || !m_item.isCalendar())
        return;
    // A new notification gets a new model: an answer given to the last one stays with it.
    if (m_model && m_model->parent() == this)
        m_model->deleteLater();
    setModel(CardDetailModels::makeCalendar(this));
    if (m_model)
        m_model->load(m_item);
}

bool CalendarCardState::hasDetails() const
{
    return m_model && m_model->details().has_value();
}

QVariantMap CalendarCardState::details() const
{
    if (!hasDetails())
        return {};
    const EventDetails& details = *m_model->details();
    const QTimeZone zone = CalendarMath::userZone();
    const QLocale locale;
    const auto response = EventDetailsText::responseLabel(details);
    QColor color;
    if (details.calendarColor)
        color = QColor::fromRgbF(float(details.calendarColor->red), float(details.calendarColor->green), float(details.calendarColor->blue));
    return {
        { QStringLiteral("calendarName"), details.calendarName },
        { QStringLiteral("calendarColor"), color },
        { QStringLiteral("hasCalendarColor"), color.isValid() },
        { QStringLiteral("timeSpan"), EventDetailsText::timeSpan(details, Date::fromQDateTime(m_now), zone, locale).value_or(QString()) },
        { QStringLiteral("organizer"), EventDetailsText::organizer(details).value_or(QString()) },
        { QStringLiteral("responseTitle"), response ? response->title : QString() },
        { QStringLiteral("responseSymbol"), response ? response->symbol : QString() },
        { QStringLiteral("responseTone"), response ? response->tone : QString() },
        { QStringLiteral("location"), EventDetailsText::distinctLocation(details, { m_item.subtitle(), m_item.body() }).value_or(QString()) },
        { QStringLiteral("notes"), details.distinctNotes(m_item.body()).value_or(QString()) },
    };
}

bool CalendarCardState::usesSmartActions() const
{
    return m_model && m_model->usesSmartActions();
}

QString CalendarCardState::phase() const
{
    if (!m_model)
        return QStringLiteral("idle");
    switch (m_model->phase().kind) {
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

QVariantMap CalendarCardState::confirmation() const
{
    if (!m_model || m_model->phase().kind != CalendarCardModel::PhaseKind::responded || !m_model->phase().status)
        return {};
    const EventDetailsText::ResponseLabel label = EventDetailsText::answerLabel(*m_model->phase().status);
    return { { QStringLiteral("title"), label.title }, { QStringLiteral("symbol"), label.symbol }, { QStringLiteral("tone"), label.tone } };
}

QVariantList CalendarCardState::answers() const
{
    // Accept and Decline always; Maybe only when the notification itself offers it.
    QList<CalendarRSVPStatus> statuses { CalendarRSVPStatus::accepted, CalendarRSVPStatus::declined };
    for (const NotificationAction& action : m_item.actions()) {
        if (CalendarRSVP::fromAction(action.title(), action.identifier()) == CalendarRSVPStatus::tentative) {
            statuses.insert(1, CalendarRSVPStatus::tentative);
            break;
        }
    }
    QVariantList answers;
    for (CalendarRSVPStatus status : statuses) {
        const char* title = status == CalendarRSVPStatus::accepted ? "Accept" : status == CalendarRSVPStatus::declined ? "Decline" : "Maybe";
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
    return m_model && CalendarJoinButton::isVisible(*m_model, m_item);
}

QString CalendarCardState::joinServiceName() const
{
    return showsJoin() ? m_model->details()->meeting->serviceName : QString();
}

QString CalendarCardState::joinTitle() const
{
    return showsJoin() ? QCoreApplication::translate("CalendarJoinButton", "Join %1").arg(joinServiceName()) : QString();
}

QUrl CalendarCardState::joinURL() const
{
    return showsJoin() ? m_model->details()->meeting->url : QUrl();
}

void CalendarCardState::respond(const QString& status)
{
    const auto answer = CalendarRSVP::fromRawValue(status);
    if (!m_model || !answer)
        return;
    QPointer<CalendarCardState> self(this);
    m_model->respond(*answer, m_item, [self] {
        if (self)
            emit self->finished();
    });
}
