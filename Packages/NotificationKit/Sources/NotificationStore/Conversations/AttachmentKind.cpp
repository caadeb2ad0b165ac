/*
 * Sorts an attachment into video, audio, image or other file by the clues given for it. The type
 * identifier is tried first, then the MIME type, then the filename extension, and the first that
 * points to a media kind decides. A clue that is absent or points to none passes the question on.
 */
#include "NotificationStore/Conversations/AttachmentKind.h"

#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>

namespace {

// The media types among the system's type identifiers (the others never decide a kind).
const QHash<QString, AttachmentKind>& mediaTypeIdentifiers()
{
    // Built once, then looked up by exact, case-sensitive text.
    static const QHash<QString, AttachmentKind> table = [] {
        QHash<QString, AttachmentKind> t;
        for (const char* uti : { "public.movie", "public.video", "public.audiovisual-content", "com.apple.quicktime-movie",
                                 "public.mpeg-4", "public.mpeg", "public.mpeg-2-video", "public.avi", "public.3gpp",
                                 "public.3gpp2", "com.apple.m4v-video", "org.webmproject.webm", "com.microsoft.windows-media-wmv" })
            t.insert(QString::fromLatin1(uti), AttachmentKind::video);
        for (const char* uti : { "public.audio", "com.apple.coreaudio-format", "public.mp3", "public.mpeg-4-audio",
                                 "com.apple.m4a-audio", "com.apple.protected-mpeg-4-audio", "com.microsoft.waveform-audio",
                                 "public.aiff-audio", "public.aifc-audio", "public.aac-audio", "org.xiph.ogg-audio",
                                 "org.xiph.opus", "com.apple.amr-audio" })
            t.insert(QString::fromLatin1(uti), AttachmentKind::audio);
        for (const char* uti : { "public.image", "public.jpeg", "public.png", "public.heic", "public.heif", "public.tiff",
                                 "com.compuserve.gif", "org.webmproject.webp", "com.microsoft.bmp", "public.camera-raw-image",
                                 "public.svg-image", "com.apple.icns", "public.jpeg-2000", "public.avif" })
            t.insert(QString::fromLatin1(uti), AttachmentKind::image);
        return t;
    }();
    return table;
}

std::optional<AttachmentKind> kindOfMime(const QMimeType& type)
{
    // The default type, "application/octet-stream", says nothing about the content, so it counts
    // as no answer, like an unknown name.
    if (!type.isValid() || type.isDefault())
        return std::nullopt;
    QStringList names { type.name() };
    // The ancestors let a type filed under another prefix still count as media when it derives
    // from a media type.
    names += type.allAncestors();
    // One pass per kind makes video win over audio and audio over image, however near or far the
    // matching ancestor is.
    for (const QString& name : std::as_const(names)) {
        if (name.startsWith(QLatin1String("video/")))
            return AttachmentKind::video;
    }
    for (const QString& name : std::as_const(names)) {
        if (name.startsWith(QLatin1String("audio/")))
            return AttachmentKind::audio;
    }
    for (const QString& name : std::as_const(names)) {
        if (name.startsWith(QLatin1String("image/")))
            return AttachmentKind::image;
    }
    return std::nullopt;
}

}

std::optional<AttachmentKind> attachmentKind(const std::optional<QString>& uti, const std::optional<QString>& mimeType,
                                             const std::optional<QString>& filename)
{
    const QString extension = filename ? QFileInfo(*filename).suffix().toLower() : QString();
    // Tested before the other clues, so that no identifier or MIME type can give such a file a
    // kind.
    if (extension == QLatin1String("pluginpayloadattachment"))
        return std::nullopt;
    if (uti) {
        if (const auto found = mediaTypeIdentifiers().constFind(*uti); found != mediaTypeIdentifiers().constEnd())
            return *found;
    }
    const QMimeDatabase mimes;
    if (mimeType && !mimeType->isEmpty()) {
        if (const auto kind = kindOfMime(mimes.mimeTypeForName(*mimeType)))
            return kind;
    }
    if (!extension.isEmpty()) {
        // Matches by name alone, so no file has to exist; "clip.MOV" is looked up as
        // "attachment.mov".
        if (const auto kind = kindOfMime(mimes.mimeTypeForFile(QStringLiteral("attachment.") + extension, QMimeDatabase::MatchExtension)))
            return kind;
    }
    // Reached even when all three clues are absent, so an empty result comes only from the
    // extension ruled out above.
    return AttachmentKind::otherFile;
}
