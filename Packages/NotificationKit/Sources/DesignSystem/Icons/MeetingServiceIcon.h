#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

// The small icon of a video-meeting service, by the service's display name.
namespace MeetingServiceIcons {

// Lower-cased substring test, first hit wins: zoom, google, meet, teams, discord, slack.
std::optional<QString> assetName(const std::optional<QString>& serviceName);

struct Sources {
    std::function<std::optional<QString>(const QString& bundleID)> applicationPath;
    std::function<QImage(const QString& path)> iconOfFile;
    std::function<std::optional<QImage>(const QString& assetName)> asset;
    static Sources system();
};

// The FaceTime app's icon (2 x pointSize square) for a name containing "facetime", else
// the meeting asset; nothing means the view shows the "video.fill" symbol.
std::optional<QImage> loadIcon(const std::optional<QString>& serviceName, double pointSize, const Sources& sources = Sources::system());

}
