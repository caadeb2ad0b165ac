#include "PanelUI/Conversation/ConversationViewModel.h"

#include "NotificationFeed/ConversationThreadService.h"
#include "NotificationModels/ConversationThread.h"
#include "NotificationModels/ViewText.h"
#include "PanelUI/Conversation/ThreadLayout.h"
#include "PanelUI/Preferences/PanelPreferences.h"
#include "Concurrency/HandOff.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

QVariant urlOrNull(const std::optional<QUrl>& url)
{
    return url ? QVariant(*url) : QVariant();
}

}

ConversationViewModel::ConversationViewModel(QObject* parent)
    : ConversationViewModel(
          [](const NotificationItem& item, int limit) { return ConversationThreadService::shared().readDatabase(item, limit); },
          [](const NotificationItem& item, const QList<ConversationMessage>& read, int limit) {
              return ConversationThreadService::shared().assemble(item, read, limit);
          },
          [](const NotificationItem& item, const QString& text) {
              ConversationThreadService::shared().appendPendingSent(ConversationThread::threadKey(item), text);
          },
          parent)
{
}

ConversationViewModel::ConversationViewModel(Read read, Assemble assemble, AppendPending appendPending, QObject* parent)
    : QObject(parent), m_read(std::move(read)), m_assemble(std::move(assemble)), m_appendPending(std::move(appendPending))
{
}

ConversationViewModel::ConversationViewModel(Fetch fetch, AppendPending appendPending, QObject* parent)
    : ConversationViewModel(
          [fetch = std::move(fetch)](const NotificationItem& item, int limit) { return QtFuture::makeReadyFuture(fetch(item, limit)); },
          [](const NotificationItem&, const QList<ConversationMessage>& read, int) { return read; }, std::move(appendPending),
          parent)
{
}

QVariant ConversationViewModel::itemValue() const
{
    return m_item ? QVariant::fromValue(*m_item) : QVariant();
}

void ConversationViewModel::setItemValue(const QVariant& value)
{
    if (value.canConvert<NotificationItem>() && !value.value<NotificationItem>().id().isEmpty())
        setItem(value.value<NotificationItem>());
    else
        setItem(std::nullopt);
}

namespace {

// Whether two copies of a notification hold the same fields. The texts are compared as they
// are (their copies share one buffer); the rest by its JSON form, which would write out a
// body of megabytes twice at every refresh of the feed.
bool hasSameFields(const NotificationItem& a, const NotificationItem& b)
{
    if (a.title() != b.title() || a.subtitle() != b.subtitle() || a.body() != b.body())
        return false;
    const auto rest = [](const NotificationItem& item) {
        NotificationItemFields fields = item.fields();
        fields.title.clear();
        fields.subtitle.reset();
        fields.body.reset();
        return NotificationItem(std::move(fields)).toJson().toJson();
    };
    return rest(a) == rest(b);
}

}

void ConversationViewModel::setItem(const std::optional<NotificationItem>& item)
{
    const bool sameID = item.has_value() == m_item.has_value() && (!item || item->id() == m_item->id());
    // A newer copy of the same notification updates the texts but keeps the panel's state.
    const bool sameFields = sameID && (!item || hasSameFields(*item, *m_item));
    m_item = item;
    if (sameFields)
        return;
    // Once per new text, and only as much as the header shows: the views read the title at
    // every binding, and a title can be megabytes long.
    const QStringView title = m_item ? QStringView(m_item->title()).trimmed() : QStringView();
    m_titleIsBlank = title.isEmpty();
    m_shownTitle = ViewText::line(m_titleIsBlank && m_item ? QStringView(m_item->appName()) : title);
    if (!sameID) {
        // Another conversation: nothing of the last one shows while its thread is read.
        m_threadMessages.clear();
        m_lastRead.clear();
        m_didPerformInitialThreadScroll = false;
        m_playingVideo.clear();
        m_viewingImage.clear();
        m_bubbleReactions.clear();
        emit mediaChanged();
    }
    emit itemChanged();
    reloadThreadMessages();
}

QObject* ConversationViewModel::preferencesObject() const
{
    return m_preferences;
}

void ConversationViewModel::setPreferencesObject(QObject* object)
{
    setPreferences(qobject_cast<PanelPreferences*>(object));
}

void ConversationViewModel::setPreferences(PanelPreferences* preferences)
{
    if (preferences == m_preferences)
        return;
    if (m_preferences)
        m_preferences->disconnect(this);
    m_preferences = preferences;
    if (m_preferences)
        connect(m_preferences, &PanelPreferences::iMessageThreadBubblesChanged, this, &ConversationViewModel::reloadThreadMessages);
    emit preferencesChanged();
    reloadThreadMessages();
}

