/*
 * Runs dictation from permission prompts to transcribed text. A start asks for speech recognition
 * and then for the microphone, opens a recognizer task, and feeds it samples from the audio input.
 * Results come back on the recognizer's thread, are queued to the service's own thread, and count
 * only while their session number is current. Text, error and setup flags change through setters
 * that signal real changes only. A session that got going ends through stopRecording, a failed
 * start through tearDown alone.
 */
#include "PanelUI/Reply/SpeechRecognitionService.h"

#include "Logging/Log.h"
#include "Permissions/Permissions.h"
#include "Concurrency/HandOff.h"

#include <QLocale>
#include <QPointer>
#include <QQmlEngine>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace {

// While set, shared() returns this instead of the built-in service. It is a plain pointer that is
// not deleted here, so whoever sets it must keep it alive until it is replaced or set back to
// null.
SpeechRecognitionService* speechRecognitionServiceReplacement = nullptr;

const QLoggingCategory& speechRecognitionServiceLog()
{
    return Log::category(QStringLiteral("SpeechRecognition"));
}

bool isDeniedOrRestricted(PermissionStatus status)
{
    return status == PermissionStatus::denied || status == PermissionStatus::restricted;
}

// Gives both spellings of an identifier one form, "en_US" becoming "en-US", so they compare equal.
// Letter case is left alone.
QString normalized(const QString& identifier)
{
    return QString(identifier).replace(u'_', u'-');
}

// The locale's language code ("en"), or nothing when the identifier names no language.
std::optional<QString> languageCode(const QString& identifier)
{
    // QLocale falls back to the C locale for a name it can't parse, so C is read here as "no
    // language".
    const QLocale locale(identifier);
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return std::nullopt;
    return QLocale::languageToCode(locale.language());
}

bool usable(const std::shared_ptr<SpeechRecognizer>& recognizer)
{
    return recognizer && recognizer->isAvailable();
}

}

SpeechRecognitionService::SpeechRecognitionService(std::shared_ptr<SpeechBackend> backend, AudioInputFactory audioInputs,
                                                   Permissions& permissions, PreferredLanguages preferredLanguages, QObject* parent)
    : QObject(parent)
    , m_backend(std::move(backend))
    , m_audioInputs(std::move(audioInputs))
    , m_permissions(permissions)
    , m_preferredLanguages(std::move(preferredLanguages))
{
    // Reads permission states without requesting them, so creating the service opens no prompt.
    refreshSetupStatus();
}

SpeechRecognitionService::~SpeechRecognitionService()
{
    // Ends a running session without emitting isRecordingChanged, unlike stopRecording.
    tearDown();
}

SpeechRecognitionService& SpeechRecognitionService::shared()
{
    if (speechRecognitionServiceReplacement)
        return *speechRecognitionServiceReplacement;
    // Made on the first call that finds no replacement, and kept for the life of the process. It
    // has no parent, so without the explicit C++ ownership a QML engine could take it over and
    // delete it.
    static SpeechRecognitionService* service = [] {
        auto* created = new SpeechRecognitionService(makePocketSphinxBackend(), makeMicrophoneInput, Permissions::shared(),
                                                     [] { return QLocale::system().uiLanguages(); });
        QQmlEngine::setObjectOwnership(created, QQmlEngine::CppOwnership);
        return created;
    }();
    return *service;
}

void SpeechRecognitionService::setShared(SpeechRecognitionService* service)
{
    speechRecognitionServiceReplacement = service;
}

void SpeechRecognitionService::refreshSetupStatus()
{
    // The third flag tells that some recognizer is usable now, for a preferred language or by
    // default, not that a particular locale is.
    setSetup(m_permissions.status(PermissionKind::speechRecognition) == PermissionStatus::authorized,
             m_permissions.status(PermissionKind::microphone) == PermissionStatus::authorized,
             resolveSpeechRecognizer() != nullptr);
}

bool SpeechRecognitionService::hasDeniedDictationPermissions() const
{
    return isDeniedOrRestricted(m_permissions.status(PermissionKind::microphone))
        || isDeniedOrRestricted(m_permissions.status(PermissionKind::speechRecognition));
}

