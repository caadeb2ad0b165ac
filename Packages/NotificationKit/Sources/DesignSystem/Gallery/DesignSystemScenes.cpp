#include "DesignSystem/Gallery/GalleryScenes.h"

#include "Paths/Paths.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

QUrl scene(const char* file)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Kestovan/DesignSystem/Gallery/%1").arg(QLatin1String(file)));
}

bool writeFile(const QString& path, const QByteArray& contents)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

QByteArray infoPlist(const QString& bundleID, const QString& iconName)
{
    return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
<key>CFBundleIdentifier</key><string>%1</string>
<key>CFBundleIconName</key><string>%2</string>
</dict></plist>
)").arg(bundleID, iconName).toUtf8();
}

// A made-up app icon: a tinted rounded square with a drawn mark.
QImage drawnIcon(QColor top, QColor bottom, bool pencil)
{
    QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, 256);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    p.setBrush(gradient);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(12, 12, 232, 232), 52, 52);
    p.setBrush(Qt::white);
    if (pencil) {
        p.translate(128, 128);
        p.rotate(-45);
        p.drawRoundedRect(QRectF(-80, -18, 140, 36), 6, 6);
        p.drawPolygon(QPolygonF({ QPointF(60, -18), QPointF(96, 0), QPointF(60, 18) }));
    } else {
        p.drawEllipse(QRectF(68, 68, 120, 120));
    }
    return image;
}

// A wide sender picture, so the circle shows its centred square.
QImage drawnPortrait()
{
    QImage image(360, 200, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), QColor(0xd9, 0x8c, 0x5f));
    p.fillRect(QRect(0, 0, 80, 200), QColor(0x2e, 0x5e, 0x8c)); // cropped away
    p.fillRect(QRect(280, 0, 80, 200), QColor(0x2e, 0x5e, 0x8c));
    p.setBrush(QColor(0xf3, 0xd2, 0xb5));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(140, 40, 80, 90));
    p.drawEllipse(QRectF(110, 130, 140, 120));
    return image;
}

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// An installed app, a system notification source whose icon file is one flat colour
// (so its asset icon is used), and sender pictures.
QVariantMap prepareAppIcons()
{
    const QString apps = Paths::system(QStringLiteral("/Applications"));
    const QString app = apps + QStringLiteral("/Sketchpad.app/Contents");
    writeFile(app + QStringLiteral("/Info.plist"), infoPlist(QStringLiteral("com.example.sketchpad"), QStringLiteral("AppIcon")));
    writeFile(app + QStringLiteral("/Resources/Assets/AppIcon.png"), encoded(drawnIcon(QColor(0xff, 0xb3, 0x47), QColor(0xe0, 0x6a, 0x1b), true), "PNG"));

    const QString source = Paths::system(QStringLiteral("/System/Library/UserNotifications/Bundles/com.example.notices.bundle"));
    writeFile(source + QStringLiteral("/Info.plist"), infoPlist(QStringLiteral("com.example.notices"), QStringLiteral("NoticeIcon")));
    QImage flat(128, 128, QImage::Format_ARGB32);
    flat.fill(QColor(0x80, 0x80, 0x80));
    writeFile(source + QStringLiteral("/Flat.icns"), encoded(flat, "ICNS"));
    writeFile(source + QStringLiteral("/Assets/NoticeIcon.png"), encoded(drawnIcon(QColor(0x6a, 0xc8, 0x8f), QColor(0x1f, 0x8a, 0x5b), false), "PNG"));

    const QString picture = Paths::join(Paths::root(), QStringLiteral("sender.png"));
    writeFile(picture, encoded(drawnPortrait(), "PNG"));
    return {
        { QStringLiteral("senderPicture"), QUrl::fromLocalFile(picture) },
        { QStringLiteral("missingPicture"), QUrl::fromLocalFile(Paths::join(Paths::root(), QStringLiteral("missing.png"))) },
    };
}

}

void GalleryScenes::addDesignSystemScenes()
{
    add({ QStringLiteral("buttons"), QStringLiteral("every capsule style: normal, pressed, disabled; light and dark"), scene("ButtonsScene.qml"), {} });
    add({ QStringLiteral("surfaces"), QStringLiteral("panel and card surfaces: light, dark, glass on and off"), scene("SurfacesScene.qml"), {} });
    add({ QStringLiteral("help-bubble"), QStringLiteral("hover help bubbles in both schemes"), scene("HelpBubbleScene.qml"), {} });
    add({ QStringLiteral("pinched-shape"), QStringLiteral("the pinched outline around a column of cards"), scene("PinchedShapeScene.qml"), {} });
    add({ QStringLiteral("app-icons"), QStringLiteral("app icons and their fallbacks, notification avatars, meeting icons"), scene("AppIconsScene.qml"), prepareAppIcons });
}
