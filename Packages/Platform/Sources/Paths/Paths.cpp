#include "Paths/Paths.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>

namespace {

QMutex rootMutex;
std::optional<QString> rootOverride; // unset until first use, then the environment's value

QString currentRoot()
{
    QMutexLocker lock(&rootMutex);
    if (!rootOverride)
        rootOverride = qEnvironmentVariable("KESTOVAN_ROOT");
    return *rootOverride;
}

}

QString Paths::root()
{
    return currentRoot();
}

void Paths::setRoot(const QString& root)
{
    QMutexLocker lock(&rootMutex);
    rootOverride = root;
}

QString Paths::join(const QString& base, const QString& component)
{
    if (base.isEmpty())
        return component;
    if (component.isEmpty())
        return base;
    QString left = base;
    while (left.size() > 1 && left.endsWith(u'/'))
        left.chop(1);
    QString right = component;
    while (right.startsWith(u'/'))
        right.remove(0, 1);
    return left.endsWith(u'/') ? left + right : left + u'/' + right;
}

QString Paths::home()
{
    const QString r = root();
    return r.isEmpty() ? QDir::homePath() : join(r, QStringLiteral("Users/me"));
}

QString Paths::inHome(const QString& relativePath)
{
    return join(home(), relativePath);
}

QString Paths::system(const QString& absolutePath)
{
    const QString r = root();
    return r.isEmpty() ? absolutePath : join(r, absolutePath);
}

QString Paths::applicationSupport()
{
    if (root().isEmpty())
        return join(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation), QStringLiteral("Kestovan"));
    return inHome(QStringLiteral("Library/Application Support/Kestovan"));
}

QString Paths::caches()
{
    if (root().isEmpty())
        return join(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation), QStringLiteral("Kestovan"));
    return inHome(QStringLiteral("Library/Caches/Kestovan"));
}

QString Paths::temporary()
{
    if (root().isEmpty())
        return QDir::tempPath();
    return system(QStringLiteral("/private/tmp"));
}

QString Paths::preferencesFile()
{
    if (root().isEmpty())
        return join(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), QStringLiteral("Kestovan/defaults.json"));
    return inHome(QStringLiteral("Library/Preferences/com.kestovan.app.json"));
}

std::optional<QString> Paths::darwinUserDirectory()
{
    if (!root().isEmpty())
        return system(QStringLiteral("/private/var/folders/kestovan/0"));

    QProcess getconf;
    getconf.setStandardErrorFile(QProcess::nullDevice());
    getconf.start(QStringLiteral("/usr/bin/getconf"), { QStringLiteral("DARWIN_USER_DIR") });
    if (!getconf.waitForStarted() || !getconf.waitForFinished())
        return std::nullopt;
    const QString output = QString::fromUtf8(getconf.readAllStandardOutput()).trimmed();
    if (output.isEmpty())
        return std::nullopt;
    return output;
}

QString Paths::unusedAsidePath(const QString& path, const QString& label)
{
    const QString stem = path + u'.' + label + u'-'
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = stem;
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = stem + u'-' + QString::number(n);
    return aside;
}

namespace {

QString& rememberedProgramFolder()
{
    static QString folder;
    return folder;
}

void rememberProgramFolderAtStart()
{
    rememberedProgramFolder() = QCoreApplication::applicationDirPath();
}

}

Q_COREAPP_STARTUP_FUNCTION(rememberProgramFolderAtStart)

QString Paths::programFolder()
{
    return rememberedProgramFolder();
}