bool SpeechRecognitionService::applyDeniedPermissionsErrorIfNeeded()
{
    refreshSetupStatus();
    if (!hasDeniedDictationPermissions())
        return false;
    // With both permissions denied, speech recognition is the one reported. A permission not yet
    // asked for is not a denial, and then the method returns false and leaves an earlier error
    // standing.
    if (isDeniedOrRestricted(m_permissions.status(PermissionKind::speechRecognition)))
        setError(tr("Speech Recognition is off for Kestovan. Enable it in System Settings → Privacy & Security → Speech Recognition."));
    else
        setError(tr("Microphone is off for Kestovan. Enable it in System Settings → Privacy & Security → Microphone."));
    return true;
}

// A status already decided is answered with a ready future, and just the undetermined one leads to
// a request. The other two setup flags are passed through as they stand, so this step reports on
// speech recognition alone.
QFuture<bool> SpeechRecognitionService::ensureSpeechAuthorization()
{
    switch (m_permissions.status(PermissionKind::speechRecognition)) {
    case PermissionStatus::denied:
    case PermissionStatus::restricted:
        setSetup(false, m_microphoneAuthorized, m_isRecognizerReady);
        setError(tr("Speech Recognition is off for Kestovan. Enable it in System Settings → Privacy & Security → Speech Recognition."));
        return QtFuture::makeReadyFuture(false);
    case PermissionStatus::authorized:
        setSetup(true, m_microphoneAuthorized, m_isRecognizerReady);
        return QtFuture::makeReadyFuture(true);
    case PermissionStatus::notDetermined:
        break;
    }
    return handOff(m_permissions.request(PermissionKind::speechRecognition), this, [this](bool granted) {
        setSetup(granted, m_microphoneAuthorized, m_isRecognizerReady);
        if (!granted)
            setError(tr("Speech Recognition is required to dictate. Enable it in System Settings → Privacy & Security → Speech Recognition."));
        return granted;
    });
}

QFuture<bool> SpeechRecognitionService::ensureMicrophoneAuthorization()
{
    switch (m_permissions.status(PermissionKind::microphone)) {
    case PermissionStatus::denied:
    case PermissionStatus::restricted:
        setSetup(m_isAuthorized, false, m_isRecognizerReady);
        setError(tr("Microphone is off for Kestovan. Enable it in System Settings → Privacy & Security → Microphone."));
        return QtFuture::makeReadyFuture(false);
    case PermissionStatus::authorized:
        setSetup(m_isAuthorized, true, m_isRecognizerReady);
        return QtFuture::makeReadyFuture(true);
    case PermissionStatus::notDetermined:
        break;
    }
    return handOff(m_permissions.request(PermissionKind::microphone), this, [this](bool granted) {
        setSetup(m_isAuthorized, granted, m_isRecognizerReady);
        if (!granted)
            setError(tr("Microphone access is required to dictate. Enable it in System Settings → Privacy & Security → Microphone."));
        return granted;
    });
}

// Asks one permission after the other: a refusal of speech recognition ends the chain with its own
// error, and the microphone is not asked for. The error is cleared once both are granted, so an
// old denial message does not outlast the permission.
QFuture<bool> SpeechRecognitionService::ensureAuthorizedForDictation()
{
    refreshSetupStatus();
    QPointer<SpeechRecognitionService> self(this);
    return handOff(ensureSpeechAuthorization(), this, [self](bool speech) {
        if (!self || !speech)
            return QtFuture::makeReadyFuture(false);
        return handOff(self->ensureMicrophoneAuthorization(), self.data(), [self](bool microphone) {
            if (self && microphone)
                self->setError(std::nullopt);
            return microphone;
        });
    });
}

// Searches the whole list for an exact match before settling for the same language. With "en-GB"
// and "en-US" supported, "en_US" gives "en-US", while "en-AU" gives "en-GB", the first English
// one. The result keeps the spelling of the supported list.
std::optional<QString> SpeechRecognitionService::resolvedLocale(const QString& preferred, const QStringList& supported) const
{
    const QString wanted = normalized(preferred);
    for (const QString& locale : supported) {
        if (normalized(locale) == wanted)
            return locale;
    }
    // Without this return, a supported identifier that names no language would match too, as two
    // empty optionals compare equal.
    const auto code = languageCode(wanted);
    if (!code)
        return std::nullopt;
    for (const QString& locale : supported) {
        if (languageCode(normalized(locale)) == code)
            return locale;
    }
    return std::nullopt;
}

