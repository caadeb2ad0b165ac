// sample-system --home H ENTRY VALUE: sets one entry of the home's sample-system.json (for
// example "microphone denied" or "accessibility missing"); the running program sees it at once.
// --help prints the usage and ends with status 0; anything else that begins with "-" where the
// home is named is an option it does not know, never a home: the usage, and status 2.

#include "SampleSystem/SampleSystem.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString usage = QStringLiteral("usage: sample-system --home HOME ENTRY VALUE\n  entries: %1\n")
                              .arg(SampleSystem::defaultEntries().keys().join(QStringLiteral(", ")));
    QTextStream err(stderr);
    if (arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"))) {
        QTextStream(stdout) << usage;
        return 0;
    }
    if (arguments.size() != 5 || arguments[1] != QStringLiteral("--home") || arguments[2].startsWith(u'-')) {
        err << usage;
        return 2;
    }
    const QString key = arguments[3];
    if (!SampleSystem::defaultEntries().contains(key)) {
        err << "sample-system: no entry \"" << key << "\"\n";
        return 2;
    }
    const QString path = SampleSystem::pathInHome(arguments[2]);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err << "sample-system: no sample system at " << path << '\n';
        return 1;
    }
    QJsonObject entries = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    entries.insert(key, arguments[4]);
    if (!SampleSystem::write(path, entries)) {
        err << "sample-system: could not write " << path << '\n';
        return 1;
    }
    return 0;
}
