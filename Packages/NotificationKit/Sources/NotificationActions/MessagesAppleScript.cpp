/*
 * Builds AppleScript that sends a text or a recorded file to a Messages buddy, and runs it through
 * osascript without blocking the caller. A send first looks for an installed sender, which takes
 * the whole message; otherwise it builds the script and awaits the child process. The tool's path
 * and the sender are process-wide state behind one mutex. Automation permission is queried
 * separately, and sending does not check it first.
 */
#include "NotificationActions/MessagesAppleScript.h"

#include "AppleEvents/AppleEventPermission.h"
#include "Logging/Log.h"

#include <QCoro/QCoroFuture>
#include <QMutex>
#include <QProcess>
#include <QPromise>

namespace {

const QLoggingCategory& messagesAppleScriptLog()
{
    return Log::category(QStringLiteral("MessagesReply"));
}

// Guards both `osascript` and `installedSender`.
QMutex executableMutex;
QString osascript = QStringLiteral("/usr/bin/osascript");
MessagesAppleScript::Sender installedSender;

QString buddyLines(const QString& handle)
{
    return QStringLiteral("tell application \"Messages\"\n"
                          "    set targetBuddy to buddy \"%1\" of (first service whose service type is iMessage)\n")
        .arg(MessagesAppleScript::escaped(handle));
}

}

QString MessagesAppleScript::escaped(const QString& value)
{
    QString result = value;
    // Backslashes must go first. In the other order a lone quotation mark would become \" and then
    // \\", where the doubled backslash is a literal one and the mark ends the string.
    result.replace(u'\\', QStringLiteral("\\\\"));
    result.replace(u'"', QStringLiteral("\\\""));
    return result;
}

QString MessagesAppleScript::script(const QString& text, const QString& handle)
{
    // `arg` fills only the second literal, so a "%1" inside the handle is left as it is.
    return buddyLines(handle) + QStringLiteral("    send \"%1\" to targetBuddy\nend tell").arg(escaped(text));
}

QString MessagesAppleScript::voiceScript(const QUrl& audioFile, const std::optional<QString>& caption, const QString& handle)
{
    QString lines = buddyLines(handle);
    // The caption goes out as a message of its own, ahead of the file; an empty one is skipped.
    if (caption && !caption->isEmpty())
        lines += QStringLiteral("    send \"%1\" to targetBuddy\n").arg(escaped(*caption));
    lines += QStringLiteral("    send POSIX file \"%1\" to targetBuddy\nend tell").arg(escaped(audioFile.path()));
    return lines;
}

QString MessagesAppleScript::executable()
{
    QMutexLocker lock(&executableMutex);
    return osascript;
}

void MessagesAppleScript::setExecutable(const QString& path)
{
    QMutexLocker lock(&executableMutex);
    // An empty path restores the default tool.
    osascript = path.isEmpty() ? QStringLiteral("/usr/bin/osascript") : path;
}

QCoro::Task<bool> MessagesAppleScript::run(QString script)
{
    // The exit status, or nothing when the tool could not be started. Waiting on the process's
    // own signals: a tool that is missing answers at once instead of after a start timeout.
    QProcess process;
    // Only standard output is discarded; standard error stays readable for the log below.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setProgram(executable());
    process.setArguments({ QStringLiteral("-e"), script });
    QPromise<std::optional<int>> ended;
    ended.start();
    QFuture<std::optional<int>> status = ended.future();
    // The handlers capture locals by reference; these live in the coroutine's frame, which lasts
    // beyond the await.
    QObject::connect(&process, &QProcess::finished, &process, [&ended](int code, QProcess::ExitStatus exit) {
        // A crash has no meaningful exit code, so -1 stands for it and counts as a failure.
        ended.addResult(exit == QProcess::NormalExit ? std::optional(code) : std::optional(-1));
        ended.finish();
    });
    QObject::connect(&process, &QProcess::errorOccurred, &process, [&ended, &process](QProcess::ProcessError error) {
        // After a crash `finished` is emitted too, so answering here as well would complete the
        // promise twice. Only a failed start has no `finished` to follow.
        if (error != QProcess::FailedToStart)
            return;
        qCCritical(messagesAppleScriptLog).noquote() << "osascript failed to launch:" << process.errorString();
        ended.addResult(std::nullopt);
        ended.finish();
    });
    process.start();
    const std::optional<int> code = co_await status;
    if (code && *code != 0) {
        const QString errors = QString::fromUtf8(process.readAllStandardError());
        // The error quotes the buddy and the message: user data, shown only with debug logging.
        qCCritical(messagesAppleScriptLog).noquote() << "osascript exited" << *code << ":" << Log::redacted(messagesAppleScriptLog(), errors.trimmed());
    }
    // An empty `code`, from a tool that did not start, compares unequal to 0 and gives false.
    co_return code == 0;
}

void MessagesAppleScript::setSender(Sender sender)
{
    QMutexLocker lock(&executableMutex);
    installedSender = std::move(sender);
}

QCoro::Task<bool> MessagesAppleScript::send(OutgoingMessage message)
{
    // Copied out under the lock, so that the mutex is not held while the send is awaited.
    Sender sender;
    {
        QMutexLocker lock(&executableMutex);
        sender = installedSender;
    }
    if (sender)
        co_return co_await sender(std::move(message));
    // A file takes precedence: `text` is then ignored and only the caption accompanies it.
    QString text = message.file ? voiceScript(*message.file, message.caption, message.handle) : script(message.text, message.handle);
    co_return co_await run(std::move(text));
}

MessagesAppleScript::AutomationStatus MessagesAppleScript::statusFromCode(int code)
{
    switch (code) {
    case AppleEventPermission::allowed:
        return AutomationStatus::granted;
    case AppleEventPermission::notPermitted:
        return AutomationStatus::denied;
    case AppleEventPermission::wouldRequireConsent:
        return AutomationStatus::notDetermined;
    default:
        return AutomationStatus::unknown;
    }
}

MessagesAppleScript::AutomationStatus MessagesAppleScript::automationStatus()
{
    return statusFromCode(AppleEventPermission::shared()->determine(messagesBundleID, false));
}

MessagesAppleScript::AutomationStatus MessagesAppleScript::requestAutomation()
{
    return statusFromCode(AppleEventPermission::shared()->determine(messagesBundleID, true));
}
