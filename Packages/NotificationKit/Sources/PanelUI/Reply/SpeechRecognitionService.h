#pragma once

#include "Speech/AudioInput.h"
#include "Speech/SpeechRecognizer.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

class Permissions;
enum class PermissionStatus;

// One dictation language offered in the composer: a locale the recognizer supports, and
// whether a recognizer for it can work right now.
struct VoiceReplyLanguageOption {
    QString localeIdentifier; // identity
    bool isAvailable = false;

    const QString& id() const { return localeIdentifier; }
    friend bool operator==(const VoiceReplyLanguageOption&, const VoiceReplyLanguageOption&) = default;
};

inline size_t qHash(const VoiceReplyLanguageOption& option, size_t seed = 0)
{
    return qHashMulti(seed, option.localeIdentifier, option.isAvailable);
}

// Turns the user's speech into reply text: checks the speech-recognition and microphone
// permissions, offers up to three dictation languages from the user's preferred languages,
// runs one live recognition at a time and publishes the running transcription and any
// error text. One process-wide instance; every state change happens on the GUI thread.
class SpeechRecognitionService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shared dictation service is handed to the composer.")
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY isRecordingChanged)
    Q_PROPERTY(QString transcribedText READ transcribedText NOTIFY transcribedTextChanged)
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)
    Q_PROPERTY(bool isAuthorized READ isAuthorized NOTIFY setupChanged)
    Q_PROPERTY(bool microphoneAuthorized READ microphoneAuthorized NOTIFY setupChanged)
    Q_PROPERTY(bool isRecognizerReady READ isRecognizerReady NOTIFY setupChanged)
    Q_PROPERTY(QString activeRecordingLocaleIdentifier READ activeLocaleText NOTIFY isRecordingChanged)

public:
    using AudioInputFactory = std::function<std::unique_ptr<AudioInput>()>;
    using PreferredLanguages = std::function<QStringList()>;

    SpeechRecognitionService(std::shared_ptr<SpeechBackend> backend, AudioInputFactory audioInputs, Permissions& permissions,
                             PreferredLanguages preferredLanguages, QObject* parent = nullptr);
    ~SpeechRecognitionService() override;

    // PocketSphinx over the default microphone, the stored permissions and the system's
    // preferred languages, unless replaced.
    static SpeechRecognitionService& shared();
    static void setShared(SpeechRecognitionService* service);

    bool isRecording() const { return m_isRecording; }
    const QString& transcribedText() const { return m_transcribedText; }
    const std::optional<QString>& error() const { return m_error; }
    QString errorText() const { return m_error.value_or(QString()); }
    bool isAuthorized() const { return m_isAuthorized; }
    bool microphoneAuthorized() const { return m_microphoneAuthorized; }
    bool isRecognizerReady() const { return m_isRecognizerReady; }
    const std::optional<QString>& activeRecordingLocaleIdentifier() const { return m_activeLocale; }
    QString activeLocaleText() const { return m_activeLocale.value_or(QString()); }

    // Reads both permissions without asking and whether a recognizer is usable.
    Q_INVOKABLE void refreshSetupStatus();
    bool hasDeniedDictationPermissions() const;
    // When a permission is denied, says which in `error`; whether one is.
    Q_INVOKABLE bool applyDeniedPermissionsErrorIfNeeded();
    // Asks for what nobody has decided yet; whether dictation may run.
    QFuture<bool> ensureAuthorizedForDictation();
    // At most three, in the order of the user's preferred languages; computed on every call.
    QList<VoiceReplyLanguageOption> configuredLanguageOptions() const;
    // Begins dictating in the locale once the permissions are confirmed; returns at once.
    Q_INVOKABLE void startRecording(const QString& localeIdentifier);
    Q_INVOKABLE void stopRecording();
    Q_INVOKABLE void clearError() { setError(std::nullopt); }

    // Recognizer errors that only mean the recognition was ended or found no speech.
    static bool isBenignRecognitionError(const SpeechRecognitionError& error);
    // The locale's name in the user's language ("English (United States)"), else the identifier.
    static QString displayName(const QString& localeIdentifier);

signals:
    void isRecordingChanged();
    void transcribedTextChanged();
    void errorChanged();
    void setupChanged();

private:
    void beginRecording(const QString& localeIdentifier);
    void handleResult(quint64 generation, std::optional<SpeechRecognitionResult> result, std::optional<SpeechRecognitionError> error);
    void tearDown();
    std::shared_ptr<SpeechRecognizer> resolveSpeechRecognizer() const;
    std::optional<QString> resolvedLocale(const QString& preferred, const QStringList& supported) const;
    QFuture<bool> ensureSpeechAuthorization();
    QFuture<bool> ensureMicrophoneAuthorization();
    void setError(std::optional<QString> error);
    void setTranscribedText(const QString& text);
    void setSetup(bool authorized, bool microphone, bool recognizerReady);

    std::shared_ptr<SpeechBackend> m_backend;
    AudioInputFactory m_audioInputs;
    Permissions& m_permissions;
    PreferredLanguages m_preferredLanguages;

    bool m_isRecording = false;
    QString m_transcribedText;
    std::optional<QString> m_error;
    bool m_isAuthorized = false;
    bool m_microphoneAuthorized = false;
    bool m_isRecognizerReady = false;
    std::optional<QString> m_activeLocale;

    // The running dictation; `m_generation` tells its callbacks from those of one already
    // stopped or replaced, which are dropped.
    std::unique_ptr<AudioInput> m_audioInput;
    std::shared_ptr<SpeechRecognitionTask> m_task;
    std::shared_ptr<SpeechRecognizer> m_activeRecognizer;
    quint64 m_generation = 0;
};
