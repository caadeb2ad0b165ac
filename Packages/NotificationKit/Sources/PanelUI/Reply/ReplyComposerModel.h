#pragma once

#include "NotificationActions/NotificationActionService.h"
#include "NotificationModels/NotificationItem.h"
#include "PanelUI/Reply/AudioRecordingService.h"
#include "PanelUI/Reply/ReplySends.h"
#include "PanelUI/Reply/SpeechRecognitionService.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class Permissions;

// The reply composer of the conversation panel: a typed, dictated or emoji reply sent through
// the action service, the outcome of the last send, the dictation language strip, and the
// voice-message mode (record, stop, re-record, caption, send). The view binds to it; the
// host owns the draft (`text`) and hears of each reply that went through `sent`.
class ReplyComposerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Given by the host.
    Q_PROPERTY(QVariant item READ itemValue WRITE setItemValue NOTIFY itemChanged)
    Q_PROPERTY(QObject* actionService READ actionServiceObject WRITE setActionServiceObject NOTIFY actionServiceChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool compact READ compact WRITE setCompact NOTIFY compactChanged)
    Q_PROPERTY(bool isWaiting READ isWaiting WRITE setIsWaiting NOTIFY isWaitingChanged)
    // Where sends are kept: the host's, so a send outlives this composer; an own one if none.
    Q_PROPERTY(ReplySends* sends READ sends WRITE setSends NOTIFY sendsChanged)
    // The shared services (replaceable for tests and the gallery).
    Q_PROPERTY(SpeechRecognitionService* speechService READ speechService CONSTANT)
    Q_PROPERTY(AudioRecordingService* audioRecorder READ audioRecorder CONSTANT)
    // Text mode.
    Q_PROPERTY(bool isSending READ isSending NOTIFY stateChanged)
    Q_PROPERTY(QString outcome READ outcomeName NOTIFY stateChanged)
    Q_PROPERTY(bool showsOutcome READ showsOutcome NOTIFY stateChanged)
    // The line under the box for an outcome other than success; the accessibility case
    // offers "Open Settings".
    Q_PROPERTY(QString outcomeText READ outcomeText NOTIFY stateChanged)
    Q_PROPERTY(bool outcomeOffersSettings READ outcomeOffersSettings NOTIFY stateChanged)
    Q_PROPERTY(bool canSend READ canSend NOTIFY stateChanged)
    Q_PROPERTY(QString sendGlyph READ sendGlyph NOTIFY stateChanged)
    Q_PROPERTY(bool sendGlyphIsFocused READ sendGlyphIsFocused NOTIFY stateChanged)
    Q_PROPERTY(bool isEmojiPickerPresented READ isEmojiPickerPresented NOTIFY stateChanged)
    Q_PROPERTY(bool isLanguagePickerPresented READ isLanguagePickerPresented NOTIFY stateChanged)
    Q_PROPERTY(bool showsLanguageStrip READ showsLanguageStrip NOTIFY stateChanged)
    Q_PROPERTY(QVariantList languageOptions READ languageOptions NOTIFY stateChanged)
    Q_PROPERTY(bool isDictating READ isDictating NOTIFY stateChanged)
    Q_PROPERTY(QString dictationError READ dictationError NOTIFY stateChanged)
    Q_PROPERTY(bool showsVoiceButton READ showsVoiceButton NOTIFY stateChanged)
    Q_PROPERTY(bool voiceButtonEnabled READ voiceButtonEnabled NOTIFY stateChanged)
    Q_PROPERTY(QString voiceButtonTooltip READ voiceButtonTooltip NOTIFY stateChanged)
    Q_PROPERTY(QString voiceButtonUnavailableReason READ voiceButtonUnavailableReason NOTIFY stateChanged)
    // Voice-message mode.
    Q_PROPERTY(bool isVoiceMessageMode READ isVoiceMessageMode NOTIFY stateChanged)
    Q_PROPERTY(bool isVoiceRecording READ isVoiceRecording NOTIFY stateChanged)
    Q_PROPERTY(QString voiceCaption READ voiceCaption WRITE setVoiceCaption NOTIFY stateChanged)
    Q_PROPERTY(QString durationText READ durationText NOTIFY durationChanged)
    Q_PROPERTY(bool recordingIndicatorLit READ recordingIndicatorLit NOTIFY durationChanged)
    Q_PROPERTY(bool canSendVoice READ canSendVoice NOTIFY stateChanged)
    Q_PROPERTY(QString voiceError READ voiceError NOTIFY stateChanged)
    // Focus requests the view carries out: "reply" or "caption".
    Q_PROPERTY(QString focusRequest READ focusRequest NOTIFY focusRequested)

