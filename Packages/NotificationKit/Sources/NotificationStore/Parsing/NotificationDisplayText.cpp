/*
 * Decides whether a title can be shown to the user. isUsableTitle makes the cheap comparisons
 * first and leaves the shape test to looksLikeBundleIdentifier, which walks the text without
 * allocating pieces.
 */
#include "NotificationStore/Parsing/NotificationDisplayText.h"

#include <QStringList>
#include <QStringTokenizer>
#include <QStringView>

#include <algorithm>

bool NotificationDisplayText::looksLikeBundleIdentifier(const QString& text)
{
    // Walked as views, stopping at the first character no identifier has: a title of
    // megabytes is neither copied piece by piece nor listed.
    qsizetype pieces = 0;
    QStringView first;
    // Empty pieces are skipped and not counted, so "com..example" has two pieces and is not taken
    // for an identifier.
    for (const QStringView piece : QStringView(text).tokenize(u'.', Qt::SkipEmptyParts)) {
        for (const QChar c : piece) {
            const char16_t u = c.unicode();
            const bool allowed = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'-';
            if (!allowed)
                return false;
        }
        if (pieces++ == 0)
            first = piece;
    }
    if (pieces < 3)
        return false;
    static const QStringList prefixes { QStringLiteral("com"), QStringLiteral("net"), QStringLiteral("org"),
                                        QStringLiteral("edu"), QStringLiteral("io") };
    // The shape alone is not enough, or a dotted title such as "1.2.3" would be refused;
    // "com.example.app" matches through its first piece, "com".
    return std::any_of(prefixes.cbegin(), prefixes.cend(),
                       [first](const QString& prefix) { return first.compare(prefix, Qt::CaseInsensitive) == 0; });
}

bool NotificationDisplayText::isUsableTitle(const QString& title, const QString& bundleID)
{
    if (title.isEmpty() || title.compare(bundleID, Qt::CaseInsensitive) == 0)
        return false;
    return !looksLikeBundleIdentifier(title);
}
