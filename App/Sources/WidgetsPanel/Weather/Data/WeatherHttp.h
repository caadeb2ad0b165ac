#pragma once

#include "WidgetsPanel/Weather/Data/WeatherProblem.h"

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <variant>

// The limits of the weather's requests and waits; tests shorten them.
struct WeatherLimits {
    int transferTimeoutMs = 15000; // no byte for this long ends a transfer
    int overallTimeoutMs = 25000;  // a whole request
    int locationTimeoutMs = 15000; // a position fix
    int placeNameTimeoutMs = 4000; // naming a position
    qint64 maxBodyBytes = 1 << 20; // larger answers are aborted
};

// GET requests for the weather: no cookies, no cache, no stored credentials. Only a 200
// answer brings its body; cancel() aborts what runs and its callbacks never come.
class WeatherHttp final : public QObject {
    Q_OBJECT
public:
    using Result = std::variant<QByteArray, WeatherFailure>;

    explicit WeatherHttp(WeatherLimits limits, QObject* parent = nullptr);

    void get(const QUrl& url, std::function<void(Result)> done);
    void cancel();
    int running() const { return int(m_replies.size()); }

private:
    // `bodyStarted`: some of the answer's body had come when the reply ended.
    void finish(QNetworkReply* reply, bool timedOut, bool oversized, bool bodyStarted,
                const std::function<void(Result)>& done);

    WeatherLimits m_limits;
    QNetworkAccessManager m_network;
    QList<QPointer<QNetworkReply>> m_replies;
};
