#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The lines one log category ("com.kestovan.app.<Area>") writes while this lives, from
// whichever thread writes them; other categories go on to the handler before.
class LoggedLines {
public:
    explicit LoggedLines(const char* area)
        : m_category(QByteArray("com.kestovan.app.") + area)
    {
        current() = this;
        m_previous = qInstallMessageHandler(&LoggedLines::handle);
    }
    ~LoggedLines()
    {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    LoggedLines(const LoggedLines&) = delete;
    LoggedLines& operator=(const LoggedLines&) = delete;

    QStringList lines() const
    {
        QMutexLocker locker(&m_mutex);
        return m_lines;
    }
    // How many lines so far hold `text`.
    int count(const QString& text) const
    {
        QMutexLocker locker(&m_mutex);
        int found = 0;
        for (const QString& line : m_lines)
            found += line.contains(text) ? 1 : 0;
        return found;
    }

private:
    static LoggedLines*& current()
    {
        static LoggedLines* logged = nullptr;
        return logged;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        LoggedLines* logged = current();
        if (logged && context.category && logged->m_category == context.category) {
            QMutexLocker locker(&logged->m_mutex);
            logged->m_lines.append(message);
        } else if (logged && logged->m_previous) {
            logged->m_previous(type, context, message);
        }
    }

    QByteArray m_category;
    mutable QMutex m_mutex;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};
