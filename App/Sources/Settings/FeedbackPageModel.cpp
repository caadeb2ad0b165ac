#include "Settings/FeedbackPageModel.h"

#include "Services/FeedbackService.h"
#include "Services/LinkOpening.h"

#include <QCoreApplication>

namespace {

FeedbackPageModel::Opener& feedbackDraftOpener()
{
    static FeedbackPageModel::Opener opener;
    return opener;
}

FeedbackService::Kind feedbackKind(const QString& raw)
{
    for (FeedbackService::Kind kind : { FeedbackService::Kind::feature, FeedbackService::Kind::bug }) {
        if (FeedbackService::rawValue(kind) == raw)
            return kind;
    }
    return FeedbackService::Kind::feedback;
}

QString feedbackText(const char* text)
{
    return QCoreApplication::translate("Settings", text);
}

}

FeedbackPageModel::FeedbackPageModel(QObject* parent) : QObject(parent) {}

void FeedbackPageModel::setOpener(Opener opener)
{
    feedbackDraftOpener() = std::move(opener);
}

void FeedbackPageModel::setKind(const QString& kind)
{
    const QString raw = FeedbackService::rawValue(feedbackKind(kind));
    if (raw == m_kind)
        return;
    m_kind = raw;
    emit kindChanged();
    setResultText({});
}

void FeedbackPageModel::setMessage(const QString& message)
{
    if (message == m_message)
        return;
    const bool couldSend = canSend();
    m_message = message;
    emit messageChanged();
    if (!m_message.isEmpty())
        setResultText({});
    if (canSend() != couldSend)
        emit canSendChanged();
}

void FeedbackPageModel::setReplyEmail(const QString& email)
{
    if (email == m_replyEmail)
        return;
    m_replyEmail = email;
    emit replyEmailChanged();
}

void FeedbackPageModel::setIncludeDetails(bool include)
{
    if (include == m_includeDetails)
        return;
    m_includeDetails = include;
    emit includeDetailsChanged();
}

bool FeedbackPageModel::canSend() const
{
    return !m_isSending && !m_message.trimmed().isEmpty();
}

QString FeedbackPageModel::placeholder() const
{
    switch (feedbackKind(m_kind)) {
    case FeedbackService::Kind::feature:
        return QCoreApplication::translate("Settings", "What should Kestovan do next, and how would you use it?");
    case FeedbackService::Kind::bug:
        return QCoreApplication::translate("Settings", "What did you do, what did you expect, and what happened instead?");
    case FeedbackService::Kind::feedback:
        break;
    }
    return QCoreApplication::translate("Settings", "What do you like? What could be better?");
}

QString FeedbackPageModel::detailsCaption() const
{
    QStringList pairs;
    for (const FeedbackService::SystemDetail& detail : FeedbackService::systemDetails())
        pairs.append(detail.text);
    return QCoreApplication::translate("Settings", "Helps us reproduce bugs: %1. Nothing else about you or your notifications is sent.")
        .arg(pairs.join(QStringLiteral(" · ")));
}

QStringList FeedbackPageModel::kinds() const
{
    return { QStringLiteral("feedback"), QStringLiteral("feature"), QStringLiteral("bug") };
}

QString FeedbackPageModel::kindTitle(const QString& kind) const
{
    return feedbackText(FeedbackService::title(feedbackKind(kind)).toUtf8().constData());
}

void FeedbackPageModel::setResultText(const QString& text)
{
    if (text == m_resultText)
        return;
    m_resultText = text;
    emit resultTextChanged();
}

void FeedbackPageModel::send()
{
    if (!canSend())
        return;
    m_isSending = true;
    emit isSendingChanged();
    emit canSendChanged();
    setResultText({});
    const std::optional<FeedbackService::SendError> error =
        FeedbackService::send(feedbackKind(m_kind), m_message, m_replyEmail, m_includeDetails, feedbackDraftOpener());
    if (error)
        setResultText(error->description());
    m_isSending = false;
    emit isSendingChanged();
    emit canSendChanged();
}

bool FeedbackPageModel::hasCommunity() const
{
    return FeedbackService::communityLink().has_value();
}

void FeedbackPageModel::openCommunity()
{
    const std::optional<QUrl> link = FeedbackService::communityLink();
    if (!link)
        return;
    const QString problem = LinkOpening::open(*link).value_or(QString());
    if (problem == m_communityProblem)
        return;
    m_communityProblem = problem;
    emit communityProblemChanged();
}
