#pragma once

#include <QString>
#include <QUrl>

class UserDefaults;

// Addresses of web services that a user default may point elsewhere (tests, stand-ins):
// only HTTPS, or plain HTTP to this machine, is taken.
namespace ServiceAddress {

bool isSafe(const QUrl& url);
// The address stored under `key` when it is safe, else `fallback`.
QUrl configured(const UserDefaults& defaults, const QString& key, const QString& fallback);

}
