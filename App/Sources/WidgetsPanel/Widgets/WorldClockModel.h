#pragma once

#include "WidgetsPanel/Time/WidgetTime.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>

// The world clock card's clocks at a minute tick, as the QML type `WorldClockModel`, and the
// edits of its context menus. Reads "widgetsPanel.worldClockZones" and the machine's zone
// at each redraw; only an edit writes the list.
class WorldClockModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(WidgetTime* time READ time WRITE setTime NOTIFY timeChanged)
    Q_PROPERTY(double instant READ instant WRITE setInstant NOTIFY instantChanged)
    // { zone, city, offset, hourAngle, minuteAngle, isDay, time } per clock.
    Q_PROPERTY(QVariantList clocks READ clocks NOTIFY changed)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY changed)
    Q_PROPERTY(bool canRemove READ canRemove NOTIFY changed)

public:
    explicit WorldClockModel(QObject* parent = nullptr);

    WidgetTime* time() const { return m_time; }
    void setTime(WidgetTime* time);
    double instant() const { return m_instant; }
    void setInstant(double instant);
    QVariantList clocks() const { return m_clocks; }
    bool canAdd() const { return m_clocks.size() < 4; }
    bool canRemove() const { return m_clocks.size() >= 2; }

    // The "City" submenu of clock `index`: { zone, title, checked, enabled }.
    Q_INVOKABLE QVariantList cityChoices(int index) const;
    Q_INVOKABLE void replace(int index, const QString& zone);
    Q_INVOKABLE void add();
    Q_INVOKABLE void remove(int index);

signals:
    void timeChanged();
    void instantChanged();
    void changed();

private:
    void recompute();
    QString stored() const;
    void store(const std::optional<QString>& text);

    QPointer<WidgetTime> m_time;
    double m_instant = 0;
    QVariantList m_clocks;
};
