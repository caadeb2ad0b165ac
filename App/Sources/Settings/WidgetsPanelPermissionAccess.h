#pragma once

#include "PanelUI/Onboarding/WidgetsPanelPermissions.h"

#include <QString>

#include <functional>
#include <utility>

// The three permissions the widgets need (calendar, Bluetooth, location) as the Widgets
// settings page reads, asks for and opens them. Answers come back on the GUI thread.
class WidgetsPanelPermissionAccess {
public:
    using Status = WidgetsPanelPermissions::Status;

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
    // Whether this desktop has a settings panel for "calendar", "bluetooth" or "location".
    virtual bool canOpenSettings(const QString& which) const = 0;

    static QString rawValue(Status status); // "notDetermined", "granted", "denied"
};

// The answers the onboarding reads too (WidgetsPanelPermissions): the calendar service's
// access, the Bluetooth centrals' authorization (BlueZ, or the sample system's scripted
// answer) and a new location manager's; its prompts and settings links.
class DesktopWidgetsPanelPermissions final : public WidgetsPanelPermissionAccess {
public:
    Status calendar() const override { return WidgetsPanelPermissions::calendar(); }
    Status bluetooth() const override { return WidgetsPanelPermissions::bluetooth(); }
    Status location() const override { return WidgetsPanelPermissions::location(); }
    void requestCalendar(std::function<void(Status)> done) override;
    void requestBluetooth(std::function<void(Status)> done) override { WidgetsPanelPermissions::requestBluetooth(std::move(done)); }
    void requestLocation(std::function<void(Status)> done) override { WidgetsPanelPermissions::requestLocation(std::move(done)); }
    void openCalendarSettings() override { WidgetsPanelPermissions::openCalendarSettings(); }
    void openBluetoothSettings() override { WidgetsPanelPermissions::openBluetoothSettings(); }
    void openLocationSettings() override { WidgetsPanelPermissions::openLocationSettings(); }
    bool canOpenSettings(const QString& which) const override;
};
