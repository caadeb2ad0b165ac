#include "WidgetsPanel/Pomodoro/Data/PomodoroSession.h"

#include <QCoreApplication>

namespace {

struct SessionInfo {
    PomodoroSession session;
    const char* rawValue;
    const char* title;
    const char* symbol;
    QColor color;
    bool isBreak;
    double defaultDuration;
};

const QList<SessionInfo>& infos()
{
    static const QList<SessionInfo> list = {
        // The system's standard brown.
        { PomodoroSession::work, "work", QT_TRANSLATE_NOOP("PomodoroSession", "Work"), "briefcase.fill",
          QColor(0xa2, 0x84, 0x5e), false, 1500 },
        { PomodoroSession::shortBreak, "shortBreak", QT_TRANSLATE_NOOP("PomodoroSession", "Short Break"),
          "cup.and.saucer.fill", QColor::fromRgbF(0.2f, 0.78f, 0.35f), true, 300 },
        { PomodoroSession::longBreak, "longBreak", QT_TRANSLATE_NOOP("PomodoroSession", "Long Break"), "leaf.fill",
          QColor::fromRgbF(0, 0.48f, 1.0f), true, 900 },
        { PomodoroSession::quick, "quick", QT_TRANSLATE_NOOP("PomodoroSession", "Quick Timer"), "timer",
          QColor::fromRgbF(0.07f, 0.65f, 0.79f), false, 300 },
    };
    return list;
}

const SessionInfo& info(PomodoroSession session)
{
    return infos()[int(session)];
}

}

namespace PomodoroSessions {

const QList<PomodoroSession>& all()
{
    static const QList<PomodoroSession> sessions = { PomodoroSession::work, PomodoroSession::shortBreak,
                                                     PomodoroSession::longBreak, PomodoroSession::quick };
    return sessions;
}

QString rawValue(PomodoroSession session)
{
    return QString::fromLatin1(info(session).rawValue);
}

std::optional<PomodoroSession> fromRawValue(const QString& rawValue)
{
    for (const SessionInfo& candidate : infos())
        if (rawValue == QLatin1String(candidate.rawValue))
            return candidate.session;
    return std::nullopt;
}

QString title(PomodoroSession session)
{
    return QCoreApplication::translate("PomodoroSession", info(session).title);
}

QString symbol(PomodoroSession session)
{
    return QString::fromLatin1(info(session).symbol);
}

QColor color(PomodoroSession session)
{
    return info(session).color;
}

bool isBreak(PomodoroSession session)
{
    return info(session).isBreak;
}

double defaultDuration(PomodoroSession session)
{
    return info(session).defaultDuration;
}

}
