/*
 * Runs ffmpeg as a child process and reports the outcome through a callback. Each conversion has
 * its own process and timer, and ends in one of three ways: time limit, failed start or exit. All
 * three go through one shared closing step, which cuts the process's signals before it calls back.
 */
#include "PanelUI/Media/OpusConverter.h"

#include "Logging/Log.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace {

const QLoggingCategory& opusConverterLog()
{
    return Log::category(QStringLiteral("AudioPlayer"));
}

}

QString OpusConverter::defaultProgram()
{
    const QString found = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    return found.isEmpty() ? QStringLiteral("ffmpeg") : found;
}

OpusConverter::OpusConverter(QString program, int timeoutMilliseconds)
    : m_program(std::move(program)), m_timeout(timeoutMilliseconds)
{
}

QStringList OpusConverter::arguments(const QString& source, const QString& destination)
{
    // With -y an existing destination is overwritten, -nostdin keeps ffmpeg from reading input,
    // and -f mp4 fixes the container whatever the file's suffix.
    return { QStringLiteral("-nostdin"), QStringLiteral("-y"), QStringLiteral("-loglevel"), QStringLiteral("error"),
             QStringLiteral("-i"), source, QStringLiteral("-vn"), QStringLiteral("-c:a"), QStringLiteral("aac"),
             QStringLiteral("-b:a"), QStringLiteral("128000"), QStringLiteral("-f"), QStringLiteral("mp4"), destination };
}

void OpusConverter::convert(const QString& source, const QString& destination, QObject* context, Done done) const
{
    // The context is the parent, so destroying it also destroys the process, its timer and the
    // handlers that would call done.
    auto* process = new QProcess(context);
    auto* limit = new QTimer(process);
    limit->setSingleShot(true);
    auto finish = [process, destination, done](bool succeeded) {
        // Deletion is deferred because this runs inside a handler of the process or its timer.
        process->disconnect();
        process->deleteLater();
        if (!succeeded)
            QFile::remove(destination);
        done(succeeded);
    };
    QObject::connect(limit, &QTimer::timeout, process, [process, finish] {
        qCWarning(opusConverterLog()) << "🔊 [Audio] converter timed out";
        // Disconnected before the kill, or the finished signal it causes could report a second
        // time.
        process->disconnect();
        process->kill();
        finish(false);
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, finish](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return; // a crash or kill also ends in finished()
        qCWarning(opusConverterLog()) << "🔊 [Audio] converter failed:" << process->errorString();
        // A program that cannot be started never emits finished, so this is the one place that
        // reports it.
        finish(false);
    });
    QObject::connect(process, &QProcess::finished, process, [finish](int status, QProcess::ExitStatus exit) {
        // The status only means something after a normal exit, so both are checked.
        const bool succeeded = exit == QProcess::NormalExit && status == 0;
        if (succeeded)
            qCInfo(opusConverterLog()) << "🔊 [Audio] Opus conversion successful";
        else
            qCWarning(opusConverterLog()) << "🔊 [Audio] converter failed with status:" << status;
        finish(succeeded);
    });
    // The tool's messages quote the file names: they are not passed on to our log.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(m_program, arguments(source, destination), QIODevice::ReadOnly);
    limit->start(m_timeout);
}
