#include "Sound/PlayableSoundFiles.h"

#include "Logging/Log.h"
#include "Paths/Paths.h"
#include "PrivateFiles/PrivateFiles.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

namespace {

const QLoggingCategory& playableSoundLog()
{
    return Log::category(QStringLiteral("Sounds"));
}

// A sound of thirty seconds at most converts in well under this.
constexpr int conversionLimitMilliseconds = 15000;

}

// Shared with the conversions under way, which may end after this object.
struct PlayableSoundFiles::Conversions {
    // copy path -> who waits for it, while the program makes it
    QHash<QString, QList<std::pair<QPointer<QObject>, Done>>> waiting;
    // copies the program refused to make: the file is not a sound it reads
    QSet<QString> refused;
};

PlayableSoundFiles::PlayableSoundFiles(QString copiesFolder, QString program)
    : m_folder(std::move(copiesFolder)), m_program(std::move(program)), m_running(std::make_shared<Conversions>())
{
}

QString PlayableSoundFiles::defaultProgram()
{
    const QString found = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    return found.isEmpty() ? QStringLiteral("ffmpeg") : found;
}

QString PlayableSoundFiles::defaultFolder()
{
    const QString temporary = Paths::temporary();
    return temporary.isEmpty() ? QString() : Paths::join(temporary, QStringLiteral("Kestovan Sounds"));
}

bool PlayableSoundFiles::isResource(const QString& filePath)
{
    return filePath.startsWith(QStringLiteral("qrc:")) || filePath.startsWith(u':');
}

bool PlayableSoundFiles::needsCopy(const QString& filePath)
{
    return !isResource(filePath) && QFileInfo(filePath).suffix().compare(QStringLiteral("wav"), Qt::CaseInsensitive) != 0;
}

QString PlayableSoundFiles::copyPath(const QString& filePath) const
{
    const QFileInfo info(filePath);
    const QString key = QStringLiteral("%1\n%2\n%3")
                            .arg(info.absoluteFilePath())
                            .arg(info.size())
                            .arg(info.lastModified().toMSecsSinceEpoch());
    const QByteArray digest = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return QDir(m_folder).filePath(QString::fromLatin1(digest) + QStringLiteral(".wav"));
}

void PlayableSoundFiles::playable(const QString& filePath, QObject* context, Done done)
{
    if (needsCopy(filePath))
        converted(filePath, context, std::move(done));
    else
        done(filePath);
}

void PlayableSoundFiles::converted(const QString& filePath, QObject* context, Done done)
{
    // Nothing in a folder others can reach is trusted or written.
    if (!PrivateFiles::ensurePrivateFolder(m_folder)) {
        qCWarning(playableSoundLog(), "the folder for sound copies is not private to this user; not converting");
        done(QString());
        return;
    }
    const QString copy = copyPath(filePath);
    if (PrivateFiles::isOwnRegularFile(copy)) {
        done(copy);
        return;
    }
    if (m_running->refused.contains(copy)) {
        done(QString());
        return;
    }
    // A burst of banners asks for the same tone many times before its copy is ready.
    auto& waiting = m_running->waiting[copy];
    waiting.append({ QPointer<QObject>(context), std::move(done) });
    if (waiting.size() > 1)
        return;
    ++m_conversions;
    // Written into a new file of its own and renamed when complete, so a copy is never
    // partial; the rename replaces whatever has the name (a link itself, not its target).
    const std::optional<QString> created = PrivateFiles::createUnique(m_folder, QFileInfo(copy).completeBaseName() + u'.', QStringLiteral(".part"));
    if (!created) {
        qCWarning(playableSoundLog(), "no file could be made for a sound copy");
        for (const auto& [waiter, waitingDone] : m_running->waiting.take(copy))
            if (waiter)
                waitingDone(QString());
        return;
    }
    const QString partial = *created;
    auto* process = new QProcess(context);
    auto* limit = new QTimer(process);
    limit->setSingleShot(true);
    const std::weak_ptr<Conversions> running = m_running;
    auto finish = [process, partial, copy, running](bool converted, bool refused) {
        process->disconnect();
        process->deleteLater();
        const bool made = converted && std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(copy).constData()) == 0;
        if (!made) {
            QFile::remove(partial);
            // The caller hears of it (an empty path) and says so in its own words.
            qCDebug(playableSoundLog(), "a sound could not be converted for playing");
        }
        const auto state = running.lock();
        if (!state)
            return;
        if (refused)
            state->refused.insert(copy);
        for (const auto& [waiter, done] : state->waiting.take(copy))
            if (waiter)
                done(made ? copy : QString());
    };
    // A context gone while the program runs takes the conversion with it: the next request
    // starts again. (A finished conversion has disconnected this already.)
    QObject::connect(process, &QObject::destroyed, [running, copy] {
        if (const auto state = running.lock())
            state->waiting.remove(copy);
    });
    QObject::connect(limit, &QTimer::timeout, process, [process, finish] {
        process->disconnect();
        process->kill();
        finish(false, false);
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [finish](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(false, false); // anything else also ends in finished()
    });
    QObject::connect(process, &QProcess::finished, process, [finish](int status, QProcess::ExitStatus exit) {
        const bool converted = exit == QProcess::NormalExit && status == 0;
        finish(converted, exit == QProcess::NormalExit && !converted);
    });
    // The tool's messages quote the file's name: they stay out of the log.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    limit->start(conversionLimitMilliseconds);
    process->start(m_program, {QStringLiteral("-nostdin"), QStringLiteral("-y"), QStringLiteral("-loglevel"),
                               QStringLiteral("error"), QStringLiteral("-i"), filePath, QStringLiteral("-vn"),
                               QStringLiteral("-c:a"), QStringLiteral("pcm_s16le"), QStringLiteral("-f"), QStringLiteral("wav"), partial});
}
