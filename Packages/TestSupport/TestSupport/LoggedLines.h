/*
 * Installs a process-wide Qt message handler for the object's lifetime and keeps matching messages
 * for a test to read. The handler reaches the object through one static pointer, so only one
 * instance may live at a time. The mutex guards the kept lines, not the category set, which is
 * filled before the handler goes in.
 */
#pragma once

#include <QByteArray>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The lines some log categories ("com.kestovan.app.<Area>") write while this lives, from
// whichever thread writes them; other categories go on to the handler before.
class LoggedLines {
public:
    explicit LoggedLines(const char* area) : LoggedLines(QStringList { QString::fromLatin1(area) }) { }
    explicit LoggedLines(const QStringList& areas)
    {
        // Matching is exact: area "Sync" takes "com.kestovan.app.Sync" but not
        // "com.kestovan.app.Sync.Net".
        for (const QString& area : areas)
            m_categories.insert("com.kestovan.app." + area.toLatin1());
        current() = this;
        m_previous = qInstallMessageHandler(&LoggedLines::handle);
    }
    ~LoggedLines()
    {
        // The handler goes back first: with current() null, handle() would drop messages instead
        // of passing them on.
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
        // A line holding `text` twice counts once; case matters.
        QMutexLocker locker(&m_mutex);
        int found = 0;
        for (const QString& line : m_lines)
            found += line.contains(text) ? 1 : 0;
        return found;
    }

private:
    // A plain function pointer carries no object, so handle() finds it here.
    static LoggedLines*& current()
    {
        static LoggedLines* logged = nullptr;
        return logged;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        LoggedLines* logged = current();
        if (logged && context.category && logged->m_categories.contains(QByteArray(context.category))) {
            QMutexLocker locker(&logged->m_mutex);
            logged->m_lines.append(message);
        } else if (logged && logged->m_previous) {
            logged->m_previous(type, context, message);
        }
    }

    QSet<QByteArray> m_categories;
    mutable QMutex m_mutex;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};