QList<VoiceReplyLanguageOption> SpeechRecognitionService::configuredLanguageOptions() const
{
    const QStringList supported = m_backend->supportedLocales();
    QList<VoiceReplyLanguageOption> options;
    for (const QString& preferred : m_preferredLanguages()) {
        // The limit counts options found, so preferred languages without a supported locale don't
        // use up a place.
        if (options.size() >= 3)
            break;
        const auto locale = resolvedLocale(preferred, supported);
        if (!locale)
            continue;
        // Several preferred languages can resolve to one locale: with just "en-US" supported,
        // "en-AU" and "en-US" yield a single option.
        const bool listed = std::any_of(options.begin(), options.end(), [&](const auto& o) { return o.localeIdentifier == *locale; });
        // A locale whose recognizer is not usable is still listed, marked unavailable.
        if (!listed)
            options.append({*locale, usable(m_backend->recognizer(*locale))});
    }
    if (options.isEmpty()) {
        if (const auto fallback = resolveSpeechRecognizer())
            options.append({fallback->localeIdentifier(), fallback->isAvailable()});
    }
    return options;
}

// Unlike resolvedLocale, this takes availability into account. An unusable exact match leads on to
// the language match, then to the next preferred language, and at last to the backend's default.
// Null means that none of those asked is usable.
std::shared_ptr<SpeechRecognizer> SpeechRecognitionService::resolveSpeechRecognizer() const
{
    const QStringList supported = m_backend->supportedLocales();
    for (const QString& preferred : m_preferredLanguages()) {
        const QString wanted = normalized(preferred);
        for (const QString& locale : supported) {
            if (normalized(locale) == wanted) {
                if (auto recognizer = m_backend->recognizer(locale); usable(recognizer))
                    return recognizer;
            }
        }
        const auto code = languageCode(wanted);
        if (!code)
            continue;
        for (const QString& locale : supported) {
            if (languageCode(normalized(locale)) == code) {
                if (auto recognizer = m_backend->recognizer(locale); usable(recognizer))
                    return recognizer;
                break; // one locale of the language is asked, as the system picks one
            }
        }
    }
    auto fallback = m_backend->defaultRecognizer();
    return usable(fallback) ? fallback : nullptr;
}

void SpeechRecognitionService::startRecording(const QString& localeIdentifier)
{
    if (m_isRecording)
        return;
    // Recording waits for the permission answers, so callers learn of the start through
    // isRecordingChanged and of a refusal through errorChanged.
    handOff(ensureAuthorizedForDictation(), this, [this, localeIdentifier](bool authorized) {
        if (authorized)
            beginRecording(localeIdentifier);
    });
}

void SpeechRecognitionService::beginRecording(const QString& localeIdentifier)
{
    // Tested again because two starts can both pass the first test while a prompt is open; the
    // later one stops here.
    if (m_isRecording)
        return;
    // The requested locale is taken as given, with no fallback to another language. The failure
    // exit below comes before any session state is touched.
    auto recognizer = m_backend->recognizer(localeIdentifier);
    if (!usable(recognizer)) {
        setError(tr("Speech recognition isn't available for %1. Enable Dictation for this language in System Settings.")
                     .arg(displayName(localeIdentifier)));
        return;
    }
    m_activeRecognizer = recognizer;
    m_activeLocale = localeIdentifier;
    // Clears the last session's words and error before new ones can arrive.
    setTranscribedText(QString());
    setError(std::nullopt);

    // Marks this session's results. If it is number 5, tearDown moves the counter to 6, and
    // results still queued with 5 are dropped.
    const quint64 generation = ++m_generation;
    QPointer<SpeechRecognitionService> self(this);
    m_audioInput = m_audioInputs();
    // The task exists before the microphone starts, so the first samples have somewhere to go.
    // From here on, each failure exit has to release it.
    m_task = recognizer->start([self, generation](std::optional<SpeechRecognitionResult> result, std::optional<SpeechRecognitionError> error) {
        // On the recognizer's thread: hand over to the GUI thread.
        QMetaObject::invokeMethod(self.data(), [self, generation, result = std::move(result), error = std::move(error)] {
            if (self)
                self->handleResult(generation, result, error);
        }, Qt::QueuedConnection);
    });

    if (!m_audioInput || m_audioInput->channelCount() == 0) {
        setError(tr("No microphone found."));
        // Called directly because m_isRecording is still false, and stopRecording would return
        // without releasing anything.
        tearDown();
        return;
    }
    // The audio callbacks share ownership of the task, so it stays alive for a late sample even
    // after tearDown has reset m_task.
    std::shared_ptr<SpeechRecognitionTask> task = m_task;
    const auto failure = m_audioInput->start([task](const QByteArray& samples) { task->append(samples); },
                                             [task] { task->endAudio(); });
    if (failure) {
        qCCritical(speechRecognitionServiceLog()).noquote() << "Could not start recording:" << *failure;
        setError(*failure);
        tearDown();
        return;
    }
    // Results are queued, so even one produced during the setup above is handled after this flag
    // is set and is not dropped by handleResult.
    m_isRecording = true;
    emit isRecordingChanged();
    qCInfo(speechRecognitionServiceLog()).noquote() << "Started recording for locale" << localeIdentifier;
}

