#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>

// An X server of a test's own (Xvfb). The server picks a free display itself and names it
// on its output (-displayfd), so tests running in parallel never race for one number and
// nothing on the developer's display is touched. `display()` is empty when Xvfb is missing
// or did not start.
class PrivateXServer {
public:
    explicit PrivateXServer(const QString& screen = QStringLiteral("640x480x24"), int limitMs = 30000)
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return;
        m_server.start(xvfb, { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                               QStringLiteral("0"), screen, QStringLiteral("-nolisten"), QStringLiteral("tcp") });
        QByteArray number;
        (void)QTest::qWaitFor([&] {
            m_server.waitForReadyRead(100);
            number += m_server.readAllStandardOutput();
            return number.contains('\n') || m_server.state() == QProcess::NotRunning;
        }, limitMs);
        if (number.contains('\n') && m_server.state() == QProcess::Running)
            m_display = u':' + QString::fromLatin1(number.trimmed());
    }
    ~PrivateXServer()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.terminate();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
        m_server.waitForFinished(5000);
    }
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    // ":N", or empty when there is no server.
    QString display() const { return m_display; }
    // The server's process (a test stops it to stand for a display that does not answer).
    qint64 processId() const { return m_server.processId(); }

    // Runs xdotool with `arguments` on this display (keys, clicks, pointer moves, as a user
    // gives them); whether it ran to its end within `limitMs` and succeeded.
    bool xdotool(const QStringList& arguments, int limitMs) const
    {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral("xdotool"), arguments);
        return tool.waitForFinished(limitMs) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    }

private:
    QProcess m_server;
    QString m_display;
};
