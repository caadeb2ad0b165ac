#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// Live speech recognition: a recognizer per locale turns audio appended to a task into the
// best transcription so far (partial results), then a final one once the audio has ended.
//
// Audio is 16-bit signed little-endian mono PCM at 16 kHz, the format the audio input
// delivers. Handlers run on the recognizer's own thread.
struct SpeechRecognitionError {
    QString domain;
    int code = 0;
    QString description;
};

struct SpeechRecognitionResult {
    QString text;
    bool isFinal = false;
};

class SpeechRecognitionTask {
public:
    virtual ~SpeechRecognitionTask() = default;
    // Safe from any thread (the audio input's).
    virtual void append(const QByteArray& samples) = 0;
    // No more audio: the final result follows.
    virtual void endAudio() = 0;
    // Stops recognising; no result follows.
    virtual void cancel() = 0;
};

class SpeechRecognizer {
public:
    using Handler = std::function<void(std::optional<SpeechRecognitionResult>, std::optional<SpeechRecognitionError>)>;

    virtual ~SpeechRecognizer() = default;
    virtual QString localeIdentifier() const = 0;
    virtual bool isAvailable() const = 0;
    // Starts recognising with partial results; `handler` gets every result and any error.
    virtual std::shared_ptr<SpeechRecognitionTask> start(Handler handler) = 0;
};

class SpeechBackend {
public:
    virtual ~SpeechBackend() = default;
    // Locale identifiers ("en-US") a recognizer exists for; no particular order.
    virtual QStringList supportedLocales() const = 0;
    // A recognizer for the locale, or nothing when none can be made.
    virtual std::shared_ptr<SpeechRecognizer> recognizer(const QString& localeIdentifier) = 0;
    // The recognizer of the system's own language, or nothing.
    virtual std::shared_ptr<SpeechRecognizer> defaultRecognizer() = 0;
};

// PocketSphinx with the English model Debian installs; no locale where the model is missing.
// `modelDirectory` holds "en-us/", "en-us.lm.bin" and "cmudict-en-us.dict".
std::unique_ptr<SpeechBackend> makePocketSphinxBackend(const QString& modelDirectory = QStringLiteral("/usr/share/pocketsphinx/model/en-us"));
