#pragma once

#include "AccessibilityKit/AccessibilityPermission.h"
#include "AccessibilityKit/AutomationDelay.h"
#include "AccessibilityKit/NotificationCenterUI.h"
#include "NotificationModels/NotificationItem.h"
#include "SimulatedNotificationCenter/SimulatedNotificationCenter.h"
#include "Workspace/Workspace.h"

#include <QCoro/QCoroTask>
#include <QMutex>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <memory>

using Sim = SimulatedNotificationCenter;
using SimEvent = SimulatedNotificationCenter::Event;

inline void PrintTo(const SimEvent& event, std::ostream* os)
{
    *os << "{" << int(event.kind) << ", " << event.notificationId.toStdString() << ", " << event.detail.toStdString() << "}";
}

inline std::ostream& operator<<(std::ostream& os, const QString& text)
{
    return os << text.toStdString();
}

// A test over a simulated Notification Center: installs it as the accessibility platform and
// window server, makes every automation wait return at once (recording its length), and
// starts each test with an empty permission cache and no remembered panel position.
class SimulationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Workspace::shared().setRunningApplications({});
        AccessibilityPermission::cache().reset();
        NotificationCenterUI::forgetOriginalOrigin();
        // The driver waits on its own thread: the record is locked.
        AutomationDelay::setWaiter([this](double seconds) -> QCoro::Task<> {
            QMutexLocker lock(&waitsMutex);
            waits.append(seconds);
            co_return;
        });
    }

    void TearDown() override
    {
        // Checks started on the thread pool read the simulation and the permission cache:
        // they end before either goes, so none outlives its test (or the process's globals).
        QThreadPool::globalInstance()->waitForDone();
        if (sim)
            sim->uninstall();
        sim.reset();
        AutomationDelay::setWaiter({});
        AccessibilityPermission::cache().reset();
    }

    Sim& install(std::shared_ptr<Sim> simulation)
    {
        sim = std::move(simulation);
        sim->install();
        return *sim;
    }
    Sim& install(const Sim::Options& options = Sim::Options()) { return install(std::make_shared<Sim>(options)); }
    Sim& load(const char* json)
    {
        QString error;
        auto simulation = Sim::fromJson(QByteArray(json), &error);
        EXPECT_TRUE(simulation) << error.toStdString();
        return install(simulation ? simulation : std::make_shared<Sim>());
    }

    NotificationCenterUI nc() const
    {
        auto found = NotificationCenterUI::find();
        EXPECT_TRUE(found.has_value());
        return found.value_or(NotificationCenterUI(AXElement::application(-1)));
    }

    template <typename T>
    static T run(QCoro::Task<T>&& task)
    {
        return QCoro::waitFor(std::move(task));
    }

    static Sim::Notification notification(const QString& id, const QString& app, const QString& title, const QString& body,
                                          const QStringList& actions = {})
    {
        Sim::Notification n;
        n.id = id;
        n.appName = app;
        n.title = title;
        n.body = body;
        n.actions = actions;
        return n;
    }

    static NotificationItem item(const QString& id, const QString& app, const QString& title, const std::optional<QString>& body,
                                 const QString& bundleID = QStringLiteral("com.apple.MobileSMS"))
    {
        NotificationItemFields fields;
        fields.id = id;
        fields.appBundleID = bundleID;
        fields.appName = app;
        fields.title = title;
        fields.body = body;
        return NotificationItem(std::move(fields));
    }

    QList<SimEvent::Kind> eventKinds() const
    {
        QList<SimEvent::Kind> kinds;
        for (const SimEvent& event : sim->events())
            kinds.append(event.kind);
        return kinds;
    }

    std::shared_ptr<Sim> sim;
    QMutex waitsMutex;
    QList<double> waits;
};
