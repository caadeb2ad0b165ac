#include "FixtureBuilder/SampleConversation.h"
#include "NotificationStore/Conversations/MessagesConversationLookup.h"
#include "StoreTestSupport.h"

#include <QFileInfo>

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