void ConversationViewModel::setLoading(bool loading)
{
    if (loading == m_isLoading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged();
    emit threadChanged();
}

bool ConversationViewModel::showsThread() const
{
    return m_item && m_preferences && m_preferences->iMessageThreadBubbles() && ConversationThread::canShowThread(*m_item);
}

void ConversationViewModel::reloadThreadMessages()
{
    const quint64 generation = ++m_readGeneration;
    if (!showsThread()) {
        m_isReadingThread = false;
        m_lastRead.clear();
        setThreadMessages({});
        return;
    }
    const NotificationItem item = *m_item;
    m_isReadingThread = true;
    const auto current = [this, generation] { return generation == m_readGeneration; };
    handOff(
        m_read(item, messageLimit), this,
        [this, current, item](const QList<ConversationMessage>& read) {
            if (!current())
                return; // another item or preference asked since: its own read follows
            m_isReadingThread = false;
            m_lastRead = read;
            setThreadMessages(m_assemble(item, read, messageLimit));
        },
        [this, current] {
            if (!current())
                return;
            m_isReadingThread = false;
            emit threadChanged();
        });
}

void ConversationViewModel::setThreadMessages(const QList<ConversationMessage>& messages)
{
    const bool changed = messages != m_threadMessages;
    m_threadMessages = messages;
    // An emptied thread (no thread shown) leaves the token alone: nothing to scroll to.
    const bool scrolls = changed && showsThread();
    emit threadChanged();
    if (scrolls) {
        ++m_threadScrollToken;
        emit threadScrollTokenChanged();
    }
}

bool ConversationViewModel::takeScrollAnimated()
{
    const bool animated = m_didPerformInitialThreadScroll;
    m_didPerformInitialThreadScroll = true;
    return animated;
}

QVariantMap ConversationViewModel::bubble(const ConversationMessage& message, int index, const QList<ConversationMessage>& list) const
{
    const QList<SlackReaction> reactions = ThreadLayout::reactions(message, itemID(), m_threadMessages, m_bubbleReactions);
    QStringList emojis;
    for (const SlackReaction& reaction : reactions)
        emojis.append(reaction.emoji);
    const auto name = ThreadLayout::senderNameToShow(index, list);
    return {
        { QStringLiteral("id"), message.id() },
        // What the bubble shows; its Copy takes the message whole.
        { QStringLiteral("text"), ViewText::block(message.text()) },
        { QStringLiteral("fullText"), message.text() },
        { QStringLiteral("isCut"), !ViewText::fitsBlock(message.text()) },
        { QStringLiteral("isFromMe"), message.isFromMe() },
        { QStringLiteral("isPending"), message.isPending() },
        { QStringLiteral("senderName"), ViewText::line(name.value_or(QString())) },
        { QStringLiteral("topSpacing"), ThreadLayout::topSpacing(index, list) },
        { QStringLiteral("showsAvatar"), ThreadLayout::isLastInSenderRun(index, list) },
        { QStringLiteral("imageURL"), urlOrNull(message.imageAttachmentURL()) },
        { QStringLiteral("audioURL"), urlOrNull(message.audioAttachmentURL()) },
        { QStringLiteral("videoURL"), urlOrNull(message.videoAttachmentURL()) },
        { QStringLiteral("showsText"), !message.showsMediaOnly() },
        { QStringLiteral("canCopy"), ThreadLayout::canCopy(message) },
        { QStringLiteral("reactions"), emojis },
    };
}

QVariantList ConversationViewModel::bubbles() const
{
    QVariantList result;
    if (!showsThread())
        return result;
    if (m_threadMessages.isEmpty()) {
        if (m_isReadingThread)
            return result; // the first read of this conversation has not landed yet
        if (const auto own = ThreadLayout::notificationMessage(itemID(), m_item->body(), m_item->timestamp()))
            result.append(bubble(*own, 0, { *own }));
        return result;
    }
    for (int i = 0; i < m_threadMessages.size(); ++i)
        result.append(bubble(m_threadMessages[i], i, m_threadMessages));
    return result;
}

QString ConversationViewModel::title() const
{
    return m_shownTitle;
}

QString ConversationViewModel::secondaryTitle() const
{
    if (!m_item)
        return {};
    if (!showsThread() && m_titleIsBlank)
        return tr("Notification");
    return m_item->appName();
}

void ConversationViewModel::clear()
{
    if (!m_item)
        return;
    if (showsThread())
        emit conversationClearRequested(itemID());
    else
        emit dismissRequested(itemID());
}

QString ConversationViewModel::clearToolTip() const
{
    return showsThread() ? tr("Clear conversation") : tr("Clear notification");
}

QVariantMap ConversationViewModel::body() const
{
    if (!m_item)
        return {};
    const NotificationItem& item = *m_item;
    const QString subtitle = item.subtitle().value_or(QString());
    const QString text = item.body().value_or(QString());
    QStringView fallback;
    if (text.isEmpty() && !item.hasImageAttachment() && !item.hasVoiceMessage() && subtitle.isEmpty())
        fallback = m_titleIsBlank ? QStringView(item.appName()) : QStringView(item.title()).trimmed();
    return {
        { QStringLiteral("timestamp"), item.timestamp().toQDateTime() },
        { QStringLiteral("subtitle"), ViewText::block(subtitle) },
        { QStringLiteral("text"), ViewText::block(text) },
        // Copying all the text shows of a cut body copies the body whole (copyBody).
        { QStringLiteral("isCut"), !ViewText::fitsBlock(text) },
        { QStringLiteral("fallback"), ViewText::block(fallback) },
        { QStringLiteral("imageURL"), urlOrNull(item.imageAttachmentURL()) },
        { QStringLiteral("audioURL"), urlOrNull(item.audioFilePath()) },
        { QStringLiteral("appBundleID"), item.appBundleID() },
    };
}

bool ConversationViewModel::showsActions() const
{
    return m_item && !m_isLoading && !showsThread() && !m_item->actions().isEmpty();
}

QString ConversationViewModel::actionSection() const
{
    if (!m_item || m_isLoading || showsThread())
        return QStringLiteral("none");
    if (m_item->isReminder())
        return QStringLiteral("reminder");
    if (m_item->isCalendar())
        return QStringLiteral("calendar");
    return m_item->actions().isEmpty() ? QStringLiteral("none") : QStringLiteral("actions");
}

bool ConversationViewModel::showsComposer() const
{
    return m_item && m_item->replyCapability().canReply();
}

void ConversationViewModel::handleReplySent(const QString& text, bool leavesNotification)
{
    if (!m_item)
        return;
    const NotificationItem item = *m_item;
    if (showsThread()) {
        const QString reply = text.trimmed();
        if (!reply.isEmpty()) {
            m_appendPending(item, reply);
            // The reply shows at once over the last read; the new read follows.
            if (!m_isReadingThread)
                setThreadMessages(m_assemble(item, m_lastRead, messageLimit));
        }
        reloadThreadMessages();
        return;
    }
    if (!leavesNotification) {
        emit replySentRequested(item.id());
        return;
    }
    setShowsSentConfirmation(true);
    // The id is taken now: when the timer fires, the panel may show another card.
    const QString id = item.id();
    QTimer::singleShot(sentConfirmationMilliseconds, this, [this, id] { finishSentConfirmation(id); });
}

void ConversationViewModel::finishSentConfirmation(const QString& id)
{
    setShowsSentConfirmation(false);
    if (itemID() != id)
        return; // the user moved on: neither the new card's selection nor the new card is touched
    emit replySentRequested(id);
    emit dismissRequested(id);
}

void ConversationViewModel::setShowsSentConfirmation(bool shows)
{
    if (shows == m_showsSentConfirmation)
        return;
    m_showsSentConfirmation = shows;
    emit showsSentConfirmationChanged();
}

void ConversationViewModel::addReaction(const QString& emoji, const QString& slackName)
{
    for (const SlackReaction& reaction : m_bubbleReactions) {
        if (reaction.slackName == slackName)
            return;
    }
    m_bubbleReactions.append(SlackReaction { emoji, slackName });
    emit threadChanged();
}

QSet<QString> ConversationViewModel::sentReactionNames() const
{
    QSet<QString> names;
    for (const SlackReaction& reaction : m_bubbleReactions)
        names.insert(reaction.slackName);
    return names;
}

QStringList ConversationViewModel::sentReactionNameList() const
{
    const QSet<QString> set = sentReactionNames();
    QStringList names(set.begin(), set.end());
    names.sort();
    return names;
}

void ConversationViewModel::playVideo(const QVariantMap& video)
{
    if (video.value(QStringLiteral("url")).toUrl().isEmpty())
        return;
    m_playingVideo = video;
    emit mediaChanged();
}

void ConversationViewModel::closeVideo()
{
    if (m_playingVideo.isEmpty())
        return;
    m_playingVideo.clear();
    emit mediaChanged();
}

void ConversationViewModel::viewImage(const QUrl& url)
{
    if (url.isEmpty() || url == m_viewingImage)
        return;
    m_viewingImage = url;
    emit mediaChanged();
}

void ConversationViewModel::closeImage()
{
    if (m_viewingImage.isEmpty())
        return;
    m_viewingImage.clear();
    emit mediaChanged();
}

void ConversationViewModel::copyBody() const
{
    if (m_item)
        copyText(m_item->body().value_or(QString()));
}

void ConversationViewModel::copyText(const QString& text) const
{
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(text);
    }
}
