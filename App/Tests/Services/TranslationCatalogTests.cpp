// The translation files against the code: every offered language must translate every text
// the code marks for translation, and nothing else. The code is scanned again into a copy of
// the files (scripts/update-translations), so a text added, changed or removed in the code
// without its translations fails here.

#include "Services/AppLanguage.h"
#include "Services/AppLanguageService.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

const QString translationsFolder = QStringLiteral(KESTOVAN_SOURCE_DIR "/App/Sources/Services/Translations");

struct CatalogMessage {
    QString context;
    QString source;
    QString type; // "unfinished", "vanished", "obsolete" or empty when done
    bool numerus = false;
    QStringList translations; // one per plural form, or the one translation
};

QList<CatalogMessage> readCatalog(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + path;
        return {};
    }
    QList<CatalogMessage> messages;
    QXmlStreamReader xml(&file);
    QString context;
    CatalogMessage message;
    bool inContextName = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == u"context") {
                inContextName = true;
            } else if (name == u"name" && inContextName) {
                context = xml.readElementText();
                inContextName = false;
            } else if (name == u"message") {
                message = CatalogMessage { context, {}, {}, xml.attributes().value(QLatin1String("numerus")) == u"yes", {} };
            } else if (name == u"source") {
                message.source = xml.readElementText();
            } else if (name == u"translation") {
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                if (!message.numerus)
                    message.translations.append(xml.readElementText());
            } else if (name == u"numerusform") {
                message.translations.append(xml.readElementText());
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            messages.append(message);
        }
    }
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

QSet<QString> placeholders(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("%(?:L?[1-9][0-9]?|n)"));
    QSet<QString> found;
    for (auto match = pattern.globalMatch(text); match.hasNext();)
        found.insert(match.next().captured().remove(u'L'));
    return found;
}

// What is wrong with one entry of a language's file; empty when it is done.
QString problem(const CatalogMessage& message)
{
    if (!message.type.isEmpty())
        return message.type;
    if (message.translations.isEmpty())
        return QStringLiteral("no translation");
    QSet<QString> expected = placeholders(message.source);
    expected.remove(QStringLiteral("%n"));
    for (const QString& translation : message.translations) {
        if (translation.trimmed().isEmpty())
            return QStringLiteral("empty translation");
        QSet<QString> found = placeholders(translation);
        found.remove(QStringLiteral("%n"));
        if (found != expected)
            return QStringLiteral("placeholders differ: ") + translation;
    }
    // A plural's count shows at least in its general (last) form.
    if (message.numerus && !message.translations.constLast().contains(QStringLiteral("%n")))
        return QStringLiteral("the last plural form lacks %n");
    return {};
}

QStringList offeredCodes()
{
    QStringList codes;
    for (AppLanguage language : AppLanguages::allCases())
        if (language != AppLanguage::system)
            codes.append(AppLanguages::rawValue(language));
    return codes;
}

TEST(TranslationCatalog, EveryOfferedLanguageTranslatesEveryTextOfTheCodeAndNothingElse)
{
    QTemporaryDir copy;
    ASSERT_TRUE(copy.isValid());
    for (const QString& code : offeredCodes()) {
        const QString name = QStringLiteral("kestovan_%1.ts").arg(code);
        ASSERT_TRUE(QFile::copy(translationsFolder + u'/' + name, copy.filePath(name))) << "no translation file for " << code.toStdString();
    }
    QProcess scan;
    scan.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUPDATE"), QStringLiteral(KESTOVAN_LUPDATE));
    scan.setProcessEnvironment(environment);
    scan.start(QStringLiteral("bash"), { QStringLiteral(KESTOVAN_SOURCE_DIR "/scripts/update-translations"),
                                         QStringLiteral("--keep-obsolete"), copy.path() });
    ASSERT_TRUE(scan.waitForFinished(180000)) << "the scan did not finish";
    ASSERT_EQ(scan.exitCode(), 0) << scan.readAll().toStdString();

    QSet<QString> sources; // of the code, as the German file holds them once scanned
    QStringList problems;
    for (const QString& code : offeredCodes()) {
        QString error;
        const QList<CatalogMessage> messages = readCatalog(copy.filePath(QStringLiteral("kestovan_%1.ts").arg(code)), &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        QSet<QString> own;
        for (const CatalogMessage& message : messages) {
            if (message.type != u"vanished" && message.type != u"obsolete")
                own.insert(message.context + u'|' + message.source);
            const QString wrong = problem(message);
            if (!wrong.isEmpty())
                problems.append(QStringLiteral("%1 [%2] \"%3\": %4").arg(code, message.context, message.source, wrong));
        }
        // English is the source language: its file holds only the plural forms.
        if (code == u"en")
            continue;
        if (sources.isEmpty())
            sources = own;
        EXPECT_EQ(own, sources) << code.toStdString() << " holds other texts than the code";
    }
    EXPECT_GT(sources.size(), 500); // the scan saw the program, not an empty folder
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " entries are not done, first ones:\n"
                                    << problems.mid(0, 40).join(u'\n').toStdString();
}

}
