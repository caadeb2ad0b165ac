#pragma once

#include "Clock/Date.h"

#include <QString>

// Messages keeps its dates as nanoseconds since its reference date.
inline qint64 messagesNanoseconds(double seconds)
{
    return qint64(seconds * 1e9);
}

// The Messages chat.db and WhatsApp ChatStorage.sqlite of a sample home, with the tables and
// columns the program reads and the media files their rows point at.
struct ChatFixtures {
    static inline const QString messagesSender = QStringLiteral("+15551234567");
    static inline const QString messagesOtherSender = QStringLiteral("+15559876543");
    static inline const QString whatsAppPerson = QStringLiteral("4915112345678@s.whatsapp.net");
    static inline const QString whatsAppLid = QStringLiteral("98765432101234@lid");
    static inline const QString whatsAppGroup = QStringLiteral("120363000000000001@g.us");
    static inline const QString whatsAppMember = QStringLiteral("4915198765432@s.whatsapp.net");
    // The length of the WhatsApp voice note, as its row, its notification and (with media)
    // its recording have it.
    static constexpr int whatsAppVoiceSeconds = 7;

    QString messagesDatabasePath;
    QString whatsAppDatabasePath;
    QString messagesAvatarPath;     // the sender picture Messages proxies (without ".png")
    QString messagesVoicePath;      // the voice note of `messagesSender` near messagesVoiceDate
    QString whatsAppVoicePath;      // the voice note in the person chat near whatsAppVoiceDate
    QString whatsAppGroupImagePath; // the picture in the group chat near the group notification
    QString whatsAppProfilePath;    // the ".jpg" profile picture of `whatsAppLid`
    double messagesVoiceDate = 0;   // when the Messages voice notification was delivered
    double whatsAppVoiceDate = 0;   // when the WhatsApp voice notification was delivered
    double whatsAppGroupDate = 0;   // when the WhatsApp group notification was delivered

    // Writes both databases and their files under `userHome`, dated around `now`.
    static ChatFixtures write(const QString& userHome, Date now);
};
