#include "Speech/ScriptedSpeech.h"

namespace {

class ScriptedRecognizer final : public SpeechRecognizer {
public:
    ScriptedRecognizer(ScriptedSpeechBackend& backend, QString locale, bool available)
        : m_backend(backend), m_locale(std::move(locale)), m_available(available)
    {
    }
    QString localeIdentifier() const override { return m_locale; }
    bool isAvailable() const override { return m_available; }
    std::shared_ptr<SpeechRecognitionTask> start(Handler handler) override
    {
        auto task = std::make_shared<ScriptedRecognitionTask>(std::move(handler));
        m_backend.tasks.append(task);
        return task;
    }

private:
    ScriptedSpeechBackend& m_backend;
    QString m_locale;
    bool m_available;
};

}

std::shared_ptr<SpeechRecognizer> ScriptedSpeechBackend::recognizer(const QString& localeIdentifier)
{
    if (!locales.contains(localeIdentifier))
        return nullptr;
    return std::make_shared<ScriptedRecognizer>(*this, localeIdentifier, !unavailable.contains(localeIdentifier));
}

std::shared_ptr<SpeechRecognizer> ScriptedSpeechBackend::defaultRecognizer()
{
    return defaultLocale ? recognizer(*defaultLocale) : nullptr;
}

std::optional<QString> ScriptedAudioInput::start(Tap tap, Ended ended)
{
    if (m_script->startFailure)
        return m_script->startFailure;
    m_script->isRunning = true;
    m_script->tap = std::move(tap);
    m_script->ended = std::move(ended);
    return std::nullopt;
}

void ScriptedAudioInput::stop()
{
    m_script->isRunning = false;
    m_script->tap = nullptr;
    m_script->ended = nullptr;
}
