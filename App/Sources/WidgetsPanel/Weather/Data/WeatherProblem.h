#pragma once

#include <QNetworkReply>
#include <QString>

#include <optional>

// Why the last attempt brought no weather, as the views say it.
enum class WeatherProblem { needsPermission, locationDenied, locationUnavailable, cityNotFound, noNetwork, failed };

// What went wrong in a fetch, before it is told to the user.
struct WeatherFailure {
    enum class Kind {
        cityNotFound,        // the geocoding answer had no place
        locationUnavailable, // no position could be had
        badResponse,         // an answer without status 200
        location,            // the location service failed (`code`: its error code)
        network,             // the transfer failed (`code`: a QNetworkReply::NetworkError)
        undecodable,         // the body was not the expected JSON, or too large
    };
    Kind kind = Kind::undecodable;
    int code = 0;

    static WeatherFailure network(QNetworkReply::NetworkError error) { return {Kind::network, int(error)}; }
    friend bool operator==(const WeatherFailure&, const WeatherFailure&) = default;
};

namespace WeatherProblems {

// The user-facing message ("City not found.").
QString message(WeatherProblem problem);
// What `cityNotFound` says about a typed city the search did not find.
QString missingCityMessage(const QString& city);
// "needsPermission", ...: how the views tell the problems apart.
QString name(WeatherProblem problem);
// Location refused → locationDenied; host not found, time-outs, connections closed before
// an answer and a network that is down → noNetwork; everything else that fails a fetch
// (an answer cut short among them) → failed.
WeatherProblem forFailure(const WeatherFailure& failure);

}
