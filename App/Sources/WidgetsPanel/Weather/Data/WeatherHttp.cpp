#include "WidgetsPanel/Weather/Data/WeatherHttp.h"

#include "WidgetsPanel/Web/ServiceRedirects.h"

#include <QNetworkRequest>
#include <QTimer>

#include <memory>

WeatherHttp::WeatherHttp(WeatherLimits limits, QObject* parent) : QObject(parent), m_limits(limits)
{
    m_network.setCookieJar(nullptr);
}

void WeatherHttp::get(const QUrl& url, std::function<void(Result)> done)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(m_limits.transferTimeoutMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    ServiceRedirects::prepare(request);
    QNetworkReply* reply = m_network.get(request);
    ServiceRedirects::guard(reply);
    m_replies.append(reply);

    // Why this reply was aborted by us, when it was, and whether its body had begun.
    struct Abort {
        bool timedOut = false;
        bool oversized = false;
        bool bodyStarted = false;
    };
    auto abort = std::make_shared<Abort>();
    auto* overall = new QTimer(reply);
    overall->setSingleShot(true);
    connect(overall, &QTimer::timeout, reply, [reply, abort] {
        abort->timedOut = true;
        reply->abort();
    });
    overall->start(m_limits.overallTimeoutMs);
    connect(reply, &QNetworkReply::downloadProgress, reply, [this, reply, abort](qint64 received, qint64 total) {
        abort->bodyStarted = abort->bodyStarted || received > 0;
        if (received > m_limits.maxBodyBytes || total > m_limits.maxBodyBytes) {
            abort->oversized = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, abort, done = std::move(done)] {
        finish(reply, abort->timedOut, abort->oversized, abort->bodyStarted, done);
    });
}

void WeatherHttp::finish(QNetworkReply* reply, bool timedOut, bool oversized, bool bodyStarted,
                        const std::function<void(Result)>& done)
{
    m_replies.removeAll(reply);
    reply->deleteLater();
    if (oversized)
        return done(WeatherFailure{WeatherFailure::Kind::undecodable, 0});
    if (timedOut)
        return done(WeatherFailure::network(QNetworkReply::TimeoutError));
    // A redirect to an address not taken is the service's fault, not the network's.
    if (ServiceRedirects::wasRefused(reply))
        return done(WeatherFailure{WeatherFailure::Kind::badResponse, reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()});
    const QNetworkReply::NetworkError error = reply->error();
    // The service closed the connection in the middle of its body: the answer reached us cut
    // short (a body shorter than its length). The network worked; the answer is broken.
    if (error == QNetworkReply::RemoteHostClosedError && bodyStarted)
        return done(WeatherFailure{WeatherFailure::Kind::undecodable, 0});
    // Other transport failures (1...199) come first: a time-out may follow a 200 status line.
    if (error != QNetworkReply::NoError && int(error) < 200)
        return done(WeatherFailure::network(error));
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid() || status.toInt() != 200)
        return done(WeatherFailure{WeatherFailure::Kind::badResponse, status.toInt()});
    if (error != QNetworkReply::NoError)
        return done(WeatherFailure::network(error));
    done(reply->readAll());
}

void WeatherHttp::cancel()
{
    const QList<QPointer<QNetworkReply>> replies = std::exchange(m_replies, {});
    for (const QPointer<QNetworkReply>& reply : replies) {
        if (!reply)
            continue;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}
