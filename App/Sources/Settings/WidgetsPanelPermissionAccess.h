#pragma once

#include <QString>

#include <functional>

class CalendarService;

// The three permissions the widgets need (calendar, Bluetooth, location) as the Widgets
// settings page reads, asks for and opens them. Answers come back on the GUI thread.
class WidgetsPanelPermissionAccess {
public:
    enum class Status { notDetermined, granted, denied };

    virtual ~WidgetsPanelPermissionAccess() = default;
    virtual Status calendar() const = 0;
    virtual Status bluetooth() const = 0;
    virtual Status location() const = 0;
    virtual void requestCalendar(std::function<void(Status)> done) = 0;
    virtual void requestBluetooth(std::function<void(Status)> done) = 0;
    virtual void requestLocation(std::function<void(Status)> done) = 0;
    virtual void openCalendarSettings() = 0;
    virtual void openBluetoothSettings() = 0;
    virtual void openLocationSettings() = 0;

    static QString rawValue(Status status); // "notDetermined", "granted", "denied"
};

// This desktop's answers: the calendar as the calendar service has it (no calendar store:
// denied); Bluetooth and location ask nobody here, so both are granted. The settings links
// are recorded by the workspace.
class DesktopWidgetsPanelPermissions final : public WidgetsPanelPermissionAccess {
public:
    explicit DesktopWidgetsPanelPermissions(CalendarService& calendar) : m_calendar(calendar) {}

    Status calendar() const override;
    Status bluetooth() const override { return Status::granted; }
    Status location() const override { return Status::granted; }
    void requestCalendar(std::function<void(Status)> done) override;
    void requestBluetooth(std::function<void(Status)> done) override { done(bluetooth()); }
    void requestLocation(std::function<void(Status)> done) override { done(location()); }
    void openCalendarSettings() override;
    void openBluetoothSettings() override;
    void openLocationSettings() override;

private:
    CalendarService& m_calendar;
};
