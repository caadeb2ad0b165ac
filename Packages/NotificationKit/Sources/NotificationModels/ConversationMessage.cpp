#include "NotificationModels/ConversationMessage.h"

#include "NotificationModels/TextRules.h"

#include <algorithm>

namespace {

qint64 processHash(const QString& text)
{
    return qint64(qHash(text, QHashSeed::globalSeed()));
}

qint64 pathHash(const std::optional<QUrl>& url)
{
    return url ? processHash(url->path()) : 0;
}

// "<seconds since 2001>-<1 if from me else 0>-<hash of text>-<xor of attachment path hashes>".
QString generatedID(const QString& text, bool isFromMe, Date date, const std::optional<QUrl>& image,
                    const std::optional<QUrl>& audio, const std::optional<QUrl>& video)
{
    const qint64 attachments = pathHash(image) ^ pathHash(audio) ^ pathHash(video);
    return date.shortestText() + u'-' + (isFromMe ? u'1' : u'0') + u'-' + QString::number(processHash(text)) + u'-'
        + QString::number(attachments);
}

}

ConversationMessage::ConversationMessage(const std::optional<QString>& id, QString text, bool isFromMe, Date date,
                                         bool isPending, std::optional<QString> senderName,
                                         std::optional<QUrl> imageAttachmentURL,
                                         std::optional<QUrl> audioAttachmentURL,
                                         std::optional<QUrl> videoAttachmentURL)
    : m_text(std::move(text))
    , m_isFromMe(isFromMe)
    , m_date(date)
    , m_isPending(isPending)
    , m_senderName(std::move(senderName))
    , m_imageAttachmentURL(std::move(imageAttachmentURL))
    , m_audioAttachmentURL(std::move(audioAttachmentURL))
    , m_videoAttachmentURL(std::move(videoAttachmentURL))
{
    m_id = id && !id->isEmpty()
        ? *id
        : generatedID(m_text, m_isFromMe, m_date, m_imageAttachmentURL, m_audioAttachmentURL, m_videoAttachmentURL);
}

bool ConversationMessage::showsMediaOnly() const
{
    if (!m_imageAttachmentURL && !m_audioAttachmentURL && !m_videoAttachmentURL)
        return false;
    return TextRules::isBlank(m_text);
}

OrderedJson ConversationMessage::toJson() const
{
    const auto url = [](const QUrl& url) { return OrderedJson(JsonDecoding::urlText(url)); };
    return OrderedJson::object()
        .insert(QStringLiteral("id"), m_id)
        .insert(QStringLiteral("text"), m_text)
        .insert(QStringLiteral("isFromMe"), m_isFromMe)
        .insert(QStringLiteral("date"), m_date.secondsSinceReferenceDate)
        .insert(QStringLiteral("isPending"), m_isPending)
        .insertIfPresent(QStringLiteral("senderName"), m_senderName)
        .insertIfPresent(QStringLiteral("imageAttachmentURL"), m_imageAttachmentURL, url)
        .insertIfPresent(QStringLiteral("audioAttachmentURL"), m_audioAttachmentURL, url)
        .insertIfPresent(QStringLiteral("videoAttachmentURL"), m_videoAttachmentURL, url);
}

Decoded<ConversationMessage> ConversationMessage::fromJson(const QJsonValue& value)
{
    JsonObjectReader reader(value, QStringLiteral("a conversation message"));
    ConversationMessage message;
    message.m_id = reader.string(QStringLiteral("id"));
    message.m_text = reader.string(QStringLiteral("text"));
    message.m_isFromMe = reader.boolean(QStringLiteral("isFromMe"));
    message.m_date = Date{reader.number(QStringLiteral("date"))};
    message.m_isPending = reader.boolean(QStringLiteral("isPending"));
    message.m_senderName = reader.optionalString(QStringLiteral("senderName"));
    message.m_imageAttachmentURL = reader.optionalUrl(QStringLiteral("imageAttachmentURL"));
    message.m_audioAttachmentURL = reader.optionalUrl(QStringLiteral("audioAttachmentURL"));
    message.m_videoAttachmentURL = reader.optionalUrl(QStringLiteral("videoAttachmentURL"));
    if (reader.failed())
        return reader.error();
    return message;
}

size_t qHash(const ConversationMessage& message, size_t seed)
{
    const auto url = [](const std::optional<QUrl>& url) { return url ? qHash(*url) : size_t(0); };
    return qHashMulti(seed, message.id(), message.text(), message.isFromMe(), message.date().secondsSinceReferenceDate,
                      message.isPending(), message.senderName().value_or(QString()), message.senderName().has_value(),
                      url(message.imageAttachmentURL()), url(message.audioAttachmentURL()),
                      url(message.videoAttachmentURL()));
}
