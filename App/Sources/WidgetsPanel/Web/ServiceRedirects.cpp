#include "WidgetsPanel/Web/ServiceRedirects.h"

#include "Connectors/Support/ServiceAddress.h"

#include <QNetworkReply>
#include <QUrl>

namespace {

constexpr const char* refusedRedirectProperty = "kestovanRefusedRedirect";

}

namespace ServiceRedirects {

void prepare(QNetworkRequest& request)
{
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(maximumRedirects);
}

void guard(QNetworkReply* reply)
{
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& target) {
        if (ServiceAddress::isSafe(reply->url().resolved(target))) {
            emit reply->redirectAllowed();
            return;
        }
        reply->setProperty(refusedRedirectProperty, true);
        reply->abort();
    });
}

bool wasRefused(const QNetworkReply* reply)
{
    return reply && reply->property(refusedRedirectProperty).toBool();
}

}
