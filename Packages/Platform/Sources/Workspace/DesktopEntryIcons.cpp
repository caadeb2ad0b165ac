#include "Workspace/DesktopEntryIcons.h"

#include "Files/RegularFile.h"
#include "Paths/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QTextStream>

namespace {

QStringList splitFolders(const QByteArray& variable, const QStringList& fallback)
{
    const QString value = QString::fromLocal8Bit(qgetenv(variable.constData()));
    QStringList folders;
    for (const QString& folder : value.split(u':', Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(folder))
            folders.append(folder);
    return folders.isEmpty() ? fallback : folders;
}

// The sizes of fixed-size icon folders, largest first.
const QStringList& fixedSizes()
{
    static const QStringList sizes = { QStringLiteral("512x512"), QStringLiteral("256x256"), QStringLiteral("192x192"),
                                       QStringLiteral("128x128"), QStringLiteral("96x96"),   QStringLiteral("64x64"),
                                       QStringLiteral("48x48"),   QStringLiteral("32x32"),   QStringLiteral("24x24"),
                                       QStringLiteral("22x22"),   QStringLiteral("16x16") };
    return sizes;
}

std::optional<QString> existingFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isReadable() ? std::optional<QString>(info.absoluteFilePath()) : std::nullopt;
}

std::optional<QString> inThemeFolder(const QString& themeFolder, const QString& name)
{
    if (!QFileInfo(themeFolder).isDir())
        return std::nullopt;
    for (const QString& folder : { QStringLiteral("scalable/apps"), QStringLiteral("apps/scalable") })
        if (auto file = existingFile(themeFolder + u'/' + folder + u'/' + name + QStringLiteral(".svg")))
            return file;
    for (const QString& size : fixedSizes()) {
        for (const QString& folder : { size + QStringLiteral("/apps"), QStringLiteral("apps/") + size.section(u'x', 0, 0) }) {
            for (const char* extension : { ".png", ".svg", ".xpm" })
                if (auto file = existingFile(themeFolder + u'/' + folder + u'/' + name + QLatin1String(extension)))
                    return file;
        }
    }
    return std::nullopt;
}

struct RememberedIcons {
    QMutex mutex;
    QStringList themes;
    QHash<QString, std::optional<QString>> byId;
};

RememberedIcons& remembered()
{
    static RememberedIcons icons;
    return icons;
}

}

namespace DesktopEntryIcons {

QStringList dataDirectories()
{
    const QStringList home = splitFolders("XDG_DATA_HOME", { Paths::inHome(QStringLiteral(".local/share")) });
    const QStringList system = splitFolders("XDG_DATA_DIRS", { QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share") });
    QStringList folders;
    for (const QString& folder : home)
        folders.append(folder.startsWith(Paths::home()) ? folder : Paths::system(folder));
    for (const QString& folder : system)
        folders.append(Paths::system(folder));
    folders.removeDuplicates();
    return folders;
}

std::optional<QString> desktopEntryFile(const QString& desktopId)
{
    if (desktopId.isEmpty() || desktopId.contains(u'/') || desktopId.startsWith(u'.'))
        return std::nullopt;
    const QString name = desktopId.endsWith(QStringLiteral(".desktop")) ? desktopId : desktopId + QStringLiteral(".desktop");
    QStringList candidates{ name };
    // "a-b-c.desktop" may live in a/b-c.desktop, a/b/c.desktop, ...
    for (qsizetype at = name.indexOf(u'-'); at > 0; at = name.indexOf(u'-', at + 1)) {
        QString nested = name;
        for (qsizetype dash = 0; dash <= at; ++dash)
            if (nested[dash] == u'-')
                nested[dash] = u'/';
        candidates.append(nested);
    }
    for (const QString& folder : dataDirectories())
        for (const QString& candidate : candidates)
            if (auto file = existingFile(folder + QStringLiteral("/applications/") + candidate))
                return file;
    return std::nullopt;
}

std::optional<QString> iconName(const QString& desktopEntryFile)
{
    const RegularFile file = RegularFile::open(desktopEntryFile, 1024 * 1024);
    if (!file.isOpen())
        return std::nullopt;
    QTextStream in(file.device());
    bool inMainGroup = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(u'[')) {
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inMainGroup || !line.startsWith(QLatin1String("Icon")))
            continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0 || line.left(equals).trimmed() != QLatin1String("Icon"))
            continue; // Icon[de]= and the like
        const QString value = line.mid(equals + 1).trimmed();
        return value.isEmpty() ? std::nullopt : std::optional<QString>(value);
    }
    return std::nullopt;
}

std::optional<QString> themedIconFile(const QString& name, const QStringList& themes)
{
    if (name.isEmpty())
        return std::nullopt;
    if (QDir::isAbsolutePath(name))
        return existingFile(name.startsWith(Paths::home()) ? name : Paths::system(name));
    if (name.contains(u'/'))
        return std::nullopt;
    QStringList searched = themes;
    searched.removeAll(QStringLiteral("hicolor"));
    searched.append(QStringLiteral("hicolor"));
    const QStringList data = dataDirectories();
    QStringList iconFolders{ Paths::inHome(QStringLiteral(".icons")) };
    for (const QString& folder : data)
        iconFolders.append(folder + QStringLiteral("/icons"));
    for (const QString& theme : searched)
        for (const QString& folder : iconFolders)
            if (auto file = inThemeFolder(folder + u'/' + theme, name))
                return file;
    // An icon name that already carries its extension, then the old pixmaps folders.
    for (const QString& folder : data) {
        if (auto file = existingFile(folder + QStringLiteral("/pixmaps/") + name))
            return file;
        for (const char* extension : { ".png", ".svg", ".xpm" })
            if (auto file = existingFile(folder + QStringLiteral("/pixmaps/") + name + QLatin1String(extension)))
                return file;
    }
    return std::nullopt;
}

void setThemes(const QStringList& themes)
{
    RememberedIcons& cache = remembered();
    QMutexLocker lock(&cache.mutex);
    cache.themes = themes;
    cache.byId.clear();
}

QStringList themes()
{
    QMutexLocker lock(&remembered().mutex);
    return remembered().themes;
}

std::optional<QString> iconPath(const QString& desktopId)
{
    RememberedIcons& cache = remembered();
    QStringList themes;
    {
        QMutexLocker lock(&cache.mutex);
        if (const auto found = cache.byId.constFind(desktopId); found != cache.byId.cend())
            return *found;
        themes = cache.themes;
    }
    const auto entry = desktopEntryFile(desktopId);
    const auto icon = entry ? iconName(*entry) : std::nullopt;
    const auto file = icon ? themedIconFile(*icon, themes) : std::nullopt;
    QMutexLocker lock(&cache.mutex);
    // Bounded: a long session meets only so many applications.
    if (cache.byId.size() >= 512)
        cache.byId.clear();
    cache.byId.insert(desktopId, file);
    return file;
}

void clearCache()
{
    QMutexLocker lock(&remembered().mutex);
    remembered().byId.clear();
}

}
