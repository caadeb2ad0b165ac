/*
 * Holds a reply while it is written, as text or as a voice recording with a caption, and drives
 * dictation, recording and sending. Typed text, emoji and transcriptions reach the text through
 * setText(). Both ways of sending give a pending result to ReplySends under the item's id, and
 * replyFinished() clears the composer once that id reports success. Signals of the speech and
 * recording services are passed on as stateChanged, so that values derived from them are read
 * again. appeared() and disappeared() frame the time on screen: the first reads permission and
 * setup, the second ends dictation and recording.
 */
#include "PanelUI/Reply/ReplyComposerModel.h"

#include "NotificationFeed/ConversationThreadService.h"
#include "PanelUI/Components/OutcomeMessage.h"
#include "PanelUI/QmlSupport/PanelFormat.h"
#include "Permissions/Permissions.h"
#include "PanelUI/QmlSupport/ItemMetaType.h"
#include "PanelUI/Reply/AudioRecordingService.h"
#include "PanelUI/Reply/SpeechRecognitionService.h"
#include "Concurrency/HandOff.h"

#include <QLocale>

#include <algorithm>
#include <utility>

#include <cmath>

ReplyComposerModel::ReplyComposerModel(QObject* parent)
    : ReplyComposerModel(SpeechRecognitionService::shared(), AudioRecordingService::shared(), Permissions::shared(), parent)
{
}

// The services are kept as references, so they must outlive this model.
ReplyComposerModel::ReplyComposerModel(SpeechRecognitionService& speech, AudioRecordingService& recorder, Permissions& permissions,
                                       QObject* parent)
    : QObject(parent)
    , m_speech(speech)
    , m_recorder(recorder)
    , m_permissions(permissions)
    , m_ownSends(new ReplySends(this))
{
    connectServices();
    connectSends();
}

void ReplyComposerModel::setSends(ReplySends* sends)
{
    if (m_sends == sends)
        return;
    m_sends = sends;
    // Runs after the pointer is replaced, because it connects to whatever sends() returns at that
    // moment.
    connectSends();
    emit sendsChanged();
    emit stateChanged();
}

void ReplyComposerModel::connectSends()
{
    // The connections to the previous sends go first; otherwise its finished replies would still
    // clear this composer.
    disconnect(m_sendsChanged);
    disconnect(m_sendsFinished);
    // One ReplySends can hold replies for several items, so a change to another item's reply is
    // filtered out here. replyFinished() makes the same check for itself.
    m_sendsChanged = connect(sends(), &ReplySends::changed, this, [this](const QString& itemID) {
        if (m_item && m_item->id() == itemID)
            emit stateChanged();
    });
    m_sendsFinished = connect(sends(), &ReplySends::finished, this, &ReplyComposerModel::replyFinished);
}

void ReplyComposerModel::connectServices()
{
    // Each transcription is merged with the text saved when dictation began, not with the current
    // text. With "Hi" saved, "see" and then "see you" give "Hi see" and "Hi see you", not "Hi see
    // see you". Text that arrives after recording has stopped is ignored.
    connect(&m_speech, &SpeechRecognitionService::transcribedTextChanged, this, [this] {
        if (m_speech.isRecording())
            setText(mergeDictation(m_dictationBaseText, m_speech.transcribedText()));
    });
    for (auto signal : {&SpeechRecognitionService::isRecordingChanged, &SpeechRecognitionService::errorChanged,
                        &SpeechRecognitionService::setupChanged})
        connect(&m_speech, signal, this, &ReplyComposerModel::stateChanged);
    for (auto signal : {&AudioRecordingService::isRecordingChanged, &AudioRecordingService::isFinishingChanged,
                        &AudioRecordingService::recordingFailedChanged,
                        &AudioRecordingService::errorChanged, &AudioRecordingService::microphoneAuthorizedChanged})
        connect(&m_recorder, signal, this, &ReplyComposerModel::stateChanged);
    // Starting or stopping switches displayDuration() between the live and the stored value, so
    // the duration must be announced then as well.
    connect(&m_recorder, &AudioRecordingService::isRecordingChanged, this, &ReplyComposerModel::durationChanged);
    connect(&m_recorder, &AudioRecordingService::recordingDurationChanged, this, &ReplyComposerModel::durationChanged);
}

