// Feeds arbitrary answers of the lyrics service to one lookup (its "get-cached", "get" and
// "search" requests in turn), through a network that answers from the input, and aborts when
// the lookup breaks its promises: it reports exactly once, after at most three requests; what
// it reports loaded has words or is instrumental, and synced lines in order; every request
// failing reports no answer, every one a 404 reports the lyrics unavailable.
//
// The first input byte picks each request's status (2 bits each: 200, 404, 500, no
// connection) and whether the track's length is known; the rest holds the bodies in request
// order, split at NUL bytes. With KESTOVAN_FUZZ_SEEDS set to a folder, it writes answers of
// the forms the service gives there and exits.
#include "WidgetsPanel/Music/Lyrics/LrclibClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void brokenLookup(const char* promise)
{
    std::fprintf(stderr, "lyrics-answers-fuzzer: %s\n", promise);
    std::abort();
}

enum class Status { ok, notFound, serverError, noConnection };

// A finished reply holding one answer, delivered on the next turn of the event loop.
class AnswerReply final : public QNetworkReply {
public:
    AnswerReply(const QNetworkRequest& request, Status status, QByteArray body, QObject* parent)
        : QNetworkReply(parent)
        , m_body(std::move(body))
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(QNetworkAccessManager::GetOperation);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        switch (status) {
        case Status::ok: setAttribute(QNetworkRequest::HttpStatusCodeAttribute, 200); break;
        case Status::notFound:
            setAttribute(QNetworkRequest::HttpStatusCodeAttribute, 404);
            setError(ContentNotFoundError, QStringLiteral("Not found"));
            break;
        case Status::serverError:
            setAttribute(QNetworkRequest::HttpStatusCodeAttribute, 500);
            setError(InternalServerError, QStringLiteral("Server error"));
            break;
        case Status::noConnection:
            m_body.clear();
            setError(ConnectionRefusedError, QStringLiteral("Connection refused"));
            break;
        }
        QMetaObject::invokeMethod(this, [this] {
            setFinished(true);
            if (!m_body.isEmpty())
                emit readyRead();
            emit finished();
        }, Qt::QueuedConnection);
    }
    void abort() override { setError(OperationCanceledError, QStringLiteral("Aborted")); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_body.size() - m_read + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* into, qint64 most) override
    {
        const qint64 count = std::min<qint64>(most, m_body.size() - m_read);
        if (count <= 0)
            return isFinished() ? -1 : 0;
        std::memcpy(into, m_body.constData() + m_read, size_t(count));
        m_read += count;
        return count;
    }

private:
    QByteArray m_body;
    qint64 m_read = 0;
};

// Answers each request with the next of the input's answers.
class AnswersNetwork final : public QNetworkAccessManager {
public:
    QList<std::pair<Status, QByteArray>> answers;
    int requests = 0;

protected:
    QNetworkReply* createRequest(Operation, const QNetworkRequest& request, QIODevice*) override
    {
        const auto answer = requests < answers.size() ? answers[requests] : std::pair { Status::noConnection, QByteArray() };
        ++requests;
        return new AnswerReply(request, answer.first, answer.second, this);
    }
};

AnswersNetwork* network = nullptr;

void writeAnswerSeeds(const QString& folder)
{
    const QByteArray synced = R"({"id":1,"trackName":"Harbour Lights","artistName":"The Sample Band","duration":185,)"
                              R"("instrumental":false,"plainLyrics":"Lanterns on the water\nThe harbour hums",)"
                              R"("syncedLyrics":"[00:00.50]Lanterns on the water\n[00:05.00]The harbour hums\n[00:20.00]"})";
    const QByteArray plain = R"({"duration":161,"instrumental":false,"plainLyrics":"Paper boats, paper boats","syncedLyrics":null})";
    const QByteArray instrumental = R"({"duration":210,"instrumental":true,"plainLyrics":null,"syncedLyrics":null})";
    const QByteArray notFound = R"({"code":404,"name":"TrackNotFound","message":"Failed to find specified track"})";
    const QList<QByteArray> seeds = {
        char(0x40) + synced,                                                   // found in the cache
        char(0x45) + notFound + '\0' + notFound + '\0' + '[' + plain + ',' + synced + ']', // found by searching
        char(0x42) + QByteArray() + '\0' + instrumental,                      // the cache fails, the service knows it
        char(0x15) + notFound + '\0' + notFound + '\0' + "[]",                 // nowhere
    };
    QDir().mkpath(folder);
    for (qsizetype index = 0; index < seeds.size(); ++index) {
        QFile file(QStringLiteral("%1/answers-%2").arg(folder).arg(index));
        if (file.open(QIODevice::WriteOnly))
            file.write(seeds[index]);
    }
}

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    if (qEnvironmentVariableIsSet("KESTOVAN_FUZZ_SEEDS")) {
        writeAnswerSeeds(qEnvironmentVariable("KESTOVAN_FUZZ_SEEDS"));
        std::exit(0);
    }
    network = new AnswersNetwork;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t choice = data[0];
    const QList<QByteArray> bodies = QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)).split('\0');
    network->answers.clear();
    network->requests = 0;
    for (int request = 0; request < 3; ++request)
        network->answers.append({ Status((choice >> (2 * request)) & 0x03), bodies.value(request) });

    const LyricsKey key = LyricsKey::of(QStringLiteral("Harbour Lights"), QStringLiteral("The Sample Band"),
                                        QStringLiteral("Kestovan Sessions"), (choice & 0x40) ? 185 : 0);
    int reports = 0;
    std::optional<LyricsState> reported;
    {
        LrclibLookup lookup(*network, QUrl(QStringLiteral("http://127.0.0.1:8909/api/")), key);
        QObject::connect(&lookup, &LrclibLookup::finished, [&](const std::optional<LyricsState>& state) {
            ++reports;
            reported = state;
        });
        lookup.start();
        for (int turn = 0; turn < 50 && reports == 0; ++turn)
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    if (reports != 1)
        brokenLookup("a lookup did not report exactly once");
    if (network->requests > 3)
        brokenLookup("a lookup asked more than three times");
    const auto statusOf = [&](int request) { return network->answers[request].first; };
    bool allFailed = true;
    bool allNotFound = true;
    for (int request = 0; request < network->requests; ++request) {
        allFailed = allFailed && (statusOf(request) == Status::serverError || statusOf(request) == Status::noConnection);
        allNotFound = allNotFound && statusOf(request) == Status::notFound;
    }
    if (allFailed && reported)
        brokenLookup("a lookup whose every request failed reported an answer");
    if (allNotFound && (!reported || reported->kind != LyricsState::Kind::unavailable))
        brokenLookup("a lookup the service never knew did not report the lyrics unavailable");
    if (reported) {
        const Lyrics& lyrics = reported->lyrics;
        if (reported->kind == LyricsState::Kind::loading)
            brokenLookup("a lookup reported itself still loading");
        if (reported->kind == LyricsState::Kind::loaded && lyrics.plainText.isEmpty() && !lyrics.isInstrumental)
            brokenLookup("loaded lyrics have no words");
        for (qsizetype index = 1; index < lyrics.lines.size(); ++index) {
            if (lyrics.lines[index].timestamp < lyrics.lines[index - 1].timestamp || lyrics.lines[index].id != index)
                brokenLookup("synced lines are out of order");
        }
    }
    return 0;
}
