#include "Services/LinkOpening.h"

#include "Workspace/Workspace.h"

#include <QCoreApplication>

namespace LinkOpening {

std::optional<QString> open(const QUrl& link)
{
    if (Workspace::shared().openURL(link))
        return std::nullopt;
    return notOpenedMessage(link);
}

QString notOpenedMessage(const QUrl& link)
{
    if (link.scheme() == QLatin1String("mailto"))
        return QCoreApplication::translate("Kestovan", "No mail app could open %1. Set up a mail app and try again.")
            .arg(link.path());
    const QString site = link.host().isEmpty() ? link.toDisplayString() : link.host();
    return QCoreApplication::translate("Kestovan", "No web browser could open %1. Set up a web browser and try again.")
        .arg(site);
}

}
