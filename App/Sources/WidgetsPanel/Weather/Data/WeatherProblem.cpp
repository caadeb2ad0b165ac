#include "WidgetsPanel/Weather/Data/WeatherProblem.h"

#include "Location/LocationManager.h"
#include "NotificationModels/ViewText.h"

#include <QCoreApplication>

namespace WeatherProblems {

QString message(WeatherProblem problem)
{
    switch (problem) {
    case WeatherProblem::needsPermission:
        return QCoreApplication::translate("Weather", "Allow location access to see your local weather.");
    case WeatherProblem::locationDenied:
        return QCoreApplication::translate("Weather", "Kestovan can\u2019t see your location.");
    case WeatherProblem::locationUnavailable:
        return QCoreApplication::translate("Weather", "Your location is unavailable.");
    case WeatherProblem::cityNotFound:
        return QCoreApplication::translate("Weather", "City not found.");
    case WeatherProblem::noNetwork:
        return QCoreApplication::translate("Weather", "No internet connection.");
    case WeatherProblem::failed:
        break;
    }
    return QCoreApplication::translate("Weather", "Weather couldn\u2019t be loaded.");
}

QString missingCityMessage(const QString& city)
{
    return QCoreApplication::translate("Weather", "No city named \u201c%1\u201d was found. Check the spelling or try a larger city nearby.")
        .arg(ViewText::line(city));
}

QString name(WeatherProblem problem)
{
    switch (problem) {
    case WeatherProblem::needsPermission: return QStringLiteral("needsPermission");
    case WeatherProblem::locationDenied: return QStringLiteral("locationDenied");
    case WeatherProblem::locationUnavailable: return QStringLiteral("locationUnavailable");
    case WeatherProblem::cityNotFound: return QStringLiteral("cityNotFound");
    case WeatherProblem::noNetwork: return QStringLiteral("noNetwork");
    case WeatherProblem::failed: break;
    }
    return QStringLiteral("failed");
}

WeatherProblem forFailure(const WeatherFailure& failure)
{
    switch (failure.kind) {
    case WeatherFailure::Kind::cityNotFound:
        return WeatherProblem::cityNotFound;
    case WeatherFailure::Kind::locationUnavailable:
        return WeatherProblem::locationUnavailable;
    case WeatherFailure::Kind::location:
        return failure.code == int(LocationErrorCode::denied) ? WeatherProblem::locationDenied
                                                              : WeatherProblem::locationUnavailable;
    case WeatherFailure::Kind::network:
        switch (QNetworkReply::NetworkError(failure.code)) {
        case QNetworkReply::HostNotFoundError:
        case QNetworkReply::TimeoutError:
        case QNetworkReply::OperationCanceledError: // the transfer time-out
        case QNetworkReply::RemoteHostClosedError:
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::NetworkSessionFailedError:
            return WeatherProblem::noNetwork;
        default:
            return WeatherProblem::failed;
        }
    case WeatherFailure::Kind::badResponse:
    case WeatherFailure::Kind::undecodable:
        break;
    }
    return WeatherProblem::failed;
}

}