void SpeechRecognitionService::handleResult(quint64 generation, std::optional<SpeechRecognitionResult> result,
                                            std::optional<SpeechRecognitionError> error)
{
    if (generation != m_generation || !m_isRecording)
        return; // a late word from a dictation already stopped or replaced
    // An error of either kind ends the session; a benign one just does so without a message.
    const bool ends = error.has_value() || (result && result->isFinal);
    const std::optional<QString> errorText = error && !isBenignRecognitionError(*error) ? std::optional(error->description) : std::nullopt;
    // Text is stored before the session ends, so words arriving with the final result or along
    // with an error are kept.
    if (result)
        setTranscribedText(result->text);
    if (ends) {
        if (errorText) {
            qCCritical(speechRecognitionServiceLog()).noquote() << "Recognition error:" << *errorText;
            setError(errorText);
        }
        stopRecording();
    }
}

void SpeechRecognitionService::tearDown()
{
    // Comes first, so that results provoked by stopping or cancelling below are already out of
    // date. The null tests let this run on a half-started session or on none.
    ++m_generation;
    if (m_audioInput)
        m_audioInput->stop();
    if (m_task) {
        m_task->endAudio();
        m_task->cancel();
    }
    m_audioInput.reset();
    m_task.reset();
    m_activeRecognizer.reset();
    m_activeLocale.reset();
}

void SpeechRecognitionService::stopRecording()
{
    if (!m_isRecording)
        return;
    // Everything is released before the signal goes out, so a listener may start a new session
    // from it. The transcribed text and the error stay readable.
    tearDown();
    m_isRecording = false;
    emit isRecordingChanged();
    qCInfo(speechRecognitionServiceLog()) << "Stopped recording";
}

bool SpeechRecognitionService::isBenignRecognitionError(const SpeechRecognitionError& error)
{
    if (error.domain == QLatin1String("kLSRErrorDomain") && error.code == 301)
        return true;
    if (error.domain == QLatin1String("kAFAssistantErrorDomain") && QList<int> {4, 203, 216, 1110}.contains(error.code))
        return true;
    // Matches the wording in any letter case, such as "Request was Cancelled", whatever the domain
    // and code.
    return error.description.toLower().contains(QLatin1String("cancel"));
}

QString SpeechRecognitionService::displayName(const QString& localeIdentifier)
{
    // Goes through the hyphen form and back, so both "en-US" and "en_US" reach ICU as "en_US".
    const icu::Locale locale(normalized(localeIdentifier).replace(u'-', u'_').toUtf8().constData());
    icu::UnicodeString name;
    locale.getDisplayName(name);
    // The length is passed because ICU's buffer need not end in a null character. fromUtf16 copies
    // the text, so it outlives the ICU string.
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(name.getBuffer()), name.length());
    // ICU echoes codes it does not know ("zz" or "zz (ZZ)"): then there is no name.
    if (text.isEmpty() || !languageCode(normalized(localeIdentifier)))
        return localeIdentifier;
    return text;
}

void SpeechRecognitionService::setError(std::optional<QString> error)
{
    // Repeating the same error emits nothing; passing nothing clears it.
    if (m_error == error)
        return;
    m_error = std::move(error);
    emit errorChanged();
}

void SpeechRecognitionService::setTranscribedText(const QString& text)
{
    if (m_transcribedText == text)
        return;
    m_transcribedText = text;
    emit transcribedTextChanged();
}

void SpeechRecognitionService::setSetup(bool authorized, bool microphone, bool recognizerReady)
{
    // The three flags are compared and stored together, so a change to several of them gives one
    // signal, and listeners never see a half-updated set.
    if (m_isAuthorized == authorized && m_microphoneAuthorized == microphone && m_isRecognizerReady == recognizerReady)
        return;
    m_isAuthorized = authorized;
    m_microphoneAuthorized = microphone;
    m_isRecognizerReady = recognizerReady;
    emit setupChanged();
}
