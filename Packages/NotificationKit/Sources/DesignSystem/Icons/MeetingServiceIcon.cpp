#include "DesignSystem/Icons/MeetingServiceIcon.h"

#include "DesignSystem/Icons/AppIconCache.h"
#include "DesignSystem/Icons/BundledAppIcon.h"

#include <array>
#include <cmath>
#include <utility>

std::optional<QString> MeetingServiceIcons::assetName(const std::optional<QString>& serviceName)
{
    if (!serviceName)
        return std::nullopt;
    static constexpr std::array<std::pair<const char*, const char*>, 6> fragments { {
        { "zoom", "meeting-zoom" },
        { "google", "meeting-google-meet" },
        { "meet", "meeting-google-meet" },
        { "teams", "meeting-teams" },
        { "discord", "meeting-discord" },
        { "slack", "meeting-slack" },
    } };
    const QString lowered = serviceName->toLower();
    for (const auto& [fragment, asset] : fragments)
        if (lowered.contains(QLatin1String(fragment)))
            return QString::fromLatin1(asset);
    return std::nullopt;
}

MeetingServiceIcons::Sources MeetingServiceIcons::Sources::system()
{
    const AppIconSources apps = AppIconSources::system();
    return { apps.applicationPath, apps.iconOfFile, [](const QString& name) { return DesignSystemAssets::image(name); } };
}

std::optional<QImage> MeetingServiceIcons::loadIcon(const std::optional<QString>& serviceName, double pointSize, const Sources& sources)
{
    if (serviceName && serviceName->toLower().contains(QLatin1String("facetime"))) {
        const auto app = sources.applicationPath(QStringLiteral("com.apple.FaceTime"));
        if (!app)
            return std::nullopt;
        const QImage icon = sources.iconOfFile(*app);
        const int edge = int(std::lround(2 * pointSize));
        if (icon.isNull() || edge <= 0)
            return std::nullopt;
        return icon.scaled(edge, edge, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    const std::optional<QString> name = assetName(serviceName);
    return name ? sources.asset(*name) : std::nullopt;
}
