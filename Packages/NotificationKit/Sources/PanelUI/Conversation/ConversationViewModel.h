#pragma once

#include "Connectors/Slack/SlackReaction.h"
#include "NotificationModels/ConversationMessage.h"
#include "NotificationModels/NotificationItem.h"
#include "PanelUI/Preferences/PanelPreferences.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>


// The state of the conversation panel beside the selected card: the thread it shows (or
// the notification's own content), its header texts, the reactions sent from the panel,
// the "Sent" confirmation after a reply, and the image viewer and video player overlays.
// The view lays out what this says; the bubbles' spacing, names, avatars and reactions
// are decided here.
//
// The thread is read off the GUI thread once per change of the item or of the thread
// preference; a read that a later change overtook is dropped when it lands.
//
// The composer calls handleReplySent() after a successful send. The host listens to
// `replySentRequested` and `dismissRequested(itemID)`; the item id travels with the request,
// so a late request never acts on a card selected since.
class ConversationViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant item READ itemValue WRITE setItemValue NOTIFY itemChanged)
    Q_PROPERTY(QObject* preferences READ preferencesObject WRITE setPreferencesObject NOTIFY preferencesChanged)
    Q_PROPERTY(bool isLoading READ isLoading WRITE setLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(QString itemID READ itemID NOTIFY itemChanged)
    Q_PROPERTY(bool showsThread READ showsThread NOTIFY threadChanged)
    Q_PROPERTY(QVariantList bubbles READ bubbles NOTIFY threadChanged)
    Q_PROPERTY(bool showsNoRecentMessages READ showsNoRecentMessages NOTIFY threadChanged)
    Q_PROPERTY(int threadScrollToken READ threadScrollToken NOTIFY threadScrollTokenChanged)
    Q_PROPERTY(QString title READ title NOTIFY itemChanged)
    Q_PROPERTY(QString secondaryTitle READ secondaryTitle NOTIFY threadChanged)
    Q_PROPERTY(QString clearToolTip READ clearToolTip NOTIFY threadChanged)
    Q_PROPERTY(QVariantMap body READ body NOTIFY itemChanged)
    Q_PROPERTY(bool showsActions READ showsActions NOTIFY threadChanged)
    // Which action section shows: "none", "reminder", "calendar" or "actions".
    Q_PROPERTY(QString actionSection READ actionSection NOTIFY threadChanged)
    Q_PROPERTY(bool showsComposer READ showsComposer NOTIFY itemChanged)
    Q_PROPERTY(bool showsSentConfirmation READ showsSentConfirmation NOTIFY showsSentConfirmationChanged)
    // Slack names of the reactions sent from the panel for this item, sorted.
    Q_PROPERTY(QStringList sentReactionNames READ sentReactionNameList NOTIFY threadChanged)
    Q_PROPERTY(QVariantMap playingVideo READ playingVideo NOTIFY mediaChanged)
    Q_PROPERTY(QUrl viewingImage READ viewingImage NOTIFY mediaChanged)
    Q_PROPERTY(bool isShowingMedia READ isShowingMedia NOTIFY mediaChanged)

public:
    static constexpr int messageLimit = 20;
    static constexpr int sentConfirmationMilliseconds = 900;
    // Reads the item's source off the GUI thread.
    using Read = std::function<QFuture<QList<ConversationMessage>>(const NotificationItem&, int limit)>;
    // Makes the thread of a read on the GUI thread (merging what lives there).
    using Assemble = std::function<QList<ConversationMessage>(const NotificationItem&, const QList<ConversationMessage>& read, int limit)>;
    // A source that answers at once with the whole thread.
    using Fetch = std::function<QList<ConversationMessage>(const NotificationItem&, int limit)>;
    using AppendPending = std::function<void(const NotificationItem&, const QString& text)>;

    // Over the shared thread service.
    explicit ConversationViewModel(QObject* parent = nullptr);
    // Over a thread source of the caller's.
    ConversationViewModel(Read read, Assemble assemble, AppendPending appendPending, QObject* parent = nullptr);
    ConversationViewModel(Fetch fetch, AppendPending appendPending, QObject* parent = nullptr);

    std::optional<NotificationItem> item() const { return m_item; }
    void setItem(const std::optional<NotificationItem>& item);
    QVariant itemValue() const;
    void setItemValue(const QVariant& value);
    PanelPreferences* preferences() const { return m_preferences; }
    void setPreferences(PanelPreferences* preferences);
    bool isLoading() const { return m_isLoading; }
    void setLoading(bool loading);

    QString itemID() const { return m_item ? m_item->id() : QString(); }
    bool showsThread() const;
    const QList<ConversationMessage>& threadMessages() const { return m_threadMessages; }
    // A read of the thread is under way.
    bool isReadingThread() const { return m_isReadingThread; }
    // The bubbles as the view draws them, with their spacing, names, avatars and reactions.
    QVariantList bubbles() const;
    bool showsNoRecentMessages() const { return showsThread() && !m_isReadingThread && m_threadMessages.isEmpty(); }
    int threadScrollToken() const { return m_threadScrollToken; }
    // Whether the next scroll to the newest bubble glides (false for the first of an item).
    Q_INVOKABLE bool takeScrollAnimated();

    QString title() const;
    QString secondaryTitle() const;
    QString clearToolTip() const;
    // The notification's own content: time, subtitle, body or its fallback, image, voice.
    QVariantMap body() const;
    bool showsActions() const;
    QString actionSection() const;
    bool showsComposer() const;

    bool showsSentConfirmation() const { return m_showsSentConfirmation; }
    const QList<SlackReaction>& bubbleReactions() const { return m_bubbleReactions; }
    QSet<QString> sentReactionNames() const;
    QStringList sentReactionNameList() const;

    QVariantMap playingVideo() const { return m_playingVideo; }
    QUrl viewingImage() const { return m_viewingImage; }
    bool isShowingMedia() const { return !m_playingVideo.isEmpty() || !m_viewingImage.isEmpty(); }

    Q_INVOKABLE void reloadThreadMessages();
    // The composer's report of a reply that was sent.
    Q_INVOKABLE void handleReplySent(const QString& text, bool leavesNotification);
    // A reaction the connected row sent; one per Slack name.
    Q_INVOKABLE void addReaction(const QString& emoji, const QString& slackName);
    Q_INVOKABLE void playVideo(const QVariantMap& video);
    Q_INVOKABLE void closeVideo();
    Q_INVOKABLE void viewImage(const QUrl& url);
    Q_INVOKABLE void closeImage();
    // Puts the text on the clipboard exactly as stored.
    Q_INVOKABLE void copyText(const QString& text) const;
    // Puts the notification's body on the clipboard whole, also where the view shows a part.
    Q_INVOKABLE void copyBody() const;
    // The header's clear button: the whole conversation while the thread is shown (as its
    // tooltip says), else the notification alone.
    Q_INVOKABLE void clear();

signals:
    void itemChanged();
    void preferencesChanged();
    void isLoadingChanged();
    void threadChanged();
    void threadScrollTokenChanged();
    void showsSentConfirmationChanged();
    void mediaChanged();
    // The host may move on: clear the draft and the selection of `itemID`.
    void replySentRequested(const QString& itemID);
    // Dismiss the notification `itemID`, only while it is still the one shown.
    void dismissRequested(const QString& itemID);
    // Dismiss every notification of the conversation of `itemID`, only while it is shown.
    void conversationClearRequested(const QString& itemID);

private:
    QObject* preferencesObject() const;
    void setPreferencesObject(QObject* object);
    void setShowsSentConfirmation(bool shows);
    void finishSentConfirmation(const QString& itemID);
    QVariantMap bubble(const ConversationMessage& message, int index, const QList<ConversationMessage>& list) const;
    void setThreadMessages(const QList<ConversationMessage>& messages);

    Read m_read;
    Assemble m_assemble;
    AppendPending m_appendPending;
    std::optional<NotificationItem> m_item;
    // The header's title, trimmed and bounded once per item (the app's name for a blank one).
    QString m_shownTitle;
    bool m_titleIsBlank = true;
    QPointer<PanelPreferences> m_preferences;
    bool m_isLoading = false;
    QList<ConversationMessage> m_threadMessages;
    // What the last read of the shown item gave, for showing a sent reply at once.
    QList<ConversationMessage> m_lastRead;
    quint64 m_readGeneration = 0; // bumped by every reload, so an overtaken read is dropped
    bool m_isReadingThread = false;
    int m_threadScrollToken = 0;
    bool m_didPerformInitialThreadScroll = false;
    bool m_showsSentConfirmation = false;
    QList<SlackReaction> m_bubbleReactions;
    QVariantMap m_playingVideo;
    QUrl m_viewingImage;
};
