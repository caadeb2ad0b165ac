#pragma once

#include "CalendarKit/CalendarService.h"
#include "CalendarStore/ScriptedCalendarStore.h"
#include "Clock/Clock.h"
#include "Bluetooth/BluetoothCentral.h"
#include "Connectors/Support/AppConnector.h"
#include "PanelUI/Onboarding/PermissionGuide.h"
#include "PanelUI/Onboarding/PermissionsOnboardingModel.h"
#include "PanelUI/Preferences/PanelPreferences.h"
#include "PanelUI/Settings/PermissionProbes.h"
#include "Permissions/Permissions.h"
#include "Scheduler/Scheduler.h"
#include "TestSupport/TemporaryHome.h"
#include "Workspace/Workspace.h"

#include <QFuture>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPromise>

#include <memory>

// A connector app that is installed, with the accounts a test gives it.
class OnboardingTestConnector final : public AppConnector {
public:
    QString connectorID = QStringLiteral("slack");
    QList<ConnectedAccount> stored;
    bool connecting = false;
    int connects = 0;

    QString id() const override { return connectorID; }
    QString appName() const override { return QStringLiteral("Slack"); }
    QString appBundleID() const override { return QStringLiteral("com.tinyspeck.slackmacgap"); }
    bool isAvailable() const override { return true; }
    QList<ConnectedAccount> accounts() const override { return stored; }
    bool isConnecting() const override { return connecting; }
    std::optional<QString> lastError() const override { return std::nullopt; }
    QString benefitSummary() const override { return QStringLiteral("Reply, react and mark messages as read."); }
    QString addAccountTitle() const override { return QStringLiteral("Connect a workspace"); }
    QCoro::Task<> connect() override
    {
        ++connects;
        co_return;
    }
    QCoro::Task<> disconnect(QString) override { co_return; }
};

// Every system answer the setup items read, scripted: the probes, the microphone and speech
// permissions, the calendar store, the Bluetooth centrals, the guide and the opened links.
// Automation checks and requests wait until the test answers them, in any order.
struct OnboardingSystemFixture {
    OnboardingSystemFixture()
    {
        PermissionProbes::setShared(&probes);
        Permissions::setShared(&permissions);
        PermissionGuide::setShared(&guide);
        BluetoothCentrals::setShared(&centrals);
        setCalendar(QStringLiteral("notDetermined"));
        Workspace::shared().clearOpenedURLs();
        Workspace::shared().setScriptedOpenAnswer([](const QUrl&) { return true; });
    }
    ~OnboardingSystemFixture()
    {
        PermissionProbes::setShared(nullptr);
        Permissions::setShared(nullptr);
        PermissionGuide::setShared(nullptr);
        BluetoothCentrals::setShared(nullptr);
        CalendarService::setShared(nullptr);
        Workspace::shared().clearOpenedURLs();
    }

    void setCalendar(const QString& events, const QString& afterRequest = QStringLiteral("fullAccess"))
    {
        const QJsonObject fixture { { QStringLiteral("authorization"), QJsonObject { { QStringLiteral("events"), events } } },
                                    { QStringLiteral("accessRequestResult"), QJsonObject { { QStringLiteral("events"), afterRequest } } } };
        calendar = std::make_unique<CalendarService>(ScriptedCalendarStore::fromJson(fixture, Date()), Clock::system());
        CalendarService::setShared(calendar.get());
    }

    PermissionsOnboardingModel::Hooks hooks()
    {
        PermissionsOnboardingModel::Hooks made;
        made.automationStatus = [this] { return pendingAnswer(checks); };
        made.requestAutomation = [this] { return pendingAnswer(requests); };
        made.installedConnectors = [this] { return connectors; };
        made.activate = [this] { ++activations; };
        return made;
    }

    using Answer = std::shared_ptr<QPromise<MessagesAppleScript::AutomationStatus>>;
    static QFuture<MessagesAppleScript::AutomationStatus> pendingAnswer(QList<Answer>& list)
    {
        auto promise = std::make_shared<QPromise<MessagesAppleScript::AutomationStatus>>();
        promise->start();
        list.append(promise);
        return promise->future();
    }
    static void answer(const Answer& promise, MessagesAppleScript::AutomationStatus status)
    {
        promise->addResult(status);
        promise->finish();
    }

    TemporaryHome home;
    PanelPreferences preferences { home.defaults() };
    ScriptedPermissionProbes probes;
    ScriptedPermissions permissions;
    RecordingPermissionGuide guide;
    ScriptedBluetoothCentrals centrals;
    std::unique_ptr<CalendarService> calendar;
    ScriptedScheduler scheduler;
    QList<Answer> checks;
    QList<Answer> requests;
    QList<AppConnector*> connectors;
    int activations = 0;
};
