#include "FixtureBuilder/SampleConversation.h"
#include "NotificationStore/Conversations/MessagesConversationLookup.h"
#include "StoreTestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <gtest/gtest.h>

// The sample run's media chat: its thread, as the program reads it, holds a picture, a
// voice message and a video whose files exist, between texts from both sides.
TEST_F(SampleHomeTest, MediaConversationReadsAsPictureVoiceAndVideo)
{
    ASSERT_TRUE(SampleConversation::write(sample));
    const auto thread = MessagesConversationLookup().fetchRecentMessages(SampleConversation::sender, 20);
    ASSERT_EQ(thread.size(), 7);
    const auto existing = [](const std::optional<QUrl>& url) { return url && QFileInfo(url->toLocalFile()).size() > 1000; };
    EXPECT_TRUE(existing(thread[1].imageAttachmentURL()));
    EXPECT_TRUE(existing(thread[4].audioAttachmentURL()));
    EXPECT_TRUE(existing(thread[5].videoAttachmentURL()));
    EXPECT_TRUE(thread[2].isFromMe());
    EXPECT_EQ(thread.last().text(), QStringLiteral("Here it is 🎬"));
    // Anna's chat is untouched.
    EXPECT_EQ(MessagesConversationLookup().fetchRecentMessages(ChatFixtures::messagesSender, 20).size(), 7);
}

namespace {

// The length of an Ogg Opus recording in seconds: its last page's granule position less the
// pre-skip of its header, at Opus's 48 kHz; -1 when the file is no Ogg Opus.
double oggOpusSeconds(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray data = file.readAll();
    const qsizetype head = data.indexOf("OpusHead");
    const qsizetype lastPage = data.lastIndexOf("OggS");
    if (!data.startsWith("OggS") || head < 0 || head + 12 > data.size() || lastPage + 14 > data.size())
        return -1;
    const quint16 preSkip = qFromLittleEndian<quint16>(data.constData() + head + 10);
    const qint64 granule = qFromLittleEndian<qint64>(data.constData() + lastPage + 6);
    return double(granule - preSkip) / 48000;
}

}

// The sample run's WhatsApp voice note is a real recording, as long as its row and its
// notification say, so its bubble shows that length and plays to its end.
TEST_F(SampleHomeTest, MediaHomeHoldsAPlayableWhatsAppVoiceNoteOfItsNamedLength)
{
    ASSERT_TRUE(SampleConversation::write(sample));
    const double seconds = oggOpusSeconds(sample.chats.whatsAppVoicePath);
    EXPECT_GE(seconds, ChatFixtures::whatsAppVoiceSeconds);
    EXPECT_LT(seconds, ChatFixtures::whatsAppVoiceSeconds + 1) << "the bubble shows whole seconds";
}
