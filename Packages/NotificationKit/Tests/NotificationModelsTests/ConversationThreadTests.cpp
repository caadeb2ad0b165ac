/*
 * Checks how a notification is matched to a conversation: which app it belongs to, whether it can
 * show a thread, how its title or body splits into names and text, and which key groups it with
 * others. The tests are tables of inputs with expected results, built through the item and slack
 * helpers. The parts build on each other: the chat name split from a Signal title ends up in the
 * thread key, and a Slack reference decides the key as well as whether a body is split.
 */
#include "NotificationModels/ConversationThread.h"

#include <gtest/gtest.h>

namespace {

// Id and app name are the same for all items made here, so differing results come from the bundle
// id, title, handle or reference.
NotificationItem item(const QString& bundleID, const QString& title, std::optional<QString> handle = std::nullopt,
                      std::optional<AppMessageReference> reference = std::nullopt)
{
    NotificationItemFields fields;
    fields.id = "id";
    fields.appBundleID = bundleID;
    fields.appName = "App";
    fields.title = title;
    fields.senderHandle = std::move(handle);
    fields.appReference = std::move(reference);
    return NotificationItem(std::move(fields));
}

// The workspace is fixed to T0AB, which is why that text appears in the expected Slack keys.
AppMessageReference slack(const QString& channel, std::optional<QString> ts, std::optional<QString> threadTS,
                          SlackMessageRef::Kind kind = SlackMessageRef::Kind::message)
{
    return AppMessageReference::slack(SlackMessageRef("T0AB", kind, channel, std::move(ts), std::move(threadTS)));
}

const QString signalID = "org.whispersystems.signal-desktop";

}

