/*
 * Finds a picture file on disk for a chat sender, starting from the archive's texts. For Messages
 * a proxy link is unpacked into a file path; for WhatsApp an id is matched against file names in
 * the profile folders. Both paths share one cache, which is asked before the disk is touched and
 * also remembers that nothing was found.
 */
#include "NotificationStore/Resolvers/SenderImageResolver.h"

#include "Files/RegularFile.h"
#include "Paths/Paths.h"

#include <QDir>
#include <QStringDecoder>

// Collects raw bytes first and decodes them as a whole, because one character may span several
// escapes: "%C3%A9" is two bytes but one letter.
std::optional<QString> strictPercentDecoded(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray bytes;
    bytes.reserve(utf8.size());
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        if (utf8[i] != '%') {
            bytes += utf8[i];
            continue;
        }
        // The length test comes first, so the digits are read only when both exist: in "a%4" the
        // "%" is at 1, and 1 + 2 reaches the size 3, so decoding fails.
        if (i + 2 >= utf8.size() || !std::isxdigit(uchar(utf8[i + 1])) || !std::isxdigit(uchar(utf8[i + 2])))
            return std::nullopt;
        bytes += char(QByteArray(utf8.constData() + i + 1, 2).toInt(nullptr, 16));
        i += 2;
    }
    // Stateless makes a sequence cut off at the end an error instead of holding it back for a next
    // call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return decoded;
}

const QStringList& SenderImageResolver::whatsAppContainers()
{
    static const QStringList containers { QStringLiteral("group.net.whatsapp.WhatsApp.shared"),
                                          QStringLiteral("group.net.whatsapp.WhatsAppSMB.shared") };
    return containers;
}

std::optional<QString> SenderImageResolver::proxiedFilePath(const QString& text)
{
    static const QString scheme = QStringLiteral("intents-remote-image-proxy:");
    if (!text.startsWith(scheme))
        return std::nullopt;
    const qsizetype queryStart = text.indexOf(u'?');
    if (queryStart < 0)
        return std::nullopt;
    QString query = text.mid(queryStart + 1);
    query.truncate(query.indexOf(u'#') >= 0 ? query.indexOf(u'#') : query.size());
    for (const QString& item : query.split(u'&')) {
        const qsizetype equals = item.indexOf(u'=');
        // A name that fails to decode is empty and equals nothing, so that item is passed over.
        const auto name = strictPercentDecoded(equals < 0 ? item : item.left(equals));
        if (name != QStringLiteral("proxyIdentifier"))
            continue;
        // The link's own query decoding, then the two encodings the value carries.
        std::optional<QString> value = equals < 0 ? QString() : item.mid(equals + 1);
        // "%252520" turns into "%2520", "%20" and then a space. A failed round empties the value
        // and ends the loop.
        for (int round = 0; round < 3 && value; ++round)
            value = strictPercentDecoded(*value);
        static const QString fileScheme = QStringLiteral("file://");
        if (!value || !value->startsWith(fileScheme))
            return std::nullopt;
        return value->mid(fileScheme.size());
    }
    return std::nullopt;
}

std::optional<QUrl> SenderImageResolver::messagesAvatar(const QStringList& archive)
{
    std::optional<QString> path;
    // Only the first link that yields a path counts; later ones are not tried even if its file is
    // missing.
    for (const QString& text : archive) {
        if ((path = proxiedFilePath(text)))
            break;
    }
    if (!path)
        return std::nullopt;
    if (const auto cached = m_cache.constFind(*path); cached != m_cache.constEnd())
        return *cached;
    std::optional<QUrl> result;
    const QString withoutPng = path->endsWith(QStringLiteral(".png")) ? path->chopped(4) : *path;
    for (const QString& candidate : { *path, withoutPng }) {
        if (RegularFile::isRegular(candidate)) {
            result = QUrl::fromLocalFile(candidate);
            break;
        }
    }
    // A miss is stored too, so a file that appears later is not noticed by this resolver.
    m_cache.insert(*path, result);
    return result;
}

std::optional<QUrl> SenderImageResolver::whatsAppAvatar(const QStringList& archive)
{
    const auto lid = std::find_if(archive.begin(), archive.end(),
        [](const QString& text) { return text.endsWith(QStringLiteral("@lid")) && text.size() > 4; });
    if (lid == archive.end())
        return std::nullopt;
    const QString localID = lid->chopped(4);
    // The prefix keeps these keys apart from the file paths that messagesAvatar stores in the same
    // cache.
    const QString key = QStringLiteral("lid:") + localID;
    if (const auto cached = m_cache.constFind(key); cached != m_cache.constEnd())
        return *cached;
    std::optional<QUrl> result;
    for (const QString& container : whatsAppContainers()) {
        const QDir folder(Paths::inHome(QStringLiteral("Library/Group Containers/") + container + QStringLiteral("/Media/Profile")));
        if (!folder.exists())
            continue;
        // The dash closes the id, so "12" does not match "123-1.jpg".
        const QString prefix = localID + u'-';
        QStringList names = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        // Only a regular file is a picture to show: a pipe would block whoever reads it.
        names.removeIf([&](const QString& name) { return !name.startsWith(prefix) || !RegularFile::isRegular(folder.filePath(name)); });
        if (names.isEmpty())
            continue;
        // Orders the best name first, hence min_element below: of "7-1.jpg", "7-2.jpg" and
        // "7-3.png" it picks "7-2.jpg", the greatest name among the ".jpg" files.
        const auto better = [](const QString& a, const QString& b) {
            const bool aJpg = a.endsWith(QStringLiteral(".jpg")), bJpg = b.endsWith(QStringLiteral(".jpg"));
            return aJpg != bJpg ? aJpg : a > b;
        };
        const QString best = *std::min_element(names.begin(), names.end(), better);
        result = QUrl::fromLocalFile(folder.filePath(best));
        break;
    }
    m_cache.insert(key, result);
    return result;
}
