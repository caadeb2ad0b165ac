// Feeds arbitrary bytes to the record parser as a record's property list, for each kind of
// posting app the parser treats specially, inside a sample home so every resolver and lookup
// runs. The same bytes also go through the localisation format filler.
//
// With KESTOVAN_FUZZ_SEEDS set to a folder, it writes the sample home's records there as seed
// inputs instead (app selector byte + property list) and exits.
#include "FixtureBuilder/SampleHome.h"
#include "NotificationStore/Database/SQLiteConnection.h"
#include "NotificationStore/Media/MediaAttachmentLookup.h"
#include "NotificationStore/Parsing/LocalizedNotificationText.h"
#include "NotificationStore/Parsing/NotificationRecordParser.h"
#include "Paths/Paths.h"
#include "Workspace/Workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

const QStringList bundleIDs {
    QStringLiteral("com.apple.MobileSMS"), QStringLiteral("net.whatsapp.WhatsApp"), QStringLiteral("com.tinyspeck.slackmacgap"),
    QStringLiteral("com.apple.reminders"), QStringLiteral("com.apple.tccd"), QStringLiteral("com.apple.btmnotificationagent"),
    QStringLiteral("com.example.app"),
};

NotificationRecordParser* parser = nullptr;

void writeSeeds(const SampleHome& sample, const QString& folder)
{
    QDir().mkpath(folder);
    const auto connection = SQLiteConnection::openReadOnly(sample.notificationDatabasePath);
    auto statement = connection->prepare("SELECT a.identifier, r.data, r.rowid FROM record r JOIN app a ON a.app_id = r.app_id"
                                         " WHERE r.data IS NOT NULL ORDER BY r.rowid DESC LIMIT 20");
    while (statement->step() == SQLiteStatement::Step::row) {
        const qsizetype selector = std::max<qsizetype>(0, bundleIDs.indexOf(*statement->text(0)));
        QFile file(QStringLiteral("%1/seed-%2").arg(folder).arg(statement->int64Value(2)));
        if (file.open(QIODevice::WriteOnly))
            file.write(char(selector) + statement->blob(1).value_or(QByteArray()));
    }
}

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    static QTemporaryDir home;
    Paths::setRoot(home.path());
    const SampleHome sample = SampleHome::write(home.path(), Date { 800'000'000.0 });
    if (qEnvironmentVariableIsSet("KESTOVAN_FUZZ_SEEDS")) {
        writeSeeds(sample, qEnvironmentVariable("KESTOVAN_FUZZ_SEEDS"));
        std::exit(0);
    }
    Workspace::shared().setRunningApplications(sample.runningApplications);
    parser = new NotificationRecordParser;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the posting app; the rest is the record's data.
    const QString& bundleID = bundleIDs[data[0] % bundleIDs.size()];
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    {
        const MediaAttachmentLookup::BatchScope batch;
        const auto item = parser->item(NotificationRecord { bytes, 800'000'000.0 - 30, 1, bundleID, 7 });
        if (item)
            (void)item->toJson().toJson();
    }
    const QString text = QString::fromUtf8(bytes);
    (void)LocalizedNotificationText::fillFormat(text, { text.left(8), QStringLiteral("x") });
    return 0;
}