QString ReplyComposerModel::mergeDictation(const QString& base, const QString& transcription)
{
    if (base.isEmpty())
        return transcription;
    if (transcription.isEmpty())
        return base;
    // Adds one space only where it is needed: "Hi" and "Hi " both become "Hi there". A line break
    // counts as a separator, so dictation can start on a new line.
    const bool endsInSpace = base.endsWith(u' ') || base.endsWith(u'\n');
    return base + (endsInSpace ? QString() : QStringLiteral(" ")) + transcription;
}

QString ReplyComposerModel::languageLabel(const QString& localeIdentifier)
{
    // An identifier that QLocale does not know ends up as the C locale, and the label then falls
    // back to its first two letters: "de-DE" gives "DE" by its language, an unknown "xx-YY" gives
    // "XX".
    const QLocale locale(QString(localeIdentifier).replace(u'-', u'_'));
    const bool named = locale.language() != QLocale::C && locale.language() != QLocale::AnyLanguage;
    return (named ? QLocale::languageToCode(locale.language()) : localeIdentifier.left(2)).toUpper();
}

void ReplyComposerModel::setItem(const NotificationItem& item)
{
    m_item = item;
    // Emitted without comparing, since an updated copy of the same item may have another app name
    // or reply capability.
    emit itemChanged();
    emit stateChanged();
}

QVariant ReplyComposerModel::itemValue() const
{
    return m_item ? QVariant::fromValue(*m_item) : QVariant();
}

void ReplyComposerModel::setItemValue(const QVariant& value)
{
    if (value.canConvert<NotificationItem>())
        setItem(value.value<NotificationItem>());
}

void ReplyComposerModel::setActionService(NotificationActionService* service)
{
    if (m_actionService == service)
        return;
    m_actionService = service;
    emit actionServiceChanged();
}

void ReplyComposerModel::setText(const QString& text)
{
    if (m_text == text)
        return;
    m_text = text;
    emit textChanged();
    emit stateChanged();
}

void ReplyComposerModel::setCompact(bool compact)
{
    if (m_compact == compact)
        return;
    m_compact = compact;
    emit compactChanged();
}

void ReplyComposerModel::setIsWaiting(bool waiting)
{
    if (m_isWaiting == waiting)
        return;
    m_isWaiting = waiting;
    emit isWaitingChanged();
    emit stateChanged();
}

QString ReplyComposerModel::outcomeText() const
{
    // Uses the same arguments as outcomeOffersSettings(), so the text and the settings link belong
    // to one message. No content means an empty text.
    const auto content = OutcomeMessage::content(outcome(), m_item ? m_item->appName() : QString(), failureText,
                                                 PanelFormat::usesSystemProtectionOverride());
    return content ? content->text : QString();
}

bool ReplyComposerModel::outcomeOffersSettings() const
{
    const auto content = OutcomeMessage::content(outcome(), m_item ? m_item->appName() : QString(), failureText,
                                                 PanelFormat::usesSystemProtectionOverride());
    return content && content->showsOpenSettingsLink;
}

bool ReplyComposerModel::canSend() const
{
    return !trimmedText().isEmpty() && !isSending() && !m_isWaiting;
}

QString ReplyComposerModel::sendGlyph() const
{
    // A running send comes before the outcome, so a retry shows progress.
    if (isSending())
        return QStringLiteral("progress");
    if (outcome() == ActionOutcome::succeeded)
        return QStringLiteral("checkmark.circle.fill");
    return QStringLiteral("arrow.up.circle.fill");
}

bool ReplyComposerModel::isDictating() const
{
    return m_speech.isRecording();
}

