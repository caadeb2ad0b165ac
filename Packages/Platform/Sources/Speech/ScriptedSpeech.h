#pragma once

#include "Speech/AudioInput.h"
#include "Speech/SpeechRecognizer.h"

#include <QHash>
#include <QList>
#include <QSet>

// Speech recognition whose locales, availability and results a test or the sample run
// scripts. Results are delivered from the calling thread by `deliver`.
class ScriptedRecognitionTask final : public SpeechRecognitionTask {
public:
    explicit ScriptedRecognitionTask(SpeechRecognizer::Handler handler) : m_handler(std::move(handler)) {}

    void append(const QByteArray& samples) override { appendedBytes += samples.size(); }
    void endAudio() override { endedAudio = true; }
    void cancel() override { cancelled = true; }

    // Calls the handler as the recognizer would.
    void deliver(std::optional<SpeechRecognitionResult> result, std::optional<SpeechRecognitionError> error = std::nullopt)
    {
        m_handler(std::move(result), std::move(error));
    }

    qsizetype appendedBytes = 0;
    bool endedAudio = false;
    bool cancelled = false;

private:
    SpeechRecognizer::Handler m_handler;
};

class ScriptedSpeechBackend final : public SpeechBackend {
public:
    QStringList locales;            // supported
    QSet<QString> unavailable;      // supported but not available now
    std::optional<QString> defaultLocale;
    QList<std::shared_ptr<ScriptedRecognitionTask>> tasks; // every task started, oldest first

    QStringList supportedLocales() const override { return locales; }
    std::shared_ptr<SpeechRecognizer> recognizer(const QString& localeIdentifier) override;
    std::shared_ptr<SpeechRecognizer> defaultRecognizer() override;
};

// An audio input that delivers only what a test feeds it.
class ScriptedAudioInput final : public AudioInput {
public:
    struct Script {
        int channelCount = 1;
        std::optional<QString> startFailure;
        bool isRunning = false;
        Tap tap;
        Ended ended;
    };
    explicit ScriptedAudioInput(std::shared_ptr<Script> script) : m_script(std::move(script)) {}

    int channelCount() const override { return m_script->channelCount; }
    std::optional<QString> start(Tap tap, Ended ended) override;
    void stop() override;

private:
    std::shared_ptr<Script> m_script;
};
