#include "PanelUI/Media/MediaProbeTool.h"

#include "Logging/Log.h"
#include "Paths/CompanionFiles.h"
#include "MediaProbe/MediaProbeProtocol.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QMutex>
#include <QSet>
#include <QThreadPool>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace MediaProbeTool {

namespace {

using namespace MediaProbeProtocol;

const QLoggingCategory& mediaProbeToolLog()
{
    return Log::category(QStringLiteral("Media"));
}

// How long the tool may take to start (it loads FFmpeg) and to answer one request (a frame
// of a large clip on a busy machine) before it is taken for stuck and ended.
constexpr int greetingMilliseconds = 15000;
constexpr int answerMilliseconds = 30000;

const QString unreadable = QStringLiteral("- videos and voice messages show no length and no frame");

}

// A running tool: its process and the program's end of the socket. `io` is held by the one
// session it answers.
struct Session::Tool {
    QString path;
    pid_t pid = 0;
    int socket = -1;
    QMutex io;
    bool greeted = false;
    bool broken = false; // broke off an exchange: ended, answers nothing more

    ~Tool()
    {
        if (socket >= 0)
            ::close(socket);
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) { }
        }
    }

    bool send(const void* data, size_t size) const
    {
#ifdef MSG_NOSIGNAL
        constexpr int flags = MSG_NOSIGNAL; // a tool that went fails the write, not the program
#else
        constexpr int flags = 0; // SO_NOSIGPIPE is set on the socket instead
#endif
        return MediaProbeProtocol::transferAll(const_cast<void*>(data), size,
                           [this](char* bytes, size_t count) { return ::send(socket, bytes, count, flags); });
    }

    bool receive(void* data, size_t size, int timeoutMilliseconds) const
    {
        const QDeadlineTimer deadline(timeoutMilliseconds);
        return MediaProbeProtocol::transferAll(data, size, [&](char* bytes, size_t count) -> ssize_t {
            pollfd ready { socket, POLLIN, 0 };
            const int polled = ::poll(&ready, 1, int(std::max<qint64>(deadline.remainingTime(), 0)));
            if (polled <= 0) {
                if (polled == 0)
                    errno = ETIMEDOUT;
                return -1; // an interrupted poll is tried again
            }
            return ::recv(socket, bytes, count, 0);
        });
    }
};

