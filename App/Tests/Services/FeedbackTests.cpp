#include "Machine/MachineCounters.h"
#include "Services/FeedbackService.h"

#include <QDesktopServices>
#include <QObject>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

const QList<FeedbackService::SystemDetail> details = {
    { QStringLiteral("kestovan"), QStringLiteral("Kestovan 1.4 (20)") },
    { QStringLiteral("system"), QStringLiteral("Debian GNU/Linux 12 (bookworm)") },
    { QStringLiteral("kernel"), QStringLiteral("Linux 6.1.0-18-amd64") },
    { QStringLiteral("machine"), QStringLiteral("AMD EPYC \u00D716") } };

// The subject and body a mail application reads from the draft's address.
QPair<QString, QString> decoded(const QUrl& url)
{
    const QUrlQuery query(url.query(QUrl::FullyEncoded));
    return { query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
             query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded) };
}

TEST(Feedback, BodyListsTheFieldsByKeyThenABlankLineAndTheTrimmedMessage)
{
    const auto fields = FeedbackService::fields(FeedbackService::Kind::bug, QStringLiteral("\n\n  It crashed.\nTwice.  \n"),
                                                QStringLiteral("  ana@example.com "), true, details);
    const std::optional<QUrl> url = FeedbackService::draftURL(fields, QStringLiteral("support@kestovan.com"));
    ASSERT_TRUE(url);
    EXPECT_EQ(url->scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url->path(), QStringLiteral("support@kestovan.com"));
    const auto [subject, body] = decoded(*url);
    EXPECT_EQ(subject, QStringLiteral("Kestovan Bug Report"));
    EXPECT_EQ(body, QStringLiteral("email: ana@example.com\nkernel: Linux 6.1.0-18-amd64\nkestovan: Kestovan 1.4 (20)\n"
                                   "machine: AMD EPYC \u00D716\nsystem: Debian GNU/Linux 12 (bookworm)\ntype: Bug Report\n\n"
                                   "It crashed.\nTwice."));
}

TEST(Feedback, WithoutDetailsOrReplyAddressTheBodyIsTheTypeAndTheMessage)
{
    const auto fields = FeedbackService::fields(FeedbackService::Kind::feature, QStringLiteral("Dark icons"), QStringLiteral("   "),
                                                false, details);
    const auto [subject, body] = decoded(*FeedbackService::draftURL(fields, QStringLiteral("support@kestovan.com")));
    EXPECT_EQ(subject, QStringLiteral("Kestovan Feature Request"));
    EXPECT_EQ(body, QStringLiteral("type: Feature Request\n\nDark icons"));
}

TEST(Feedback, ReservedCharactersArriveIntactInTheMailApplication)
{
    const QString message = QStringLiteral("Tom & Jerry = 1+1? #tags %20 é ✓\nsubject=hijack&cc=x@y.z");
    const auto fields = FeedbackService::fields(FeedbackService::Kind::feedback, message, QString(), false, {});
    const std::optional<QUrl> url = FeedbackService::draftURL(fields, QStringLiteral("support@kestovan.com"));
    ASSERT_TRUE(url);
    const QUrlQuery query(url->query(QUrl::FullyEncoded));
    EXPECT_EQ(query.queryItems().size(), 2); // nothing in the text adds a field of its own
    EXPECT_EQ(decoded(*url).second, QStringLiteral("type: General Feedback\n\n") + message);
    EXPECT_FALSE(url->toEncoded().contains("+")); // "+" would read as a space
}

TEST(Feedback, DraftIsNotFormedForAnAddressThatIsNotOnePlainAddress)
{
    const auto fields = FeedbackService::fields(FeedbackService::Kind::feedback, QStringLiteral("hi"), QString(), false, {});
    for (const QString& address : { QStringLiteral(""), QStringLiteral("support@kestovan.com?cc=evil@x.y"),
                                    QStringLiteral("a@b.c,evil@x.y"), QStringLiteral("no-at-sign") })
        EXPECT_FALSE(FeedbackService::draftURL(fields, address)) << address.toStdString();
}

// Receives the drafts the desktop would hand to the mail application.
class MailHandler : public QObject {
    Q_OBJECT
public:
    QList<QUrl> drafts;
public slots:
    void openDraft(const QUrl& url) { drafts.append(url); }
};

TEST(Feedback, SendHandsTheDraftToTheMailHandlerAndReportsWhenNothingOpenedIt)
{
    MailHandler handler;
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &handler, "openDraft");
    EXPECT_FALSE(FeedbackService::send(FeedbackService::Kind::bug, QStringLiteral("Broken"), QString(), true).has_value());
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    ASSERT_EQ(handler.drafts.size(), 1);
    EXPECT_EQ(handler.drafts[0].path(), FeedbackService::supportAddress());
    const QString body = decoded(handler.drafts[0]).second;
    EXPECT_TRUE(body.contains(QStringLiteral("kestovan: Kestovan "))) << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("\nsystem: ")));
    EXPECT_TRUE(body.startsWith(QStringLiteral("kernel: "))); // fields in key order
    EXPECT_TRUE(body.contains(QStringLiteral("\nmachine: ")));

    const std::optional<FeedbackService::SendError> error =
        FeedbackService::send(FeedbackService::Kind::bug, QStringLiteral("Broken"), QString(), false, [](const QUrl&) { return false; });
    ASSERT_TRUE(error.has_value());
    EXPECT_FALSE(error->description().isEmpty());
}

TEST(Feedback, SystemDetailsSayWhatThisMachineIsInOrderAndAreNeverEmpty)
{
    const auto list = FeedbackService::systemDetails();
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list[0].field, QStringLiteral("kestovan"));
    EXPECT_EQ(list[1].field, QStringLiteral("system"));
    EXPECT_EQ(list[2].field, QStringLiteral("kernel"));
    EXPECT_EQ(list[3].field, QStringLiteral("machine"));
    for (const auto& detail : list) {
        EXPECT_FALSE(detail.text.isEmpty()) << detail.field.toStdString();
        EXPECT_NE(detail.text, "?") << detail.field.toStdString();
        // Not a Mac, and not called one.
        EXPECT_FALSE(detail.text.contains(QStringLiteral("macOS"))) << detail.text.toStdString();
        EXPECT_FALSE(detail.text.startsWith(QStringLiteral("Mac"))) << detail.text.toStdString();
    }
    // The program's version is the project's; the system is named as it names itself.
    EXPECT_FALSE(FeedbackService::programVersion().isEmpty());
    EXPECT_EQ(list[0].text, "Kestovan " + FeedbackService::programVersion() + " (" + FeedbackService::buildNumber() + ")");
    const MachineCounters::Machine machine = MachineCounters().machine();
    if (!machine.osVersion.isEmpty()) {
        EXPECT_EQ(list[1].text, machine.osVersion);
    }
    if (!machine.osBuild.isEmpty()) {
        EXPECT_EQ(list[2].text, machine.osBuild);
    }
    EXPECT_TRUE(list[3].text.endsWith(QChar(0x00D7) + QString::number(machine.cores))) << list[3].text.toStdString();
}

}

#include "FeedbackTests.moc"
