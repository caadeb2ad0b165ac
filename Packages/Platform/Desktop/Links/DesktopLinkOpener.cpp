#include "Links/DesktopLinkOpener.h"

#include "Workspace/Workspace.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <optional>

namespace {

QMutex& linkLauncherMutex()
{
    static QMutex mutex;
    return mutex;
}

std::optional<QString>& chosenLinkLauncher()
{
    static std::optional<QString> program;
    return program;
}

bool openLinkOnThisThread(const QUrl& url)
{
    const QString program = DesktopLinkOpener::launcher();
    if (program.isEmpty())
        return QDesktopServices::openUrl(url);
    return DesktopLinkOpener::runLauncher(program, { url.toString(QUrl::FullyEncoded) });
}

}

QString DesktopLinkOpener::launcher()
{
    QMutexLocker lock(&linkLauncherMutex());
    if (const std::optional<QString>& chosen = chosenLinkLauncher())
        return *chosen;
    return QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
}

void DesktopLinkOpener::setLauncher(std::optional<QString> program)
{
    QMutexLocker lock(&linkLauncherMutex());
    chosenLinkLauncher() = std::move(program);
}

bool DesktopLinkOpener::runLauncher(const QString& program, const QStringList& arguments, int patienceMs)
{
    auto* process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->start();
    if (!process->waitForStarted(patienceMs)) {
        delete process;
        return false;
    }
    if (!process->waitForFinished(patienceMs)) {
        // Still running: it took the link and stays with it; let it end on its own.
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return true;
    }
    const bool succeeded = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    delete process;
    return succeeded;
}

bool DesktopLinkOpener::open(const QUrl& url)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    if (QThread::currentThread() == app->thread())
        return openLinkOnThisThread(url);
    bool opened = false;
    QMetaObject::invokeMethod(app, [&opened, url] { opened = openLinkOnThisThread(url); }, Qt::BlockingQueuedConnection);
    return opened;
}

void DesktopLinkOpener::install()
{
    Workspace::shared().setURLOpener(&DesktopLinkOpener::open);
    // A settings panel that is still starting after two seconds has been taken.
    Workspace::shared().setSettingsLauncher([](const DesktopSettingsPanes::Command& command) {
        return runLauncher(command.program, command.arguments, 2000);
    });
}
