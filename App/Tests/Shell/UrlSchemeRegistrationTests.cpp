/*
 * Checks the registration of the kestovan URL scheme on a Linux desktop at two levels. The texts
 * of the desktop entry and of the mimeapps.list are first compared as bytes in memory, with no
 * file touched; then both are written below a temporary folder and read back. The first test pins
 * the entry's lines, so the writing test can take desktopEntry() itself as its expectation.
 */
#include "System/UrlSchemeRegistration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A file that can't be opened reads as empty, so a missing file fails the comparisons below just
// as wrong content does.
QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}

// The Exec line starts the program with the URL; a path with spaces, quotes, dollars,
// backslashes and percent signs survives the desktop entry's quoting rules.
TEST(UrlSchemeRegistration, TheEntryStartsTheProgramWithTheURL)
{
    const QByteArray plain = UrlSchemeRegistration::desktopEntry(QStringLiteral("/usr/bin/kestovan"));
    EXPECT_TRUE(plain.contains("\nExec=\"/usr/bin/kestovan\" %u\n")) << plain.toStdString();
    EXPECT_TRUE(plain.contains("\nMimeType=x-scheme-handler/kestovan;\n"));
    EXPECT_TRUE(plain.startsWith("[Desktop Entry]\nType=Application\n"));

    const QByteArray odd = UrlSchemeRegistration::desktopEntry(QStringLiteral("/home/me/My Apps/\"k\"$x\\50%/kestovan"));
    // Two layers of escaping add up: quoting puts a backslash before a quote or a dollar, and the
    // entry's string rule doubles that backslash. A backslash in the path so ends as four, and a
    // percent sign is doubled to keep it from starting a field code like %u.
    EXPECT_TRUE(odd.contains(R"(Exec="/home/me/My Apps/\\"k\\"\\$x\\\\50%%/kestovan" %u)")) << odd.toStdString();
}

struct AssociationCase {
    const char* name;
    QByteArray before;
    QByteArray after;
};

// Our line is set in [Default Applications]; everything else stays, and a second run
// changes nothing.
TEST(UrlSchemeRegistration, TheAssociationKeepsEveryOtherLine)
{
    // A new line goes straight after the section's last entry, before the blank line that parts it
    // from the next section; a replaced one keeps its place.
    const QList<AssociationCase> cases = {
        {"no file", "", "[Default Applications]\nx-scheme-handler/kestovan=kestovan.desktop\n"},
        {"other sections only", "[Added Associations]\ntext/plain=gedit.desktop;\n",
         "[Added Associations]\ntext/plain=gedit.desktop;\n\n[Default Applications]\nx-scheme-handler/kestovan=kestovan.desktop\n"},
        {"added to the section", "[Default Applications]\ntext/html=firefox.desktop\n\n[Added Associations]\nimage/png=eog.desktop;\n",
         "[Default Applications]\ntext/html=firefox.desktop\nx-scheme-handler/kestovan=kestovan.desktop\n\n[Added Associations]\nimage/png=eog.desktop;\n"},
        {"another handler replaced", "[Default Applications]\nx-scheme-handler/kestovan = old.desktop\ntext/html=firefox.desktop\n",
         "[Default Applications]\nx-scheme-handler/kestovan=kestovan.desktop\ntext/html=firefox.desktop\n"},
        {"a look-alike key kept", "[Default Applications]\nx-scheme-handler/kestovanx=other.desktop\n",
         "[Default Applications]\nx-scheme-handler/kestovanx=other.desktop\nx-scheme-handler/kestovan=kestovan.desktop\n"},
    };
    for (const AssociationCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const QByteArray once = UrlSchemeRegistration::withAssociation(testCase.before);
        EXPECT_EQ(once.toStdString(), testCase.after.toStdString());
        EXPECT_EQ(UrlSchemeRegistration::withAssociation(once), once);
    }
}

// Both files are written, folders included; the user's other associations survive.
TEST(UrlSchemeRegistration, WritesTheEntryAndTheAssociation)
{
    QTemporaryDir home;
    const UrlSchemeRegistration::Locations where {home.filePath(".local/share/applications/kestovan.desktop"),
                                                 home.filePath(".config/mimeapps.list")};
    // Only .config is made here, for the list the test writes first; .local/share/applications is
    // left for write() to create.
    ASSERT_TRUE(QDir(home.path()).mkpath(".config"));
    QFile list(where.mimeAppsList);
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("[Default Applications]\ntext/html=firefox.desktop\n");
    list.close();

    ASSERT_TRUE(UrlSchemeRegistration::write(where, QStringLiteral("/opt/kestovan/kestovan")));
    EXPECT_EQ(read(where.desktopEntry), UrlSchemeRegistration::desktopEntry(QStringLiteral("/opt/kestovan/kestovan")));
    EXPECT_EQ(read(where.mimeAppsList), "[Default Applications]\ntext/html=firefox.desktop\nx-scheme-handler/kestovan=kestovan.desktop\n");

    // A folder in the way of the entry: the write fails and the list is left alone.
    QTemporaryDir other;
    const UrlSchemeRegistration::Locations blocked {other.filePath("apps/kestovan.desktop"), other.filePath("mimeapps.list")};
    // The folder sits at the entry's own path, where no file can then be opened for writing.
    ASSERT_TRUE(QDir(other.path()).mkpath("apps/kestovan.desktop"));
    EXPECT_FALSE(UrlSchemeRegistration::write(blocked, QStringLiteral("/opt/kestovan/kestovan")));
    // A list written all the same would name a desktop entry that doesn't exist.
    EXPECT_FALSE(QFileInfo::exists(blocked.mimeAppsList));
}
