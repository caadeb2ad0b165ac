#pragma once

#include <QImage>
#include <QObject>
#include <QQuickImageProvider>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QJSEngine;
class QQmlEngine;

// The user's own picture, shown as a round avatar beside the messages they sent. Setting a
// picture keeps its centred square, scaled to 256 x 256, as an RGBA PNG written whole
// (a reader sees the old file or the new one); the file is read once, at creation.
// Used from the GUI thread, but for sharedImage(), which Qt Quick's image loading thread
// calls through the image provider.
class UserProfilePicture : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY imageChanged)
    // "image://kestovan-profile/<revision>" while a picture is set, else empty: a new address
    // per change, so every avatar redraws.
    Q_PROPERTY(QUrl imageSource READ imageSource NOTIFY imageChanged)

public:
    static constexpr int side = 256;
    static constexpr const char* imageProviderName = "kestovan-profile";

    explicit UserProfilePicture(const QString& filePath, QObject* parent = nullptr);
    ~UserProfilePicture() override;

    static UserProfilePicture& shared();
    // Replaces the shared picture (tests, the gallery); nullptr restores the default.
    static void setShared(UserProfilePicture* picture);
    // The shared picture's image as it is now; any thread.
    static std::optional<QImage> sharedImage();
    static UserProfilePicture* create(QQmlEngine*, QJSEngine*);
    // <Application Support>/Kestovan/ProfilePicture.png
    static QString defaultFilePath();

    const QString& filePath() const { return m_filePath; }
    const std::optional<QImage>& image() const { return m_image; }
    bool hasImage() const { return m_image.has_value(); }
    QUrl imageSource() const;

    // From an image file; false when it is no readable image or could not be stored.
    Q_INVOKABLE bool setImageFromFile(const QString& path);
    // False when the image has no pixels or could not be stored; the old picture then stays.
    bool setImage(const QImage& image);
    // Deletes the file when it is the user's own (a missing one is fine) and clears the picture.
    Q_INVOKABLE void remove();

    // The largest centred square (an odd difference loses its half pixel on the trailing
    // side), scaled smoothly to side x side, in 8-bit RGBA; nothing for an empty image.
    static std::optional<QImage> squared(const QImage& image, int side);

signals:
    void imageChanged();

private:
    static UserProfilePicture& defaultShared();
    void publish(std::optional<QImage> image);

    QString m_filePath;
    std::optional<QImage> m_image;
    int m_revision = 0;
};

// Hands the shared picture to QML's Image elements.
class UserProfilePictureImageProvider final : public QQuickImageProvider {
public:
    UserProfilePictureImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
