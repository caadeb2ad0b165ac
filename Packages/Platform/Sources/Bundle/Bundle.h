#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// A read-only bundle folder: "<path>/Contents/Info.plist" with resources in
// "<path>/Contents/Resources", or the flat layout with Info.plist and resources at the top.
//
// Localisation: the bundle's localisations are its "<name>.lproj" folders plus the names
// in "InfoPlist.loctable". The preferred one is chosen from the process's preferred
// languages, each tried exactly ("de-CH"), then by language alone ("de"); then the
// bundle's "CFBundleDevelopmentRegion"; then "en".
//
// Asset catalogues cannot be read here, so a named image asset is the file
// "<Resources>/Assets/<name>.png" (or ".svg").
//
// Opening is cheap (one stat and one Info.plist read). String tables and loctables are
// parsed once per process and parsed again only when the file changes.
class Bundle {
public:
    // Nothing when `path` is not a directory.
    static std::optional<Bundle> open(const QString& path);

    QString path() const { return m_path; }
    QString resourcesPath() const { return m_resourcesPath; }

    // The unlocalised Info.plist (empty when missing or unreadable).
    const QVariantMap& infoDictionary() const { return m_info; }
    // "CFBundleIdentifier" when it is non-empty text.
    std::optional<QString> bundleIdentifier() const;

    // A value of the Info.plist as the preferred localisation gives it: from that
    // localisation's "InfoPlist.strings", else from "InfoPlist.loctable", else the
    // unlocalised value. An invalid QVariant when the key is nowhere.
    QVariant localizedInfoValue(const QString& key) const;

    // The text for `key` in the string table `table` ("Localizable") of the preferred
    // localisation ("<lang>.lproj/<table>.strings", else "<table>.loctable"), then of the
    // development region. Nothing when no table has the key.
    std::optional<QString> localizedString(const QString& key, const QString& table = QStringLiteral("Localizable")) const;

    // A resource at the top level of the resources folder; `extension` without the dot
    // (empty for none). Names holding "/" or starting with "." are refused.
    std::optional<QUrl> urlForResource(const QString& name, const QString& extension) const;
    // Every top-level resource with that extension, in directory order.
    QList<QUrl> urlsForResources(const QString& extension) const;

    // Localisation names as the bundle spells them ("en", "de", "pt_BR", "Base"), sorted.
    QStringList localizations() const;
    // The bundle's localisation the user gets, nothing when none matches.
    std::optional<QString> preferredLocalization() const;

    // The file of the named image asset, see above.
    std::optional<QString> assetImagePath(const QString& name) const;

    // The process's preferred languages, best first ("de-CH", "en-US"): what
    // setPreferredLanguages() set, else QLocale::system().uiLanguages().
    static QStringList preferredLanguages();
    // Replaces them for the whole process; an empty list restores the system's.
    static void setPreferredLanguages(const QStringList& languages);

    // The choice described above, for any list of localisations.
    static std::optional<QString> choosePreferredLocalization(const QStringList& available,
                                                              const QStringList& preferred,
                                                              const QString& developmentRegion);

private:
    Bundle() = default;

    QString developmentRegion() const;
    QString lprojPath(const QString& localization) const;
    std::optional<QString> lookUp(const QString& localization, const QString& key, const QString& table) const;

    QString m_path;
    QString m_resourcesPath;
    QVariantMap m_info;
};
