#pragma once

#include "AppleEvents/AppleEventPermission.h"
#include "DesktopToggles/DesktopTogglesTrash.h"
#include "DesktopToggles/ScriptedDesktopToggles.h"
#include "Scheduler/Scheduler.h"
#include "TestSupport/TemporaryHome.h"
#include "TestSupport/Waiting.h"
#include "WidgetsPanel/QuickToggles/DesktopQuickTogglesController.h"
#include "Workspace/Workspace.h"

#include <QMutex>
#include <QStringList>

#include <gtest/gtest.h>

// Collects the lines logged under "com.kestovan.app.QuickToggles" while it lives.
class QuickTogglesLogLines {
public:
    QuickTogglesLogLines()
    {
        instance() = this;
        m_previous = qInstallMessageHandler(&QuickTogglesLogLines::handle);
    }
    ~QuickTogglesLogLines()
    {
        qInstallMessageHandler(m_previous);
        instance() = nullptr;
    }
    QStringList lines() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }
    // The lines that begin with `prefix`.
    QStringList startingWith(const QString& prefix) const { return lines().filter(QRegularExpression("^" + QRegularExpression::escape(prefix))); }

private:
    static QuickTogglesLogLines*& instance()
    {
        static QuickTogglesLogLines* current = nullptr;
        return current;
    }
    static void handle(QtMsgType, const QMessageLogContext& context, const QString& message)
    {
        QuickTogglesLogLines* self = instance();
        if (!self || qstrcmp(context.category, "com.kestovan.app.QuickToggles") != 0)
            return;
        QMutexLocker lock(&self->m_mutex);
        self->m_lines.append(message);
    }
    mutable QMutex m_mutex;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

// A controller over a scripted desktop in a temporary home, with a scripted automation
// permission (allowed) and the confirmation window on a scheduler the test runs by hand.
class QuickTogglesFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Workspace::shared().clearOpenedURLs();
        trashPath = DesktopTogglesTrash::homeTrashPath();
        toggles = std::make_shared<ScriptedDesktopToggles>(home.defaults(), trashPath);
        permission = std::make_shared<ScriptedAppleEventPermission>(AppleEventPermission::allowed);
    }
    void TearDown() override
    {
        toggles->release();
        if (controller)
            controller->waitForWork();
        Workspace::shared().clearOpenedURLs();
    }

    DesktopQuickTogglesController& make()
    {
        controller = std::make_unique<DesktopQuickTogglesController>(
            DesktopQuickTogglesController::Environment{toggles, permission, scheduler});
        return *controller;
    }
    // Refreshes and waits until the read comes back with `expected` active.
    bool refreshedTo(QuickToggleSet expected)
    {
        controller->refresh();
        return Waiting::until([&] { return controller->activeToggles() == expected; });
    }
    bool settled()
    {
        return Waiting::until([&] { return controller->busyToggles().none(); });
    }
    int callsOf(const QString& action) const
    {
        int count = 0;
        for (const QStringList& call : toggles->calls())
            count += call.value(0) == action;
        return count;
    }
    static QuickToggleSet setOf(std::initializer_list<QuickToggle> list)
    {
        QuickToggleSet set;
        for (QuickToggle toggle : list)
            set.set(size_t(toggle));
        return set;
    }
    QString writeTrashEntry(const QString& name, const QByteArray& contents = "x\n")
    {
        home.writeFile(trashPath + "/info/" + name + ".trashinfo", "[Trash Info]\nPath=/tmp/" + name.toUtf8() + "\n");
        return home.writeFile(trashPath + "/files/" + name, contents);
    }

    TemporaryHome home;
    QString trashPath;
    std::shared_ptr<ScriptedDesktopToggles> toggles;
    std::shared_ptr<ScriptedAppleEventPermission> permission;
    ScriptedScheduler scheduler;
    std::unique_ptr<DesktopQuickTogglesController> controller;
};
