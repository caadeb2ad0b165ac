/*
 * Sets the sample city and points both weather services at one local port in the preferences of
 * Users/me.
 */
#include "FixtureBuilder/SampleWeather.h"

#include "Defaults/UserDefaults.h"
#include "Paths/Paths.h"

namespace SampleWeather {

void write(const QString& root)
{
    const QString home = Paths::join(root, QStringLiteral("Users/me"));
    UserDefaults defaults(Paths::join(home, QStringLiteral("Library/Preferences/com.kestovan.app.json")));
    // The port comes from the header's constant, so both service settings follow when it changes.
    const QString stub = QStringLiteral("http://127.0.0.1:%1").arg(stubPort);
    defaults.setValue(QStringLiteral("widgetsPanel.weather.city"), QStringLiteral("Lisbon"));
    defaults.setValue(QStringLiteral("widgetsPanel.weather.forecastBaseURL"), stub);
    defaults.setValue(QStringLiteral("widgetsPanel.weather.geocodingBaseURL"), stub);
}

}
