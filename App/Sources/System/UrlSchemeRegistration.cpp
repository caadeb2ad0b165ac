#include "System/UrlSchemeRegistration.h"

#include "Defaults/FileReplacement.h"
#include "Files/RegularFile.h"
#include "Logging/Log.h"
#include "Services/DesktopEntry.h"
#include "Paths/Paths.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

#include <optional>

namespace {

const QLoggingCategory& urlSchemeRegistrationLog()
{
    return Log::category(QStringLiteral("App"));
}

// Far more than any desktop entry or association list holds.
constexpr qint64 largestListRead = 4 * 1024 * 1024;

// A file of the desktop's that is missing reads as empty; nothing when something else than a
// regular file of a sane size is there (a device, a pipe), which is then left alone. Read
// through a link only when the write would follow it: another link reads as empty, and the
// write sets it aside for a fresh file.
std::optional<QByteArray> currentContents(const QString& path)
{
    const RegularFile file = RegularFile::openAsWritten(path, largestListRead, PrivateFiles::LinkInPlace::followOwn);
    if (file.outcome() == RegularFile::Outcome::missing || file.outcome() == RegularFile::Outcome::linkNotFollowed)
        return QByteArray();
    return file.readAll();
}

bool writeIfDifferent(const QString& path, const QByteArray& contents)
{
    const std::optional<QByteArray> existing = currentContents(path);
    if (existing && *existing == contents)
        return true;
    return !FileReplacement::replace(path, contents);
}

}

namespace UrlSchemeRegistration {

Locations locations()
{
    if (!Paths::root().isEmpty()) {
        return {Paths::inHome(QStringLiteral(".local/share/applications/")) + QLatin1String(entryName),
                Paths::inHome(QStringLiteral(".config/mimeapps.list"))};
    }
    return {QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) + u'/' + QLatin1String(entryName),
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/mimeapps.list")};
}

QByteArray desktopEntry(const QString& executable)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Kestovan\n"
                          "Comment=Notifications in a panel at the screen's edge\n"
                          "Exec=%1 %u\n"
                          "Terminal=false\n"
                          "NoDisplay=true\n"
                          "MimeType=%2;\n")
        .arg(DesktopEntry::quotedExecArgument(executable), QLatin1String(mimeType))
        .toUtf8();
}

QByteArray withAssociation(const QByteArray& mimeApps)
{
    const QByteArray section = "[Default Applications]";
    const QByteArray key = QByteArray(mimeType);
    const QByteArray line = key + '=' + entryName;

    QList<QByteArray> lines = mimeApps.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    qsizetype sectionStart = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed() == section) {
            sectionStart = i;
            break;
        }
    }
    if (sectionStart < 0) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines.append(QByteArray());
        lines.append(section);
        lines.append(line);
        return lines.join('\n') + '\n';
    }
    qsizetype insertAt = sectionStart + 1;
    for (qsizetype i = sectionStart + 1; i < lines.size() && !lines[i].trimmed().startsWith('['); ++i) {
        const QByteArray trimmed = lines[i].trimmed();
        const qsizetype equals = trimmed.indexOf('=');
        if (equals > 0 && trimmed.left(equals).trimmed() == key) {
            lines[i] = line;
            return lines.join('\n') + '\n';
        }
        if (!trimmed.isEmpty())
            insertAt = i + 1;
    }
    lines.insert(insertAt, line);
    return lines.join('\n') + '\n';
}

bool write(const Locations& locations, const QString& executable)
{
    const std::optional<QByteArray> current = currentContents(locations.mimeAppsList);
    const bool wroteEntry = writeIfDifferent(locations.desktopEntry, desktopEntry(executable));
    // The association only once the entry it names exists, and never over a list not read.
    return wroteEntry && current && writeIfDifferent(locations.mimeAppsList, withAssociation(*current));
}

void registerInBackground()
{
    const Locations where = locations();
    const QString executable = QCoreApplication::applicationFilePath();
    (void)QtConcurrent::run([where, executable] {
        if (!write(where, executable))
            qCWarning(urlSchemeRegistrationLog) << "could not register the kestovan URL scheme in" << where.desktopEntry << "and" << where.mimeAppsList;
    });
}

}