namespace {

struct State {
    QMutex mutex;
    QString path;                        // set by setPath(); empty: the candidates
    std::optional<QString> found;        // the first candidate that exists, looked up once
    std::shared_ptr<Session::Tool> running;
    QSet<QString> failed;                // paths that could not be used (logged once)
};

State& state()
{
    static State shared;
    return shared;
}

// Drops a tool off the calling thread: ending it waits for its process to go.
void endLater(std::shared_ptr<Session::Tool> tool)
{
    if (!tool)
        return;
    if (QThreadPool* pool = QThreadPool::globalInstance())
        pool->start([tool]() mutable { tool.reset(); });
}

void refuse(State& shared, const QString& path, const QString& reason)
{
    qCWarning(mediaProbeToolLog).noquote() << "The media probe tool at" << path << "cannot be used (" + reason + ")" << unreadable;
    shared.failed.insert(path);
}

// Starts the tool at `path` with one end of a socket pair as its standard input and output.
// Called with the state's lock held; spawning does not wait for the tool to load.
std::shared_ptr<Session::Tool> start(State& shared, const QString& path)
{
    if (path.isEmpty()) {
        qCWarning(mediaProbeToolLog).noquote() << "No media probe tool at" << candidates().join(QStringLiteral(", ")) << unreadable;
        shared.failed.insert(path);
        return nullptr;
    }
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        // Not remembered: the next probe may find a descriptor free.
        qCWarning(mediaProbeToolLog).noquote() << "No socket for the media probe tool:" << std::strerror(errno);
        return nullptr;
    }
#ifdef SO_NOSIGPIPE
    const int on = 1;
    ::setsockopt(ends[0], SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof on);
#endif
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const QByteArray program = QFile::encodeName(path);
    char* arguments[] = { const_cast<char*>(program.constData()), nullptr };
    pid_t pid = 0;
    const int error = ::posix_spawn(&pid, program.constData(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    if (error != 0) {
        ::close(ends[0]);
        refuse(shared, path, QString::fromLocal8Bit(std::strerror(error)));
        return nullptr;
    }
    auto tool = std::make_shared<Session::Tool>();
    tool->path = path;
    tool->pid = pid;
    tool->socket = ends[0];
    qCDebug(mediaProbeToolLog).noquote() << "Started the media probe tool" << path << "as process" << pid;
    return tool;
}

// Whether the tool's process went while it waited for a probe (killed, out of memory): then
// the next probe starts another rather than failing on it. Called with the state's lock held.
bool hasEnded(Session::Tool& tool)
{
    if (tool.pid <= 0)
        return true;
    if (::waitpid(tool.pid, nullptr, WNOHANG) != tool.pid)
        return false;
    tool.pid = 0; // reaped
    return true;
}

bool greets(const Session::Tool& tool)
{
    Greeting greeting {};
    return tool.receive(&greeting, sizeof greeting, greetingMilliseconds)
        && std::memcmp(greeting.magic, magic, sizeof magic) == 0 && greeting.version == version;
}

}

QStringList candidates()
{
#ifdef KESTOVAN_MEDIA_PROBE_BUILD_DIR
    const QString buildFolder = QStringLiteral(KESTOVAN_MEDIA_PROBE_BUILD_DIR);
#else
    const QString buildFolder;
#endif
    return Paths::companionCandidates(QStringLiteral(KESTOVAN_MEDIA_PROBE_FILE), {}, buildFolder);
}

void setPath(const QString& path)
{
    QMutexLocker locker(&state().mutex);
    state().path = path;
}

Session::Session()
{
    State& shared = state();
    std::shared_ptr<Tool> tool;
    {
        QMutexLocker locker(&shared.mutex);
        if (shared.path.isEmpty() && !shared.found)
            shared.found = Paths::firstExisting(candidates()).value_or(QString());
        const QString path = shared.path.isEmpty() ? *shared.found : shared.path;
        if (shared.failed.contains(path))
            return;
        if (shared.running && (shared.running->path != path || hasEnded(*shared.running)))
            shared.running.reset();
        if (!shared.running)
            shared.running = start(shared, path);
        tool = shared.running;
    }
    if (!tool)
        return;
    tool->io.lock();
    if (!tool->greeted && !greets(*tool)) {
        tool->io.unlock();
        QMutexLocker locker(&shared.mutex);
        if (!shared.failed.contains(tool->path))
            refuse(shared, tool->path, QStringLiteral("it is not the media probe tool, or of another version"));
        if (shared.running == tool)
            shared.running.reset();
        return;
    }
    tool->greeted = true;
    m_tool = std::move(tool);
}

Session::~Session()
{
    if (!m_tool)
        return;
    if (!m_tool->broken) {
        const char request = Close;
        m_tool->send(&request, 1);
    }
    m_tool->io.unlock();
    // Released meanwhile: the last session ends the tool, here on its pool thread.
    m_tool.reset();
}

namespace {

// A tool that broke off an exchange is ended; the next session starts another.
void abandon(const std::shared_ptr<Session::Tool>& tool, const QString& file)
{
    qCWarning(mediaProbeToolLog).noquote() << "The media probe tool stopped answering while reading" << file
                                           << "- it shows no length and no frame";
    State& shared = state();
    QMutexLocker locker(&shared.mutex);
    if (shared.running == tool)
        shared.running.reset();
    tool->broken = true;
    if (tool->pid > 0)
        ::kill(tool->pid, SIGKILL);
}

}

std::optional<FileFacts> Session::open(const QString& path)
{
    const QByteArray name = path.toUtf8();
    if (!m_tool || m_tool->broken || name.isEmpty() || quint32(name.size()) > maximumPathLength)
        return std::nullopt;
    const char request = Open;
    const auto length = std::uint32_t(name.size());
    MediaProbeProtocol::FileFacts answer {};
    if (!m_tool->send(&request, 1) || !m_tool->send(&length, sizeof length) || !m_tool->send(name.constData(), length)
        || !m_tool->receive(&answer, sizeof answer, answerMilliseconds)) {
        abandon(m_tool, path);
        return std::nullopt;
    }
    if (!answer.opened)
        return std::nullopt;
    FileFacts facts;
    if (answer.hasDuration)
        facts.duration = answer.duration;
    facts.hasAudio = answer.hasAudio != 0;
    facts.hasVideo = answer.hasVideo != 0;
    facts.width = answer.width;
    facts.height = answer.height;
    facts.quarterTurns = answer.quarterTurns;
    return facts;
}

QImage Session::frame(double atSeconds, QSize maxSize)
{
    if (!m_tool || m_tool->broken)
        return {};
    const char request = Frame;
    FrameSize source {};
    if (!m_tool->send(&request, 1) || !m_tool->send(&atSeconds, sizeof atSeconds)
        || !m_tool->receive(&source, sizeof source, answerMilliseconds)) {
        abandon(m_tool, QStringLiteral("a clip's frame"));
        return {};
    }
    if (source.width <= 0 || source.height <= 0)
        return {};
    const QSize stored(source.width, source.height);
    const QSize scaled = maxSize.isValid() && !maxSize.isEmpty() ? stored.scaled(maxSize, Qt::KeepAspectRatio).expandedTo(QSize(1, 1))
                                                                 : stored;
    QImage image;
    if (qint64(scaled.width()) * scaled.height() <= maximumFramePixels)
        image = QImage(scaled, QImage::Format_RGB32);
    const FrameSize wanted = image.isNull() ? FrameSize {} : FrameSize { scaled.width(), scaled.height() };
    std::uint8_t written = 0;
    if (!m_tool->send(&wanted, sizeof wanted) || (!image.isNull() && !m_tool->receive(&written, 1, answerMilliseconds))) {
        abandon(m_tool, QStringLiteral("a clip's frame"));
        return {};
    }
    if (image.isNull() || !written)
        return {};
    const size_t rowBytes = size_t(scaled.width()) * 4;
    for (int row = 0; row < image.height(); ++row) {
        if (!m_tool->receive(image.scanLine(row), rowBytes, answerMilliseconds)) {
            abandon(m_tool, QStringLiteral("a clip's frame"));
            return {};
        }
    }
    return image;
}

void release()
{
    State& shared = state();
    std::shared_ptr<Session::Tool> ending;
    {
        QMutexLocker locker(&shared.mutex);
        ending = std::move(shared.running);
    }
    // A session under way keeps it until it ends.
    endLater(std::move(ending));
}

bool isRunning()
{
    State& shared = state();
    QMutexLocker locker(&shared.mutex);
    return shared.running != nullptr;
}

qint64 processId()
{
    State& shared = state();
    QMutexLocker locker(&shared.mutex);
    return shared.running ? shared.running->pid : 0;
}

}
