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

#include <QStringList>
#include <QVariantMap>

#include <utility>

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

// Collects the messages of one log category while it lives.
class LogCapture {
public:
    explicit LogCapture(QString category)
        : m_category(QStringLiteral("com.kestovan.app.") + std::move(category))
    {
        current() = this;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Takes the messages collected so far.
    QStringList take() { return std::exchange(m_messages, {}); }

private:
    static LogCapture*& current()
    {
        static LogCapture* capture = nullptr;
        return capture;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        LogCapture* capture = current();
        if (capture && context.category && capture->m_category == QLatin1String(context.category))
            capture->m_messages << message;
        else if (capture && capture->m_previous)
            capture->m_previous(type, context, message);
    }

    QString m_category;
    QStringList m_messages;
    QtMessageHandler m_previous = nullptr;
};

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
