#pragma once

#include <QImage>
#include <QString>

#include <optional>

// The program's own images for well-known outside apps and meeting services, kept as
// assets of the design system ("slack", "meeting-zoom", ...).
namespace BundledAppIcon {

// The asset for a bundle id: whole identifiers compared ignoring case, never prefixes.
std::optional<QString> assetName(const QString& bundleID);
// That asset's image, or nothing when there is no asset name or no such image.
std::optional<QImage> image(const QString& bundleID);

}

namespace DesignSystemAssets {

// The design system's image asset of that name, drawn `pixelSize` square; nothing when
// it has no such asset.
std::optional<QImage> image(const QString& name, int pixelSize = 256);
bool exists(const QString& name);

}