TEST(ConversationThread, BundleTestsIgnoreLetterCase)
{
    // Function pointers let one table cover the checks of four apps. Near misses matter as much as
    // matches: an extra suffix on the Messages id fails, and so does net.whatsapp without its last
    // part.
    const struct { const char* id; bool (*test)(const QString&); bool expected; } cases[] = {
        { "com.apple.MobileSMS", IMessageThread::isIMessageBundleID, true },
        { "com.apple.messages", IMessageThread::isIMessageBundleID, true },
        { "com.apple.mobilesms.extra", IMessageThread::isIMessageBundleID, false },
        { "net.whatsapp.WhatsApp", WhatsAppThread::isWhatsAppBundleID, true },
        { "net.whatsapp.WhatsAppSMB", WhatsAppThread::isWhatsAppBundleID, true },
        { "desktop.WhatsApp", WhatsAppThread::isWhatsAppBundleID, true },
        { "net.whatsapp", WhatsAppThread::isWhatsAppBundleID, false },
        { "org.whispersystems.Signal-Desktop", SignalThread::isSignalBundleID, true },
        { "org.whispersystems.signal", SignalThread::isSignalBundleID, false },
        { "com.tdesktop.Telegram", TelegramThread::isTelegramBundleID, true },
        { "ru.keepcoder.Telegram", TelegramThread::isTelegramBundleID, true },
        { "", TelegramThread::isTelegramBundleID, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.test(c.id), c.expected) << c.id;
}

TEST(ConversationThread, WhichItemsCanShowAThread)
{
    // Each app needs something different: Messages a handle, WhatsApp and Telegram a title that is
    // not blank, Signal a title other than the app's own name, Slack a reference to a message. A
    // handle of one space passes while a title of one no-break space fails, so handles are tested
    // for emptiness without trimming and titles are not.
    const struct { NotificationItem item; bool expected; const char* what; } cases[] = {
        { item("com.apple.MobileSMS", "Ann", "+15551234567"), true, "messages with handle" },
        { item("com.apple.MobileSMS", "Ann", " "), true, "messages with a handle of a space" },
        { item("com.apple.MobileSMS", "Ann", ""), false, "messages with empty handle" },
        { item("com.apple.MobileSMS", "Ann"), false, "messages without handle" },
        { item("net.whatsapp.WhatsApp", "Family"), true, "whatsapp with title" },
        { item("net.whatsapp.WhatsApp", " \n\t "), false, "whatsapp with blank title" },
        { item("ru.keepcoder.Telegram", "Bob"), true, "telegram with title" },
        { item("com.tdesktop.Telegram", "\u00a0"), false, "telegram with blank title" },
        { item(signalID, "Ann"), true, "signal chat" },
        { item(signalID, "  Signal "), false, "signal titled with the app name" },
        { item(signalID, "signal"), false, "signal titled with the app name, lower case" },
        { item(signalID, ""), false, "signal untitled" },
        { item("com.tinyspeck.slackmacgap", "#general", std::nullopt, slack("C1", "1.2", std::nullopt)), true, "slack message" },
        { item("com.tinyspeck.slackmacgap", "#general", std::nullopt, slack("S1", std::nullopt, std::nullopt, SlackMessageRef::Kind::saved)), false, "slack saved item" },
        { item("com.tinyspeck.slackmacgap", "#general"), false, "slack without reference" },
        { item("com.example.mail", "Ann", "ann@example.com"), false, "another app" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConversationThread::canShowThread(c.item), c.expected) << c.what;

    // An app's own check refuses items of other apps, even when title and handle are both present.
    EXPECT_FALSE(IMessageThread::canShowThread(item("net.whatsapp.WhatsApp", "Ann", "+1")));
    EXPECT_FALSE(WhatsAppThread::canShowThread(item("com.apple.MobileSMS", "Ann", "+1")));
}

TEST(ConversationThread, SignalTitlesSplitIntoChatAndSender)
{
    // The title is cut at the first " in " once outer blanks are gone, so "Ann in Family in Town"
    // gives sender Ann and chat "Family in Town". With nothing before or after the separator, as
    // in " in Family" or "Ann in ", trimming removes one of its spaces and the whole title is the
    // chat. The separator is matched by exact case.
    const struct { const char* title; const char* chat; std::optional<QString> sender; } cases[] = {
        { "Ann in Family", "Family", "Ann" },
        { "  Ann in Family in Town \n", "Family in Town", "Ann" },
        { " in Family", "in Family", std::nullopt },
        { "Ann in ", "Ann in", std::nullopt },
        { "Ann inFamily", "Ann inFamily", std::nullopt },
        { "Ann IN Family", "Ann IN Family", std::nullopt },
        { "Ann in \u3000", "Ann in", std::nullopt },
        { "Ann", "Ann", std::nullopt },
    };
    for (const auto& c : cases) {
        const auto split = SignalThread::chatAndSender(QString::fromUtf8(c.title));
        EXPECT_EQ(split.chat, QString::fromUtf8(c.chat)) << c.title;
        EXPECT_EQ(split.sender, c.sender) << c.title;
    }
}

TEST(ConversationThread, SlackBodiesSplitIntoSenderAndText)
{
    // Only the first of these has its body split: the second points to a D channel and the third
    // is a saved item, so their bodies stay whole.
    const SlackMessageRef channel("T1", SlackMessageRef::Kind::message, "C1", "1.2", std::nullopt);
    const SlackMessageRef direct("T1", SlackMessageRef::Kind::message, "D1", "1.2", std::nullopt);
    const SlackMessageRef saved("T1", SlackMessageRef::Kind::saved, "C1", std::nullopt, std::nullopt);
    // These two straddle the limit on a sender's length. 81 plain letters are too many, yet 80
    // accented ones pass despite their 160 units, so counting with QString::size() would break the
    // second case.
    const QString longName(81, u'x');
    const QString accented = QString(80, u'e').replace(u'e', QStringLiteral("e\u0301")); // 80 characters, 160 units

    // The cut is at the first colon followed by a space, and just that one space goes: " Ann :  hi
    // " gives "Ann" and " hi ". The sender is trimmed and the text is not. An empty sender, a
    // missing space or a line break before the colon leaves the body whole.
    const struct { QString body; const SlackMessageRef* ref; std::optional<QString> sender; QString text; } cases[] = {
        { "Ann: hi: there", &channel, "Ann", "hi: there" },
        { " Ann :  hi ", &channel, "Ann", " hi " },
        { "Ann: hi: there", &direct, std::nullopt, "Ann: hi: there" },
        { "Ann: hi", &saved, std::nullopt, "Ann: hi" },
        { ": hi", &channel, std::nullopt, ": hi" },
        { "Ann:hi", &channel, std::nullopt, "Ann:hi" },
        { longName + ": hi", &channel, std::nullopt, longName + ": hi" },
        { accented + ": hi", &channel, accented, "hi" },
        { "Ann\nBob: hi", &channel, std::nullopt, "Ann\nBob: hi" },
    };
    for (const auto& c : cases) {
        const auto split = SlackThread::senderAndText(c.body, *c.ref);
        EXPECT_EQ(split.sender, c.sender) << c.body.toStdString();
        EXPECT_EQ(split.text, c.text) << c.body.toStdString();
    }
}

TEST(ConversationThread, ThreadKeys)
{
    // Outside Slack messages the key is the lower-case bundle id, a bar, then the trimmed
    // lower-case handle, or the title when the handle is missing or empty. Signal uses the chat
    // name instead, unless the title is just the app name: "Signal" with handle +1 gives "+1".
    // Slack ids keep their case. A reply, 1.3 under 1.2, gets 1.2 appended, while a message whose
    // two stamps are equal shares the channel's key. Saved items fall back to handle or title.
    const struct { NotificationItem item; const char* key; } cases[] = {
        { item("com.apple.MobileSMS", "Ann", "  +1555ABC "), "com.apple.mobilesms|+1555abc" },
        { item("com.apple.MobileSMS", " Ann Smith\n", ""), "com.apple.mobilesms|ann smith" },
        { item("com.apple.MobileSMS", "Ann"), "com.apple.mobilesms|ann" },
        { item("net.whatsapp.WhatsApp", "Family Chat"), "net.whatsapp.whatsapp|family chat" },
        { item(signalID, "Ann in Family"), "org.whispersystems.signal-desktop|family" },
        { item(signalID, "Signal", "+1"), "org.whispersystems.signal-desktop|+1" },
        { item("com.example.mail", "", std::nullopt), "com.example.mail|" },
        { item("com.tinyspeck.slackmacgap", "#general", std::nullopt, slack("C0XY", "1.2", std::nullopt)), "slack|T0AB|C0XY" },
        { item("com.tinyspeck.slackmacgap", "#general", std::nullopt, slack("C0XY", "1.2", "1.2")), "slack|T0AB|C0XY" },
        { item("com.tinyspeck.slackmacgap", "#general", std::nullopt, slack("C0XY", "1.3", "1.2")), "slack|T0AB|C0XY|1.2" },
        { item("com.tinyspeck.slackmacgap", "#General", "Ann", slack("S1", std::nullopt, std::nullopt, SlackMessageRef::Kind::saved)),
          "com.tinyspeck.slackmacgap|ann" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConversationThread::threadKey(c.item), c.key) << c.key;
        // IMessageThread must give the same key for items of other apps too, Slack included, so
        // either entry point can be used for grouping.
        EXPECT_EQ(IMessageThread::threadKey(c.item), c.key);
    }
}
