/*
 * Opens a resource bundle folder and answers for its Info.plist, its files and its translations.
 * Opening fixes the resource folder and the info dictionary once; later lookups go to the disk,
 * with string tables and loctables read through shared caches. To translate a text, the
 * localisations found are matched against the user's languages, and the chosen one is searched in
 * its .strings file before the .loctable.
 */
#include "Bundle/Bundle.h"

#include "Bundle/ResourceFileCache.h"

#include "Paths/Paths.h"
#include "PropertyList/PropertyList.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMutex>

namespace {

// Guards languagesOverride, which is shared by the whole process.
QMutex languagesMutex;
QStringList languagesOverride;

const QString lprojSuffix = QStringLiteral(".lproj");

// A resource name taken from a bundle's own files must not lead out of its folder.
bool isSafeResourceName(const QString& name)
{
    // Refusing a leading dot rules out ".." as well as hidden files, and refusing slashes keeps
    // the name to one path component.
    return !name.isEmpty() && !name.startsWith(u'.') && !name.contains(u'/') && !name.contains(QChar(0));
}

bool isSafeExtension(const QString& extension)
{
    // Unlike a name, an extension may be empty, which means the name is used as it is.
    return !extension.contains(u'/') && !extension.contains(QChar(0)) && !extension.startsWith(u'.');
}

QString withExtension(const QString& name, const QString& extension)
{
    return extension.isEmpty() ? name : name + u'.' + extension;
}

// Old bundles name their localisations in English ("English.lproj").
QString canonicalLanguage(QString name)
{
    // Folds case and separator, so "zh_Hans" and "zh-hans" compare equal.
    name = name.toLower().replace(u'_', u'-');
    static const QHash<QString, QString> legacy {
        { QStringLiteral("english"), QStringLiteral("en") },
        { QStringLiteral("german"), QStringLiteral("de") },
        { QStringLiteral("french"), QStringLiteral("fr") },
        { QStringLiteral("spanish"), QStringLiteral("es") },
        { QStringLiteral("italian"), QStringLiteral("it") },
        { QStringLiteral("japanese"), QStringLiteral("ja") },
        { QStringLiteral("dutch"), QStringLiteral("nl") },
    };
    return legacy.value(name, name);
}

QString languageOnly(const QString& canonical)
{
    return canonical.section(u'-', 0, 0);
}

// The bundle's localisation for one wanted language: exact, then the wanted language
// shortened tag by tag ("zh-Hans-CN" -> "zh-Hans" -> "zh"), then any region of it.
std::optional<QString> match(const QStringList& available, const QString& wanted)
{
    QString candidate = canonicalLanguage(wanted);
    // An absent development region arrives here as an empty string and matches nothing.
    if (candidate.isEmpty())
        return std::nullopt;
    for (;;) {
        for (const QString& name : available) {
            // Both sides are compared in canonical form, but the bundle's own spelling is
            // returned, because callers use it as a folder name and table key.
            if (canonicalLanguage(name) == candidate)
                return name;
        }
        const qsizetype dash = candidate.lastIndexOf(u'-');
        if (dash < 0)
            break;
        candidate.truncate(dash);
    }
    // With "pt-BR" wanted and only "pt_PT" available, the loop above tries "pt-br" and "pt" in
    // vain; here "pt_PT" shortens to "pt" and is taken. The first hit wins, so the order of the
    // list matters.
    for (const QString& name : available) {
        if (languageOnly(canonicalLanguage(name)) == candidate)
            return name;
    }
    return std::nullopt;
}

std::optional<QVariantMap> readDictionary(const QString& path)
{
    // The cache is static, so all bundles share it.
    static ResourceFileCache<QVariantMap> cache(PropertyList::readDictionaryFile);
    return cache.read(path);
}

std::optional<PropertyList::StringTable> readStrings(const QString& path)
{
    static ResourceFileCache<PropertyList::StringTable> cache(PropertyList::readStringTableFile);
    return cache.read(path);
}

std::optional<QVariantMap> loctable(const QString& path, const QString& localization)
{
    const auto tables = readDictionary(path);
    if (!tables)
        return std::nullopt;
    const QVariant table = tables->value(localization);
    // A loctable holds one dictionary per localisation, keyed by its name; an entry of another
    // type counts as no table.
    if (table.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return table.toMap();
}

}

std::optional<Bundle> Bundle::open(const QString& path)
{
    if (!QFileInfo(path).isDir())
        return std::nullopt;
    Bundle bundle;
    bundle.m_path = path;
    const QString contents = Paths::join(path, QStringLiteral("Contents"));
    // Two layouts are accepted: a Contents folder with Info.plist and Resources inside, or a flat
    // folder holding everything directly.
    const bool packaged = QFileInfo(contents).isDir();
    const QString infoPath = Paths::join(packaged ? contents : path, QStringLiteral("Info.plist"));
    bundle.m_resourcesPath = packaged ? Paths::join(contents, QStringLiteral("Resources")) : path;
    // A missing or unreadable Info.plist does not stop the bundle from opening; it only leaves the
    // dictionary empty, so the identifier is absent and the development region empty.
    bundle.m_info = PropertyList::readDictionaryFile(infoPath).value_or(QVariantMap());
    return bundle;
}

std::optional<QString> Bundle::bundleIdentifier() const
{
    const QVariant value = m_info.value(QStringLiteral("CFBundleIdentifier"));
    if (value.typeId() != QMetaType::QString || value.toString().isEmpty())
        return std::nullopt;
    return value.toString();
}

QString Bundle::developmentRegion() const
{
    return m_info.value(QStringLiteral("CFBundleDevelopmentRegion")).toString();
}

QString Bundle::lprojPath(const QString& localization) const
{
    return Paths::join(m_resourcesPath, localization + lprojSuffix);
}

QVariant Bundle::localizedInfoValue(const QString& key) const
{
    // Only the preferred localisation is searched; a key missing there falls back to the plain
    // value in Info.plist.
    if (const auto localization = preferredLocalization()) {
        const QString stringsPath = Paths::join(lprojPath(*localization), QStringLiteral("InfoPlist.strings"));
        if (const auto strings = readStrings(stringsPath); strings && strings->contains(key))
            return strings->value(key);
        if (const auto table = urlForResource(QStringLiteral("InfoPlist"), QStringLiteral("loctable"))) {
            if (const auto values = loctable(table->toLocalFile(), *localization); values && values->contains(key))
                return values->value(key);
        }
    }
    return m_info.value(key);
}

std::optional<QString> Bundle::lookUp(const QString& localization, const QString& key, const QString& table) const
{
    // The table name becomes part of a file name, so it must pass the same check as a resource.
    if (!isSafeResourceName(table))
        return std::nullopt;
    const QString stringsPath = Paths::join(lprojPath(localization), table + QStringLiteral(".strings"));
    if (const auto strings = readStrings(stringsPath); strings && strings->contains(key))
        return strings->value(key);
    if (const auto tablePath = urlForResource(table, QStringLiteral("loctable"))) {
        const auto values = loctable(tablePath->toLocalFile(), localization);
        // Only a string is accepted from the loctable; an entry of another type counts as missing.
        if (values && values->value(key).typeId() == QMetaType::QString)
            return values->value(key).toString();
    }
    return std::nullopt;
}

std::optional<QString> Bundle::localizedString(const QString& key, const QString& table) const
{
    // The list is read from disk once and serves both the first choice and the fallback, which is
    // skipped when it would search the same localisation again.
    const QStringList available = localizations();
    const QString region = developmentRegion();
    const auto localization = choosePreferredLocalization(available, preferredLanguages(), region);
    if (localization) {
        if (auto text = lookUp(*localization, key, table))
            return text;
    }
    // A text missing from the chosen language is taken from the language the bundle was
    // written in, as the platform does.
    if (const auto development = match(available, region); development && development != localization)
        return lookUp(*development, key, table);
    return std::nullopt;
}

std::optional<QUrl> Bundle::urlForResource(const QString& name, const QString& extension) const
{
    if (!isSafeResourceName(name) || !isSafeExtension(extension))
        return std::nullopt;
    const QString path = Paths::join(m_resourcesPath, withExtension(name, extension));
    // Folders pass this test as well as files.
    if (!QFileInfo::exists(path))
        return std::nullopt;
    return QUrl::fromLocalFile(path);
}

QList<QUrl> Bundle::urlsForResources(const QString& extension) const
{
    QList<QUrl> urls;
    if (!isSafeExtension(extension))
        return urls;
    const QString suffix = u'.' + extension;
    const QDir resources(m_resourcesPath);
    for (const QString& name : resources.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Unsorted)) {
        // The size check drops an entry that consists of the suffix alone, such as ".png" when
        // asking for "png".
        if (name.endsWith(suffix) && name.size() > suffix.size())
            urls.append(QUrl::fromLocalFile(resources.filePath(name)));
    }
    return urls;
}

