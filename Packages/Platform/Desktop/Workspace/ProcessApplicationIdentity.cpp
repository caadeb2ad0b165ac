#include "Workspace/ProcessApplicationIdentity.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace ProcessApplicationIdentity {

namespace {

// Undoes systemd's unit-name escaping ("\x2d" for a dash inside the application id).
QString unescapedUnitPart(const QString& escaped)
{
    QString plain;
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        if (escaped.at(i) == u'\\' && i + 3 < escaped.size() && escaped.at(i + 1) == u'x') {
            bool ok = false;
            const int code = escaped.mid(i + 2, 2).toInt(&ok, 16);
            if (ok) {
                plain.append(QChar(code));
                i += 3;
                continue;
            }
        }
        plain.append(escaped.at(i));
    }
    return plain;
}

QString desktopEntryIdFromUnit(const QString& unit)
{
    QString body;
    if (unit.endsWith(QLatin1String(".scope"))) {
        // app[-<launcher>]-<id>-<random>.scope
        body = unit.chopped(6);
        const qsizetype lastDash = body.lastIndexOf(u'-');
        if (lastDash <= 0)
            return {};
        body.truncate(lastDash);
    } else if (unit.endsWith(QLatin1String(".service"))) {
        // app[-<launcher>]-<id>[@<random>].service
        body = unit.chopped(8);
        const qsizetype at = body.indexOf(u'@');
        if (at >= 0)
            body.truncate(at);
    } else {
        return {};
    }
    if (!body.startsWith(QLatin1String("app-")))
        return {};
    body.remove(0, 4);
    // Dashes inside the id are escaped, so a dash left separates the launcher from it.
    const qsizetype launcherEnd = body.indexOf(u'-');
    if (launcherEnd >= 0)
        body.remove(0, launcherEnd + 1);
    return unescapedUnitPart(body);
}

QString readSmallFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.read(64 * 1024));
}

}

QString desktopEntryIdFromCgroup(const QString& cgroup)
{
    for (const QString& line : cgroup.split(u'\n', Qt::SkipEmptyParts)) {
        // "<hierarchy>:<controllers>:<path>": the unified hierarchy, or any that names the unit.
        const qsizetype pathStart = line.indexOf(u':', line.indexOf(u':') + 1);
        if (pathStart < 0)
            continue;
        const QStringList units = line.mid(pathStart + 1).split(u'/', Qt::SkipEmptyParts);
        for (auto unit = units.crbegin(); unit != units.crend(); ++unit) {
            const QString id = desktopEntryIdFromUnit(*unit);
            if (!id.isEmpty())
                return id;
        }
    }
    return {};
}

QString desktopEntryName(const QString& desktopEntryId)
{
    if (desktopEntryId.isEmpty() || desktopEntryId.contains(u'/'))
        return {};
    const QString path = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                QStringLiteral("applications/%1.desktop").arg(desktopEntryId));
    if (path.isEmpty())
        return {};
    bool inMainGroup = false;
    for (const QString& rawLine : readSmallFile(path).split(u'\n')) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(u'['))
            inMainGroup = line == QLatin1String("[Desktop Entry]");
        else if (inMainGroup && line.startsWith(QLatin1String("Name=")))
            return line.mid(5).trimmed();
    }
    return {};
}

Identity identify(qint64 pid, const QString& windowClass)
{
    const QString process = QStringLiteral("/proc/%1/").arg(pid);
    QString executable = QFileInfo(QFile::symLinkTarget(process + QLatin1String("exe"))).fileName();
    if (executable.isEmpty())
        executable = readSmallFile(process + QLatin1String("comm")).trimmed();

    const QString desktopEntryId = desktopEntryIdFromCgroup(readSmallFile(process + QLatin1String("cgroup")));
    if (!desktopEntryId.isEmpty()) {
        QString name = desktopEntryName(desktopEntryId);
        if (name.isEmpty())
            name = windowClass.isEmpty() ? desktopEntryId.section(u'.', -1) : windowClass;
        return {desktopEntryId, name};
    }
    if (!windowClass.isEmpty())
        return {windowClass, windowClass};
    return {executable, executable};
}

}
