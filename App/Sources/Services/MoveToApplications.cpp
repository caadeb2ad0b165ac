#include "Services/MoveToApplications.h"

#include "Bundle/Bundle.h"
#include "Defaults/UserDefaults.h"
#include "Paths/Paths.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QUrl>
#include <QUuid>
#include <QVersionNumber>

#include <filesystem>

namespace MoveToApplications {

namespace {

Answer askWithMessageBox()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return {};
    QMessageBox box;
    box.setText(QCoreApplication::translate("Kestovan", "Move Kestovan to your Applications folder?"));
    box.setInformativeText(QCoreApplication::translate("Kestovan", "Kestovan works best from the Applications folder. It moves itself there and opens again."));
    QPushButton* move = box.addButton(QCoreApplication::translate("Kestovan", "Move to Applications"), QMessageBox::AcceptRole);
    box.addButton(QCoreApplication::translate("Kestovan", "Not Now"), QMessageBox::RejectRole);
    auto* suppress = new QCheckBox(QCoreApplication::translate("Kestovan", "Don’t ask again"));
    box.setCheckBox(suppress);
    box.activateWindow();
    box.exec();
    return { box.clickedButton() == move, suppress->isChecked() };
}

void showFailureWithMessageBox(const QString& source, const QString&)
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QMessageBox box;
        box.setText(QCoreApplication::translate("Kestovan", "Kestovan couldn’t move itself"));
        box.setInformativeText(QCoreApplication::translate("Kestovan", "Drag Kestovan into the Applications folder, then open it from there."));
        box.addButton(QMessageBox::Ok);
        box.exec();
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(source).absolutePath()));
}

QVersionNumber versionOf(const Bundle& bundle)
{
    const QVariantMap& info = bundle.infoDictionary();
    QVersionNumber version = QVersionNumber::fromString(info.value(QStringLiteral("CFBundleShortVersionString")).toString());
    const QVersionNumber build = QVersionNumber::fromString(info.value(QStringLiteral("CFBundleVersion")).toString());
    return QVersionNumber(version.segments() + build.segments());
}

bool copyTree(const QString& source, const QString& destination, QString& error)
{
    std::error_code code;
    std::filesystem::copy(source.toStdString(), destination.toStdString(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks, code);
    if (code)
        error = QString::fromStdString(code.message());
    return !code;
}

void removeTree(const QString& path)
{
    std::error_code ignored;
    std::filesystem::remove_all(path.toStdString(), ignored);
}

}

Environment defaultEnvironment()
{
    Environment environment;
    environment.offersMove = false; // no Applications folder on this platform
    environment.bundlePath = QCoreApplication::applicationDirPath();
    environment.destinationFolder = Paths::system(QStringLiteral("/Applications"));
    environment.installedFolders = { Paths::system(QStringLiteral("/Applications")), Paths::inHome(QStringLiteral("Applications")) };
    environment.defaults = &UserDefaults::standard();
    environment.ask = askWithMessageBox;
    environment.relaunch = [](const QString& path) { return QProcess::startDetached(path, {}); };
    environment.showMoveFailed = showFailureWithMessageBox;
    environment.clearQuarantine = [](const QString& path) {
        // The download mark only exists where the system sets one; a missing tool is fine.
        QProcess tool;
        tool.start(QStringLiteral("/usr/bin/xattr"),
                   { QStringLiteral("-d"), QStringLiteral("-r"), QStringLiteral("com.apple.quarantine"), path });
        tool.waitForFinished();
    };
    return environment;
}

bool isInstalled(const QString& bundlePath, const QStringList& installedFolders)
{
    const QString path = QFileInfo(bundlePath).canonicalFilePath().isEmpty() ? bundlePath : QFileInfo(bundlePath).canonicalFilePath();
    for (const QString& folder : installedFolders) {
        const QString canonical = QFileInfo(folder).canonicalFilePath().isEmpty() ? folder : QFileInfo(folder).canonicalFilePath();
        if (path.startsWith(canonical + u'/') || bundlePath.startsWith(folder + u'/'))
            return true;
    }
    return false;
}

MoveResult move(const QString& source, const QString& folder, const std::function<void(const QString&)>& clearQuarantine)
{
    const QString destination = Paths::join(folder, QFileInfo(source).fileName());
    const QString staging = Paths::join(folder, QStringLiteral(".Kestovan-%1.app").arg(QUuid::createUuid().toString(QUuid::WithoutBraces)));

    const std::optional<Bundle> incoming = Bundle::open(source);
    if (!incoming)
        return { std::nullopt, QStringLiteral("the program's bundle cannot be read") };

    // Never replace another program, or a newer copy of this one.
    if (QFileInfo::exists(destination) || QFileInfo(destination).isSymLink()) {
        const std::optional<Bundle> existing = Bundle::open(destination);
        if (!existing || existing->bundleIdentifier() != incoming->bundleIdentifier())
            return { std::nullopt, QStringLiteral("another item of the same name is in the way") };
        if (versionOf(*existing) > versionOf(*incoming))
            return { std::nullopt, QStringLiteral("a newer version is already installed") };
    }

    QString error;
    if (!copyTree(source, staging, error)) {
        removeTree(staging); // a partial copy stays behind otherwise
        return { std::nullopt, error };
    }

    // The old copy steps aside under a hidden name and is removed only once the new one is
    // in place, so a failed rename leaves what was installed.
    const QString aside = staging + QStringLiteral(".old");
    const bool replacing = QFileInfo::exists(destination);
    if (replacing && !QDir().rename(destination, aside)) {
        removeTree(staging);
        return { std::nullopt, QStringLiteral("the installed copy cannot be replaced") };
    }
    if (!QDir().rename(staging, destination)) {
        if (replacing)
            QDir().rename(aside, destination);
        removeTree(staging);
        return { std::nullopt, QStringLiteral("the copy cannot be moved into place") };
    }
    if (replacing)
        removeTree(aside);

    if (clearQuarantine)
        clearQuarantine(destination);
    return { destination, QString() };
}

bool offerIfNeeded(const Environment& environment)
{
    if (!environment.offersMove || !environment.defaults)
        return false;
    if (environment.defaults->boolValue(skipKey).value_or(false))
        return false;
    if (isInstalled(environment.bundlePath, environment.installedFolders))
        return false;

    const Answer answer = environment.ask ? environment.ask() : Answer {};
    if (answer.suppressFuture)
        environment.defaults->setValue(skipKey, true);
    if (!answer.move)
        return false;

    const MoveResult result = move(environment.bundlePath, environment.destinationFolder, environment.clearQuarantine);
    if (!result.destination) {
        if (environment.showMoveFailed)
            environment.showMoveFailed(environment.bundlePath, result.error);
        return false;
    }
    // A copy that cannot be opened leaves this instance running from where it is.
    if (environment.relaunch && environment.relaunch(*result.destination))
        return true;
    return false;
}

}