QVariantList ReplyComposerModel::languageOptions() const
{
    QVariantList options;
    for (const VoiceReplyLanguageOption& option : m_speech.configuredLanguageOptions()) {
        const QString name = SpeechRecognitionService::displayName(option.localeIdentifier);
        // isActive also asks whether a recording runs, so no language is marked while dictation is
        // idle, whatever locale the service reports.
        options.append(QVariantMap {
            {QStringLiteral("localeIdentifier"), option.localeIdentifier},
            {QStringLiteral("label"), languageLabel(option.localeIdentifier)},
            {QStringLiteral("isAvailable"), option.isAvailable},
            {QStringLiteral("isActive"), m_speech.isRecording() && m_speech.activeRecordingLocaleIdentifier() == option.localeIdentifier},
            {QStringLiteral("tooltip"), option.isAvailable ? tr("Dictate in %1").arg(name) : tr("%1 is not available").arg(name)},
        });
    }
    return options;
}

QString ReplyComposerModel::dictationError() const
{
    // A running dictation hides the error of an earlier one. In voice message mode this place
    // stays empty too, and voiceError() reports the recorder's errors instead.
    if (m_speech.isRecording() || m_isVoiceMessageMode)
        return {};
    return m_speech.errorText();
}

bool ReplyComposerModel::microphoneMayBeAsked() const
{
    // A permission that was not yet decided counts as well, because startVoiceMessage() can still
    // ask for it; with any other status the voice button is hidden.
    const PermissionStatus status = m_permissions.status(PermissionKind::microphone);
    return status == PermissionStatus::authorized || status == PermissionStatus::notDetermined;
}

bool ReplyComposerModel::showsVoiceButton() const
{
    // Voice messages are offered only for items answered through AppleScript. This decides whether
    // the button is there; voiceButtonEnabled() decides whether it can be pressed.
    return m_item && m_item->replyCapability().kind() == ReplyCapability::Kind::appleScript && microphoneMayBeAsked();
}

bool ReplyComposerModel::voiceButtonEnabled() const
{
    // Without a microphone the button stays, disabled, and its tooltip says why.
    return !isSending() && m_recorder.unavailableReason().isEmpty();
}

QString ReplyComposerModel::voiceButtonTooltip() const
{
    const QString reason = voiceButtonUnavailableReason();
    return reason.isEmpty() ? tr("Voice message") : reason;
}

QString ReplyComposerModel::voiceButtonUnavailableReason() const
{
    return m_recorder.unavailableReason();
}

void ReplyComposerModel::requestFocus(const QString& field)
{
    // Stored before the signal so that listeners can read which field is meant. There is no
    // comparison, so the same field can be asked for twice in a row.
    m_focusRequest = field;
    emit focusRequested();
}

void ReplyComposerModel::sendText()
{
    const QString trimmed = trimmedText();
    // Repeats the checks of canSend() and adds the item and the service, which canSend() does not
    // cover.
    if (trimmed.isEmpty() || isSending() || m_isWaiting || !m_item || !m_actionService)
        return;
    // Dictation ends first, or the next transcription would write into the text while it is being
    // sent. The text to send was already taken above.
    if (m_speech.isRecording())
        m_speech.stopRecording();
    // A copy, because the lookup ends later and m_item may hold another message by then.
    const NotificationItem item = *m_item;
    NotificationActionService* const service = m_actionService;
    // The WhatsApp address to fall back on is looked up off the GUI thread; the reply goes
    // once it is there, the send counting from now. Kept by the host's sends: not cancelled
    // when the item changes or this composer goes; the host still hears of a reply that went
    // through, and the card's next composer shows the outcome. A service gone meanwhile
    // makes a send that failed.
    sends()->start(item.id(), trimmed,
                   handOff(ConversationThreadService::shared().whatsAppComposeURL(item, trimmed), service,
                           [service, item, trimmed](const std::optional<QUrl>& fallback) {
                               // Captures no pointer to the composer, so it can still run after
                               // the composer is gone.
                               return service->sendReply(item, trimmed, fallback);
                           }));
}

