#include "Links/DesktopLinkOpener.h"

#include "Workspace/Workspace.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QThread>

bool DesktopLinkOpener::open(const QUrl& url)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    if (QThread::currentThread() == app->thread())
        return QDesktopServices::openUrl(url);
    bool opened = false;
    QMetaObject::invokeMethod(app, [&opened, url] { opened = QDesktopServices::openUrl(url); }, Qt::BlockingQueuedConnection);
    return opened;
}

void DesktopLinkOpener::install()
{
    Workspace::shared().setURLOpener(&DesktopLinkOpener::open);
}
