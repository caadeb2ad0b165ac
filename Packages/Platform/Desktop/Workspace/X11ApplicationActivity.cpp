#include "Workspace/X11ApplicationActivity.h"

#include "Workspace/X11ActiveWindowReader.h"

#include <QMetaType>

namespace {

bool isWaylandSession()
{
    return qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

}

X11ApplicationActivity::X11ApplicationActivity(const QString& displayName, QObject* parent) : ApplicationActivity(parent)
{
    // The X server of a Wayland session sees only the windows of X11 programs. Unavailable
    // from the start: the tracker says so in its one line.
    if (displayName.isEmpty() && (isWaylandSession() || qEnvironmentVariableIsEmpty("DISPLAY")))
        return;
    qRegisterMetaType<ActiveApplication>();
    m_isAvailable = true;
    m_reader = new X11ActiveWindowReader(displayName);
    m_reader->moveToThread(&m_thread);
    m_thread.setObjectName(QStringLiteral("X11ApplicationActivity"));
    connect(&m_thread, &QThread::started, m_reader, &X11ActiveWindowReader::start);
    connect(&m_thread, &QThread::finished, m_reader, &QObject::deleteLater);
    connect(m_reader, &X11ActiveWindowReader::windowManagerFound, this, [this](bool found) { m_isAvailable = found; });
    connect(m_reader, &X11ActiveWindowReader::frontmostChanged, this, &X11ApplicationActivity::becameFrontmost);
    m_thread.start();
}

X11ApplicationActivity::~X11ApplicationActivity()
{
    m_thread.quit();
    m_thread.wait();
}

std::optional<ActiveApplication> X11ApplicationActivity::frontmostApplication() const
{
    return m_frontmost ? application(*m_frontmost) : std::nullopt;
}

std::optional<ActiveApplication> X11ApplicationActivity::application(qint64 processIdentifier) const
{
    return m_applications.find(processIdentifier);
}

void X11ApplicationActivity::becameFrontmost(const ActiveApplication& application)
{
    // Process ids are reused: each activation names its process afresh.
    m_applications.remember(application);
    m_frontmost = application.processIdentifier;
    emit activated(application.processIdentifier);
}