void ReplyComposerModel::replyFinished(const QString& itemID, const QString& text, bool succeeded, bool leavesNotification)
{
    // A reply to another item leaves the draft of the one now shown untouched.
    if (!m_item || m_item->id() != itemID)
        return;
    // Taken and cleared on failure too; otherwise the next text reply that succeeds would be
    // treated as a voice message.
    const std::optional<QString> voicePath = std::exchange(m_sendingVoicePath, std::nullopt);
    // A failed send keeps the text, or the recording, its caption and Send, so the user can
    // retry with the same file.
    if (!succeeded)
        return;
    if (voicePath) {
        // The path is dropped only while it still names the recording that was sent, so a newer
        // one is not forgotten.
        if (m_voiceMessagePath == voicePath)
            m_voiceMessagePath.reset();
        m_voiceCaption.clear();
        m_isVoiceMessageMode = false;
    }
    m_isEmojiPickerPresented = false;
    emit stateChanged();
    setText(QString());
    // Emitted last, so that a listener finds the composer already empty.
    emit sent(text, leavesNotification);
}

void ReplyComposerModel::handleMicTap()
{
    // A tap does one of three things: it stops a running dictation, lets the service report denied
    // permissions, or opens or closes the language picker. Recording itself starts only in
    // chooseLanguage().
    if (m_speech.isRecording()) {
        m_speech.stopRecording();
        m_isLanguagePickerPresented = false;
    } else if (m_speech.applyDeniedPermissionsErrorIfNeeded()) {
        m_isLanguagePickerPresented = false;
    } else {
        m_speech.clearError();
        m_isLanguagePickerPresented = !m_isLanguagePickerPresented;
        // Opening this picker closes the emoji picker; toggleEmojiPicker() does the reverse in
        // text mode.
        if (m_isLanguagePickerPresented)
            m_isEmojiPickerPresented = false;
    }
    emit stateChanged();
}

void ReplyComposerModel::toggleEmojiPicker()
{
    // In voice message mode appendEmoji() writes to the caption, so that field gets the focus.
    if (!m_isVoiceMessageMode)
        m_isLanguagePickerPresented = false;
    else
        requestFocus(QStringLiteral("caption"));
    m_isEmojiPickerPresented = !m_isEmojiPickerPresented;
    emit stateChanged();
}

void ReplyComposerModel::chooseLanguage(const QString& localeIdentifier)
{
    const auto options = m_speech.configuredLanguageOptions();
    const auto option = std::find_if(options.begin(), options.end(), [&](const auto& o) { return o.localeIdentifier == localeIdentifier; });
    // An unknown or unavailable language is ignored and the picker stays open for another choice.
    if (option == options.end() || !option->isAvailable)
        return;
    m_isLanguagePickerPresented = false;
    emit stateChanged();
    // Saved before recording starts, because each transcription is merged onto this text.
    m_dictationBaseText = m_text;
    m_speech.startRecording(localeIdentifier);
}

void ReplyComposerModel::appendEmoji(const QString& emoji)
{
    if (m_isVoiceMessageMode)
        setVoiceCaption(m_voiceCaption + emoji);
    else
        setText(m_text + emoji);
}

bool ReplyComposerModel::isVoiceRecording() const
{
    // The recorder may be the shared one, so its recording counts only while this composer is in
    // voice message mode.
    return m_isVoiceMessageMode && m_recorder.isRecording();
}

void ReplyComposerModel::setVoiceCaption(const QString& caption)
{
    if (m_voiceCaption == caption)
        return;
    m_voiceCaption = caption;
    emit stateChanged();
}

double ReplyComposerModel::displayDuration() const
{
    // Live while recording, afterwards the length that stopVoiceRecording() stored.
    return m_recorder.isRecording() ? m_recorder.recordingDuration() : m_recordedDuration;
}

QString ReplyComposerModel::durationText() const
{
    return AudioRecordingService::formatDuration(displayDuration());
}

bool ReplyComposerModel::recordingIndicatorLit() const
{
    const double duration = m_recorder.recordingDuration();
    // Blinks once a second: lit in the first half, dark in the second. At 3.2 seconds the rest is
    // 0.2 and it is lit; at 3.7 it is 0.7 and dark.
    return duration - std::floor(duration) < 0.5;
}

