#pragma once

#include "FixtureBuilder/NotificationDatabaseBuilder.h"
#include "FixtureBuilder/PlistEncoding.h"
#include "FixtureBuilder/SampleHome.h"
#include "FixtureBuilder/SQLiteWriter.h"
#include "NotificationModels/SystemNotificationBundle.h"
#include "Paths/Paths.h"
#include "TestSupport/TemporaryHome.h"
#include "Workspace/Workspace.h"

#include <gtest/gtest.h>

#include <QVariantMap>

inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

// Failure messages show texts as texts rather than as lists of characters.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QUrl& url, std::ostream* out)
{
    *out << url.toString().toStdString();
}

// A record's property list: `request` under "req", plus keys of the root.
inline QByteArray recordData(const QVariantMap& request, const QVariantMap& root = {})
{
    QVariantMap top = root;
    top.insert(QStringLiteral("req"), request);
    return PlistEncoding::binary(top);
}

// A fresh temporary home whose process-wide caches (system bundles, installed apps, running
// apps) start from it.
class StoreTest : public ::testing::Test {
protected:
    StoreTest() { resetProcessCaches(); }
    ~StoreTest() override
    {
        Workspace::shared().setRunningApplications({});
        resetProcessCaches();
    }

    static void resetProcessCaches()
    {
        SystemNotificationBundle::resetIndexesForTesting();
        Workspace::shared().refresh();
    }

    QString groupFolder() const
    {
        return Paths::inHome(QStringLiteral("Library/Group Containers/group.com.apple.usernoted/db2"));
    }

    TemporaryHome home;
};

// A whole sample home, dated at a fixed instant.
class SampleHomeTest : public StoreTest {
protected:
    SampleHomeTest()
        : sample(SampleHome::write(home.root(), Date { 800'000'000.0 }))
    {
        Workspace::shared().setRunningApplications(sample.runningApplications);
        resetProcessCaches();
    }

    SampleHome sample;
};