QStringList Bundle::localizations() const
{
    QStringList names;
    const QDir resources(m_resourcesPath);
    for (const QString& folder : resources.entryList({ u'*' + lprojSuffix }, QDir::Dirs | QDir::NoDotAndDotDot))
        names.append(folder.chopped(lprojSuffix.size()));
    // One loctable covers many languages, so each of its top-level keys counts as a localisation,
    // just as "en.lproj" counts as "en".
    for (const QString& file : resources.entryList({ QStringLiteral("*.loctable") }, QDir::Files)) {
        if (const auto tables = readDictionary(resources.filePath(file)))
            names.append(tables->keys());
    }
    // A language may turn up both as a folder and in several tables. Sorting also makes the first
    // hit in match predictable.
    names.removeDuplicates();
    names.sort();
    return names;
}

std::optional<QString> Bundle::preferredLocalization() const
{
    return choosePreferredLocalization(localizations(), preferredLanguages(), developmentRegion());
}

std::optional<QString> Bundle::assetImagePath(const QString& name) const
{
    if (!isSafeResourceName(name))
        return std::nullopt;
    const QString assets = Paths::join(m_resourcesPath, QStringLiteral("Assets"));
    // The order decides: when both formats exist, the png is returned.
    for (const QString& extension : { QStringLiteral("png"), QStringLiteral("svg") }) {
        const QString path = Paths::join(assets, withExtension(name, extension));
        if (QFileInfo(path).isFile())
            return path;
    }
    return std::nullopt;
}

