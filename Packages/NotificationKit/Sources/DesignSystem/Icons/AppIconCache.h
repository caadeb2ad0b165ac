#pragma once

#include <QHash>
#include <QImage>
#include <QString>

#include <functional>
#include <optional>

// Where the icon lookup finds its images. The system wiring reads the workspace, the
// system notification bundles and the design system's assets; tests give their own.
struct AppIconSources {
    // The installed application of a bundle id.
    std::function<std::optional<QString>(const QString& bundleID)> applicationPath;
    // The workspace's icon of a file; an application without icon art gets the generic icon.
    std::function<QImage(const QString& path)> iconOfFile;
    // The icon file of a system notification bundle.
    std::function<std::optional<QString>(const QString& bundleID)> systemBundleIconPath;
    // The named icon asset of a system notification bundle, loaded (null when missing).
    std::function<QImage(const QString& bundleID)> systemBundleAssetIcon;
    // The application that stands for a system source.
    std::function<std::optional<QString>(const QString& bundleID)> companionApplicationPath;
    // The icon file of the desktop entry an application id names (none: not looked up).
    std::function<std::optional<QString>(const QString& applicationID)> desktopEntryIconPath;
    // The design system's brand image for a well-known outside app.
    std::function<std::optional<QImage>(const QString& bundleID)> brandImage;
    // The generic application icon.
    std::function<QImage()> genericApplicationIcon;

    static AppIconSources system();
};

// Any bundle id to an icon image, each looked up once and kept for the process:
// the installed app's icon, else the system notification bundle's icon file or asset
// (skipped when blank), else its companion app's icon, else our brand image, else the
// generic application icon. Icons are kept at most 128 px on their longer side. Used on
// the GUI thread only.
class AppIconCache {
public:
    static AppIconCache& shared();
    explicit AppIconCache(AppIconSources sources);

    // Never null. Ids are compared exactly, case included.
    QImage icon(const QString& bundleID);
    bool contains(const QString& bundleID) const { return m_icons.contains(bundleID); }

    // Drawn into 16 x 16 RGBA: blank when no sample of any pixel differs from the first
    // pixel's by 9 or more (one flat colour, or fully transparent).
    static bool isBlank(const QImage& image);

private:
    QImage lookUp(const QString& bundleID) const;

    AppIconSources m_sources;
    QHash<QString, QImage> m_icons;
};
