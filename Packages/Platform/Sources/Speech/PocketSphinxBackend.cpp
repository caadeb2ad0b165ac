#include "Speech/SpeechRecognizer.h"

#include "Speech/DictationInterface.h"
#include "Speech/DictationModule.h"

#include <QFileInfo>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

const QString englishLocale = QStringLiteral("en-US");
const QString errorDomain = QStringLiteral("PocketSphinx");

struct Model {
    QString acoustic;
    QString languageModel;
    QString dictionary;

    bool isInstalled() const
    {
        return QFileInfo(acoustic).isDir() && QFileInfo::exists(languageModel) && QFileInfo::exists(dictionary);
    }
};

// What the recognising thread and the task share; the thread keeps it alive until it ends,
// so dropping a task never waits for the decoder.
struct Work {
    enum class Kind { samples, end, cancel };
    struct Item {
        Kind kind;
        QByteArray samples;
    };

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Item> queue;

    void push(Item item)
    {
        {
            std::lock_guard lock(mutex);
            queue.push_back(std::move(item));
        }
        wake.notify_one();
    }

    Item next()
    {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return !queue.empty(); });
        Item item = std::move(queue.front());
        queue.pop_front();
        return item;
    }
};

// Runs on the task's own thread, which also loads the dictation module on the first task.
void recognise(const Model& model, const std::shared_ptr<Work>& work, const SpeechRecognizer::Handler& handler)
{
    const KestovanDictation* dictation = DictationModule::functions();
    if (!dictation) {
        handler(std::nullopt, SpeechRecognitionError {errorDomain, 2, QStringLiteral("Dictation is not installed.")});
        return;
    }
    const QByteArray acoustic = model.acoustic.toLocal8Bit();
    const QByteArray languageModel = model.languageModel.toLocal8Bit();
    const QByteArray dictionary = model.dictionary.toLocal8Bit();
    KestovanDictationDecoder* decoder = dictation->open(acoustic.constData(), languageModel.constData(), dictionary.constData());
    if (!decoder) {
        handler(std::nullopt, SpeechRecognitionError {errorDomain, 1, QStringLiteral("The speech model could not be loaded.")});
        return;
    }

    QString lastText;
    bool running = true;
    while (running) {
        Work::Item item = work->next();
        switch (item.kind) {
        case Work::Kind::samples: {
            const auto* samples = reinterpret_cast<const short*>(item.samples.constData());
            const char* hypothesis = dictation->process(decoder, samples, size_t(item.samples.size()) / sizeof(short));
            const QString text = QString::fromUtf8(hypothesis ? hypothesis : "").trimmed();
            if (!text.isEmpty() && text != lastText) {
                lastText = text;
                handler(SpeechRecognitionResult {text, false}, std::nullopt);
            }
            break;
        }
        case Work::Kind::end: {
            const char* hypothesis = dictation->finish(decoder);
            handler(SpeechRecognitionResult {QString::fromUtf8(hypothesis ? hypothesis : "").trimmed(), true}, std::nullopt);
            running = false;
            break;
        }
        case Work::Kind::cancel:
            running = false;
            break;
        }
    }
    dictation->close(decoder);
}

class PocketSphinxTask final : public SpeechRecognitionTask {
public:
    PocketSphinxTask(const Model& model, SpeechRecognizer::Handler handler) : m_work(std::make_shared<Work>())
    {
        std::thread(recognise, model, m_work, std::move(handler)).detach();
    }
    ~PocketSphinxTask() override { cancel(); }

    void append(const QByteArray& samples) override { m_work->push({Work::Kind::samples, samples}); }
    void endAudio() override { m_work->push({Work::Kind::end, {}}); }
    void cancel() override { m_work->push({Work::Kind::cancel, {}}); }

private:
    std::shared_ptr<Work> m_work;
};

class PocketSphinxRecognizer final : public SpeechRecognizer {
public:
    explicit PocketSphinxRecognizer(Model model) : m_model(std::move(model)) {}
    QString localeIdentifier() const override { return englishLocale; }
    bool isAvailable() const override { return m_model.isInstalled(); }
    std::shared_ptr<SpeechRecognitionTask> start(Handler handler) override
    {
        return std::make_shared<PocketSphinxTask>(m_model, std::move(handler));
    }

private:
    Model m_model;
};

class PocketSphinxBackend final : public SpeechBackend {
public:
    explicit PocketSphinxBackend(const QString& directory)
        : m_model {directory + QStringLiteral("/en-us"), directory + QStringLiteral("/en-us.lm.bin"),
                   directory + QStringLiteral("/cmudict-en-us.dict")}
    {
    }

    QStringList supportedLocales() const override
    {
        return m_model.isInstalled() ? QStringList {englishLocale} : QStringList();
    }

    std::shared_ptr<SpeechRecognizer> recognizer(const QString& localeIdentifier) override
    {
        if (!m_model.isInstalled() || QString(localeIdentifier).replace(u'_', u'-') != englishLocale)
            return nullptr;
        return std::make_shared<PocketSphinxRecognizer>(m_model);
    }

    std::shared_ptr<SpeechRecognizer> defaultRecognizer() override { return recognizer(englishLocale); }

private:
    Model m_model;
};

}

std::unique_ptr<SpeechBackend> makePocketSphinxBackend(const QString& modelDirectory)
{
    return std::make_unique<PocketSphinxBackend>(modelDirectory);
}
