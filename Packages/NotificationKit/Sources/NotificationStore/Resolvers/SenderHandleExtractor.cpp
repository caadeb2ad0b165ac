/*
 * Scans the texts of a notification's archive for the ones shaped like an address or chat id,
 * since they arrive as a flat list without labels. The Messages path stops at the first match, the
 * WhatsApp path gathers all matches and then orders them. Each path answers only for its own app's
 * bundle id and keeps no state.
 */
#include "NotificationStore/Resolvers/SenderHandleExtractor.h"

#include "NotificationModels/ConversationThread.h"
#include "NotificationModels/KnownApps.h"

namespace {

qsizetype numberCount(const QString& text)
{
    return std::count_if(text.begin(), text.end(), [](QChar c) { return c.isNumber(); });
}

}

bool SenderHandleExtractor::internationalPhone(const QString& candidate)
{
    if (!candidate.startsWith(u'+'))
        return false;
    // Only number characters are counted, so spaces and punctuation do no harm: "+1 (555)
    // 010-0000" has 11 and passes.
    const qsizetype digits = numberCount(candidate);
    return digits >= 10 && digits <= 15;
}

std::optional<QString> SenderHandleExtractor::plainPhone(const QString& candidate)
{
    if (candidate.isEmpty() || !std::all_of(candidate.begin(), candidate.end(), [](QChar c) { return c.isNumber(); }))
        return std::nullopt;
    // Ten digits are taken as a number without its country code, eleven as one that already has
    // it: "5550100000" becomes "+15550100000", and so does "15550100000".
    if (candidate.size() == 10)
        return QStringLiteral("+1") + candidate;
    if (candidate.size() == 11)
        return u'+' + candidate;
    return std::nullopt;
}

bool SenderHandleExtractor::isEmail(const QString& candidate)
{
    const QStringList pieces = candidate.split(u'@', Qt::SkipEmptyParts);
    if (pieces.size() != 2 || !pieces[1].contains(u'.'))
        return false;
    const QString domain = pieces[1].toLower();
    // A semicolon before the "@" means a service prefix is still attached.
    return !pieces[0].toLower().contains(u';') && !domain.startsWith(QStringLiteral("lid"))
        && !domain.startsWith(QStringLiteral("apple."));
}

std::optional<QString> SenderHandleExtractor::handle(const QStringList& archive, const QString& bundleID)
{
    if (bundleID.toLower() != KnownApps::messages)
        return std::nullopt;
    static const QStringList servicePrefixes { QStringLiteral("iMessage;-;"), QStringLiteral("SMS;-;"), QStringLiteral("any;-;"),
                                               QStringLiteral("iMessage;+;"), QStringLiteral("SMS;+;") };
    for (const QString& text : archive) {
        // Skips very short texts and the archive's own bookkeeping, such as "$null" and class
        // names.
        if (text.size() <= 4 || text.startsWith(u'$') || text.startsWith(QStringLiteral("NS")) || text.startsWith(QStringLiteral("IN")))
            continue;
        QString candidate = text;
        for (const QString& prefix : servicePrefixes) {
            if (candidate.startsWith(prefix)) {
                candidate.remove(0, prefix.size());
                break;
            }
        }
        if (internationalPhone(candidate))
            return candidate;
        if (auto phone = plainPhone(candidate))
            return phone;
        if (isEmail(candidate))
            return candidate;
    }
    return std::nullopt;
}

QStringList SenderHandleExtractor::whatsAppChatIdentifiers(const QStringList& archive, const QString& bundleID)
{
    if (!WhatsAppThread::isWhatsAppBundleID(bundleID))
        return {};
    QStringList identifiers;
    for (const QString& text : archive) {
        // "@g.us" alone is 5 long, so a bare group suffix is dropped.
        if (text.size() <= 5 || text.contains(u' ') || identifiers.contains(text))
            continue;
        if (text.endsWith(whatsAppGroupSuffix) || text.endsWith(whatsAppUserSuffix) || text.endsWith(whatsAppLidSuffix))
            identifiers << text;
    }
    // Stable, so archive order survives within both halves: user1, group1, user2, group2 becomes
    // group1, group2, user1, user2.
    std::stable_partition(identifiers.begin(), identifiers.end(),
        [](const QString& id) { return id.endsWith(whatsAppGroupSuffix); });
    return identifiers;
}