public:
    // Over the shared services and the stored permissions.
    explicit ReplyComposerModel(QObject* parent = nullptr);
    ReplyComposerModel(SpeechRecognitionService& speech, AudioRecordingService& recorder, Permissions& permissions,
                       QObject* parent = nullptr);

    // The text after a transcription update: the text as it stood when dictation began,
    // then one space unless it ends in white space, then the transcription.
    static QString mergeDictation(const QString& base, const QString& transcription);
    // A language code as the strip shows it ("EN" for "en-US").
    static QString languageLabel(const QString& localeIdentifier);

    std::optional<NotificationItem> item() const { return m_item; }
    void setItem(const NotificationItem& item);
    QVariant itemValue() const;
    void setItemValue(const QVariant& value);
    NotificationActionService* actionService() const { return m_actionService; }
    void setActionService(NotificationActionService* service);
    QObject* actionServiceObject() const { return m_actionService.data(); }
    void setActionServiceObject(QObject* service) { setActionService(qobject_cast<NotificationActionService*>(service)); }
    const QString& text() const { return m_text; }
    void setText(const QString& text);
    bool compact() const { return m_compact; }
    void setCompact(bool compact);
    bool isWaiting() const { return m_isWaiting; }
    void setIsWaiting(bool waiting);
    ReplySends* sends() const { return m_sends ? m_sends.data() : m_ownSends; }
    void setSends(ReplySends* sends);
    SpeechRecognitionService* speechService() const { return &m_speech; }
    AudioRecordingService* audioRecorder() const { return &m_recorder; }

    bool isSending() const { return m_item && sends()->isSending(m_item->id()); }
    std::optional<ActionOutcome> outcome() const { return m_item ? sends()->outcome(m_item->id()) : std::nullopt; }
    QString outcomeName() const { return outcome() ? actionOutcomeName(*outcome()) : QString(); }
    bool showsOutcome() const { return outcome() && *outcome() != ActionOutcome::succeeded; }
    QString outcomeText() const;
    bool outcomeOffersSettings() const;
    QString trimmedText() const { return m_text.trimmed(); }
    bool canSend() const;
    // "progress", "checkmark.circle.fill" or "arrow.up.circle.fill".
    QString sendGlyph() const;
    bool sendGlyphIsFocused() const { return !isSending() && outcome() != ActionOutcome::succeeded && !trimmedText().isEmpty(); }
    bool isEmojiPickerPresented() const { return m_isEmojiPickerPresented; }
    bool isLanguagePickerPresented() const { return m_isLanguagePickerPresented; }
    bool showsLanguageStrip() const { return m_isLanguagePickerPresented || isDictating(); }
    // {localeIdentifier, label, isAvailable, isActive, tooltip} per offered language.
    QVariantList languageOptions() const;
    bool isDictating() const;
    // The dictation error under the box; empty while dictating and in voice-message mode.
    QString dictationError() const;
    bool showsVoiceButton() const;
    bool voiceButtonEnabled() const;
    QString voiceButtonTooltip() const;
    // Why the voice-message button cannot record (no microphone); empty when it can.
    QString voiceButtonUnavailableReason() const;

    bool isVoiceMessageMode() const { return m_isVoiceMessageMode; }
    bool isVoiceRecording() const;
    const std::optional<QString>& voiceMessagePath() const { return m_voiceMessagePath; }
    const QString& voiceCaption() const { return m_voiceCaption; }
    void setVoiceCaption(const QString& caption);
    double recordedDuration() const { return m_recordedDuration; }
    double displayDuration() const;
    QString durationText() const;
    bool recordingIndicatorLit() const;
    bool canSendVoice() const;
    QString voiceError() const;
    const QString& focusRequest() const { return m_focusRequest; }

    Q_INVOKABLE void sendText();
    Q_INVOKABLE void handleMicTap();
    Q_INVOKABLE void toggleEmojiPicker();
    Q_INVOKABLE void chooseLanguage(const QString& localeIdentifier);
    // Appends a chosen emoji to the reply text, or in voice-message mode to the caption.
    Q_INVOKABLE void appendEmoji(const QString& emoji);
    Q_INVOKABLE void startVoiceMessage();
    Q_INVOKABLE void stopVoiceRecording();
    Q_INVOKABLE void cancelVoiceMessage();
    Q_INVOKABLE void sendVoiceMessage();
    // The view came on screen / went away.
    Q_INVOKABLE void appeared();
    Q_INVOKABLE void disappeared();

    static inline const char* const failureText = "Couldn't send the reply.";

signals:
    void itemChanged();
    void actionServiceChanged();
    void textChanged();
    void compactChanged();
    void sendsChanged();
    void isWaitingChanged();
    void stateChanged();
    void durationChanged();
    void focusRequested();
    // A reply went through: the text sent (trimmed; the caption for a voice message) and
    // whether the route leaves the notification in place.
    void sent(const QString& text, bool leavesNotification);

private:
    void connectServices();
    void connectSends();
    // A send of this composer's item ended (this composer's or an earlier one's).
    void replyFinished(const QString& itemID, const QString& text, bool succeeded, bool leavesNotification);
    void requestFocus(const QString& field);
    bool microphoneMayBeAsked() const;

    SpeechRecognitionService& m_speech;
    AudioRecordingService& m_recorder;
    Permissions& m_permissions;

    std::optional<NotificationItem> m_item;
    QPointer<NotificationActionService> m_actionService;
    QString m_text;
    bool m_compact = true;
    bool m_isWaiting = false;
    ReplySends* m_ownSends;
    QPointer<ReplySends> m_sends;
    QMetaObject::Connection m_sendsChanged;
    QMetaObject::Connection m_sendsFinished;
    // The recording this composer is sending, until its send ends.
    std::optional<QString> m_sendingVoicePath;
    bool m_isEmojiPickerPresented = false;
    bool m_isLanguagePickerPresented = false;
    QString m_dictationBaseText;
    bool m_isVoiceMessageMode = false;
    std::optional<QString> m_voiceMessagePath;
    QString m_voiceCaption;
    double m_recordedDuration = 0;
    QString m_focusRequest;
};
