#pragma once

#include <QNetworkRequest>

class QNetworkReply;

// Redirects of the widgets' web services (weather, lyrics): one is followed only to an
// address the services' own addresses must be (HTTPS, or plain HTTP to this machine), at
// most `maximumRedirects` in a row; a redirect anywhere else aborts the reply, which is then
// marked as refused.
namespace ServiceRedirects {

inline constexpr int maximumRedirects = 5;

// Before the request is sent: every redirect waits for guard()'s verdict.
void prepare(QNetworkRequest& request);
// Right after the request is sent.
void guard(QNetworkReply* reply);
// Whether `reply` was aborted for a redirect to an address not taken.
bool wasRefused(const QNetworkReply* reply);

}
