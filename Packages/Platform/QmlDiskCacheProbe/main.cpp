// Places the compiled-view cache as the program does, then compiles the view at the path given
// (a file, so Qt would keep its compiled form on disk) and ends: 0 when it loaded. Prints the
// cache folder chosen on its standard output.

#include "QmlDiskCache/QmlDiskCache.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTextStream>
#include <QUrl>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Qt's own cache would be <caches>/Kestovan/qmlcache, as the program's would.
    QCoreApplication::setApplicationName(QStringLiteral("Kestovan"));
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2)
        return 2;
    QTextStream(stdout) << QmlDiskCache::placeInOwnFolder() << '\n';
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl::fromLocalFile(arguments.at(1)));
    if (!component.isReady()) {
        QTextStream(stderr) << component.errorString();
        return 1;
    }
    return 0;
}
