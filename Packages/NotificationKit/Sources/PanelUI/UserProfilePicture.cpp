#include "PanelUI/UserProfilePicture.h"

#include "Defaults/FileReplacement.h"
#include "Files/ImageFile.h"
#include "Files/RegularFile.h"
#include "Logging/Log.h"
#include "Paths/Paths.h"
#include "PrivateFiles/FollowedLinks.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QMutex>
#include <QMutexLocker>
#include <QQmlEngine>

#include <cerrno>
#include <cmath>

namespace {

// Guards the replacement and every picture's image against the image loading thread, which
// reads them (sharedImage()) while the GUI thread sets a picture.
QMutex userProfilePictureMutex;
UserProfilePicture* userProfilePictureReplacement = nullptr;

const QLoggingCategory& userProfilePictureLog()
{
    return Log::category(QStringLiteral("ProfilePicture"));
}

std::optional<QImage> readImage(const QString& path)
{
    QImage image = ImageFile::read(path, false);
    if (image.isNull())
        return std::nullopt;
    return image;
}

// The picture's own file, read only where it is written: never through a link (the writer
// sets one aside), so no picture another put there through one shows as the user's.
std::optional<QImage> readStoredImage(const QString& path)
{
    const RegularFile file = RegularFile::openAsWritten(path, ImageFile::maximumSize, PrivateFiles::LinkInPlace::setAside);
    if (!file.isOpen())
        return std::nullopt;
    QImageReader reader(file.device());
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image;
}

// The whole file or nothing; the reason when it could not be written.
std::optional<QString> writeAtomically(const QString& path, const QByteArray& data)
{
    // The user's own picture: 0600, in a folder made 0700.
    if (const FileReplacement::Failure failure = FileReplacement::replacePrivate(path, data))
        return FileReplacement::describe(failure);
    return std::nullopt;
}

}

UserProfilePicture::UserProfilePicture(const QString& filePath, QObject* parent)
    : QObject(parent)
    , m_filePath(filePath)
    , m_image(readStoredImage(filePath)) // kept as stored, not squared again
{
}

UserProfilePicture::~UserProfilePicture()
{
    // A picture that goes while still shared leaves the default in its place.
    const QMutexLocker lock(&userProfilePictureMutex);
    if (userProfilePictureReplacement == this)
        userProfilePictureReplacement = nullptr;
}

UserProfilePicture& UserProfilePicture::defaultShared()
{
    // Never destroyed: the image loading thread may reach it at any time.
    static UserProfilePicture* picture = [] {
        auto* created = new UserProfilePicture(defaultFilePath());
        QQmlEngine::setObjectOwnership(created, QQmlEngine::CppOwnership);
        return created;
    }();
    return *picture;
}

UserProfilePicture& UserProfilePicture::shared()
{
    {
        const QMutexLocker lock(&userProfilePictureMutex);
        if (userProfilePictureReplacement)
            return *userProfilePictureReplacement;
    }
    return defaultShared();
}

void UserProfilePicture::setShared(UserProfilePicture* picture)
{
    {
        const QMutexLocker lock(&userProfilePictureMutex);
        userProfilePictureReplacement = picture;
    }
    if (picture)
        QQmlEngine::setObjectOwnership(picture, QQmlEngine::CppOwnership);
}

UserProfilePicture* UserProfilePicture::create(QQmlEngine*, QJSEngine*)
{
    return &shared();
}

QString UserProfilePicture::defaultFilePath()
{
    return Paths::join(Paths::applicationSupport(), QStringLiteral("ProfilePicture.png"));
}

QUrl UserProfilePicture::imageSource() const
{
    if (!m_image)
        return {};
    return QUrl(QStringLiteral("image://%1/%2").arg(QLatin1String(imageProviderName)).arg(m_revision));
}

bool UserProfilePicture::setImageFromFile(const QString& path)
{
    const QString local = path.startsWith(QStringLiteral("file:")) ? QUrl(path).toLocalFile() : path;
    const auto image = readImage(local);
    return image && setImage(*image);
}

bool UserProfilePicture::setImage(const QImage& image)
{
    const auto square = squared(image, side);
    if (!square)
        return false;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "png").write(*square) || png.isEmpty())
        return false;
    if (const auto failure = writeAtomically(m_filePath, png)) {
        qCCritical(userProfilePictureLog()).noquote() << "could not save profile picture:" << *failure;
        return false;
    }
    publish(*square);
    return true;
}

void UserProfilePicture::remove()
{
    // Only the user's own file goes: never one reached through a link that may not be
    // followed, nor a link or another user's file in its place. A missing file is fine.
    if (const int error = PrivateFiles::removeOwnFile(m_filePath); error != 0 && error != ENOENT)
        qCWarning(userProfilePictureLog()).noquote() << "left the profile picture's file:" << qt_error_string(error);
    if (m_image)
        publish(std::nullopt);
}

std::optional<QImage> UserProfilePicture::squared(const QImage& image, int side)
{
    const int w = image.width();
    const int h = image.height();
    const int s = std::min(w, h);
    if (image.isNull() || s <= 0 || side <= 0)
        return std::nullopt;
    const QRect crop(int(std::floor((w - s) * 0.5)), int(std::floor((h - s) * 0.5)), s, s);
    QImage square = image.copy(crop).convertToFormat(QImage::Format_RGBA8888);
    if (square.isNull())
        return std::nullopt;
    return square.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

std::optional<QImage> UserProfilePicture::sharedImage()
{
    const UserProfilePicture& fallback = defaultShared();
    // Under the lock, a replacement cannot go while its image is copied.
    const QMutexLocker lock(&userProfilePictureMutex);
    return (userProfilePictureReplacement ? userProfilePictureReplacement : &fallback)->m_image;
}

void UserProfilePicture::publish(std::optional<QImage> image)
{
    {
        const QMutexLocker lock(&userProfilePictureMutex);
        m_image = std::move(image);
    }
    ++m_revision;
    emit imageChanged();
}

QImage UserProfilePictureImageProvider::requestImage(const QString&, QSize* size, const QSize& requestedSize)
{
    const auto image = UserProfilePicture::sharedImage();
    if (!image)
        return {};
    QImage result = requestedSize.isValid() && !requestedSize.isEmpty()
        ? image->scaled(requestedSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)
        : *image;
    if (size)
        *size = result.size();
    return result;
}
