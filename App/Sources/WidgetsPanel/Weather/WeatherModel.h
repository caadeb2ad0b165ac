#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>

#include "WidgetsPanel/Time/WidgetTime.h"

class ForecastWeatherProvider;

// What the weather card and detail page show, for QML as `WeatherModel`: every text, symbol
// and layout choice is made here from the provider's reading, the unit preference and the
// moment a view's minute timeline gives (`instant`, seconds since 2001).
class WeatherModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* provider READ providerObject WRITE setProvider NOTIFY providerChanged)
    Q_PROPERTY(WidgetTime* time READ time WRITE setTime NOTIFY timeChanged)
    // Raised whenever anything shown may have changed (reading, problem, city, unit, loading).
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    // "reading", "problem" or "placeholder" (the card); the page's "data", "problem", "loading".
    Q_PROPERTY(QString cardLayout READ cardLayout NOTIFY changed)
    Q_PROPERTY(QString panelState READ panelState NOTIFY changed)
    // The shared colours of the chance of rain and of humidity.
    Q_PROPERTY(QColor rainColor READ rainColor CONSTANT)
    Q_PROPERTY(QColor humidityColor READ humidityColor CONSTANT)

public:
    explicit WeatherModel(QObject* parent = nullptr);

    static void install();

    QObject* providerObject() const;
    void setProvider(QObject* provider);
    WidgetTime* time() const { return m_time; }
    void setTime(WidgetTime* time);
    int revision() const { return m_revision; }
    QString cardLayout() const;
    QString panelState() const;
    static QColor rainColor();
    static QColor humidityColor();

    // The card's reading at `instant` (the made-up sample for the placeholder): symbol,
    // temperature, place, showsLocationSymbol, condition, wind, rain, humidity, and the next
    // seven hours [{label, symbol, temperature}].
    Q_INVOKABLE QVariantMap card(double instant) const;
    // A problem as the problem views show it: symbol, message, button ("Allow Access",
    // "Open System Settings…" or "Retry"), buttonAction ("allow", "settings", "retry"),
    // buttonIsPrimary, offersChooseCity, usesOrange.
    Q_INVOKABLE QVariantMap problem() const;
    // The detail page at `instant`: header, hero, hours (24), days (7), tiles, sun times.
    Q_INVOKABLE QVariantMap panel(double instant, double rangeBarWidth) const;
    // The sky picture's name at `instant`, and its colours from top to bottom (our own art).
    Q_INVOKABLE QString sky(double instant) const;
    Q_INVOKABLE QVariantList skyColors(const QString& name) const;
    // Opens the forecast service's web site (the attribution).
    Q_INVOKABLE void openAttribution() const;

signals:
    void providerChanged();
    void timeChanged();
    void changed();

private:
    void bump();

    QPointer<ForecastWeatherProvider> m_provider;
    QPointer<WidgetTime> m_time;
    int m_revision = 0;
};