bool ReplyComposerModel::canSendVoice() const
{
    // A recording goes out only whole: finished by the encoder, and not broken.
    return m_voiceMessagePath && !isSending() && !m_isWaiting && !m_recorder.isRecording() && !m_recorder.isFinishing()
        && !m_recorder.recordingFailed();
}

QString ReplyComposerModel::voiceError() const
{
    return m_isVoiceMessageMode && m_recorder.recordingFailed() ? m_recorder.errorText() : QString();
}

void ReplyComposerModel::startVoiceMessage()
{
    if (m_speech.isRecording())
        m_speech.stopRecording(); // the dictated text stays
    m_isEmojiPickerPresented = false;
    m_isLanguagePickerPresented = false;
    // The caption and length of an earlier recording are cleared before permission is asked, but
    // the mode changes only once a recording has really started.
    m_voiceCaption.clear();
    m_recordedDuration = 0;
    emit stateChanged();
    emit durationChanged();
    // The answer may come later, as the user may first have to decide. A refusal leaves the
    // composer in text mode with its text intact.
    handOff(m_recorder.ensureMicrophoneAuthorized(), this, [this](bool granted) {
        if (!granted)
            return;
        const auto path = m_recorder.startRecording();
        if (!path)
            return; // text mode stays; the recorder keeps its reason
        // The path is known from the start, before the file is complete; canSendVoice() holds it
        // back while the recorder is recording or finishing.
        m_voiceMessagePath = path;
        m_isVoiceMessageMode = true;
        emit stateChanged();
    });
}

void ReplyComposerModel::stopVoiceRecording()
{
    // Read before stopping, because displayDuration() turns to this stored value as soon as the
    // recording ends.
    m_recordedDuration = m_recorder.recordingDuration();
    // If stopping returns no path, the one from the start of the recording is kept.
    if (const auto path = m_recorder.stopRecording())
        m_voiceMessagePath = path;
    emit stateChanged();
    emit durationChanged();
    requestFocus(QStringLiteral("caption"));
}

void ReplyComposerModel::cancelVoiceMessage()
{
    // A running recording is cancelled through the recorder, a finished one deleted by its path.
    // Both come before the reset below, which forgets that path.
    if (m_recorder.isRecording())
        m_recorder.cancelRecording();
    else if (m_voiceMessagePath)
        m_recorder.deleteRecording(*m_voiceMessagePath);
    m_voiceMessagePath.reset();
    m_voiceCaption.clear();
    m_recordedDuration = 0;
    m_isEmojiPickerPresented = false;
    m_isVoiceMessageMode = false;
    emit stateChanged();
    emit durationChanged();
    requestFocus(QStringLiteral("reply"));
}

void ReplyComposerModel::sendVoiceMessage()
{
    // canSendVoice() is true only with a path set, so the dereference below is valid.
    if (!canSendVoice() || !m_item || !m_actionService)
        return;
    const QString caption = m_voiceCaption.trimmed();
    const QString path = *m_voiceMessagePath;
    // A caption of spaces only is sent as none at all, not as an empty text; " ok " is sent as
    // "ok".
    const std::optional<QString> sentCaption = caption.isEmpty() ? std::nullopt : std::optional(caption);
    // Set before the send starts, so replyFinished() can tell this reply from a text reply however
    // soon the result comes.
    m_sendingVoicePath = path;
    sends()->start(m_item->id(), caption, m_actionService->replyWithVoiceMessage(*m_item, QUrl::fromLocalFile(path), sentCaption));
}

void ReplyComposerModel::appeared()
{
    requestFocus(QStringLiteral("reply"));
    // An undecided permission is passed on as not authorized, although the voice button still
    // shows; the question is asked when a voice message is started.
    m_recorder.setMicrophoneAuthorized(m_permissions.status(PermissionKind::microphone) == PermissionStatus::authorized);
    m_speech.refreshSetupStatus();
}

void ReplyComposerModel::disappeared()
{
    // The outcome was on show; a send still in flight stays for the card's next composer.
    if (m_item)
        sends()->forgetOutcome(m_item->id());
    if (m_speech.isRecording())
        m_speech.stopRecording();
    // A recording still running would have no composer left to stop or send it.
    m_recorder.cancelRecording();
}