QStringList Bundle::preferredLanguages()
{
    {
        // The lock is held only while the override is read and copied, not during the system query
        // below.
        QMutexLocker lock(&languagesMutex);
        if (!languagesOverride.isEmpty())
            return languagesOverride;
    }
    return QLocale::system().uiLanguages();
}

void Bundle::setPreferredLanguages(const QStringList& languages)
{
    QMutexLocker lock(&languagesMutex);
    // An empty list removes the override and brings back the system's languages.
    languagesOverride = languages;
}

std::optional<QString> Bundle::choosePreferredLocalization(const QStringList& available,
                                                           const QStringList& preferred,
                                                           const QString& developmentRegion)
{
    QStringList usable = available;
    // "Base" is not a language, so it must not be picked as one.
    usable.removeIf([](const QString& name) { return name.compare(u"Base", Qt::CaseInsensitive) == 0; });
    // Each language is tried in full, with its shortened forms and regional variants, before the
    // next. With "de-AT" then "fr" preferred and "de" and "fr" available, the result is "de".
    for (const QString& language : preferred) {
        if (auto found = match(usable, language))
            return found;
    }
    if (auto found = match(usable, developmentRegion))
        return found;
    // English is the last resort; without it the bundle has no usable localisation and the result
    // is empty.
    return match(usable, QStringLiteral("en"));
}
