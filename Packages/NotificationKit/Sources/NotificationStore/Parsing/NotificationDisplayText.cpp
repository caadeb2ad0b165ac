#include "NotificationStore/Parsing/NotificationDisplayText.h"

#include <QStringList>

bool NotificationDisplayText::looksLikeBundleIdentifier(const QString& text)
{
    const QStringList pieces = text.split(u'.', Qt::SkipEmptyParts);
    if (pieces.size() < 3)
        return false;
    for (const QString& piece : pieces) {
        for (const QChar c : piece) {
            const char16_t u = c.unicode();
            const bool allowed = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'-';
            if (!allowed)
                return false;
        }
    }
    static const QStringList prefixes { QStringLiteral("com"), QStringLiteral("net"), QStringLiteral("org"),
                                        QStringLiteral("edu"), QStringLiteral("io") };
    return prefixes.contains(pieces.first().toLower());
}

bool NotificationDisplayText::isUsableTitle(const QString& title, const QString& bundleID)
{
    if (title.isEmpty() || title.compare(bundleID, Qt::CaseInsensitive) == 0)
        return false;
    return !looksLikeBundleIdentifier(title);
}
