/*
 * Redirects two process-wide settings, the Paths root and the standard user defaults, while an
 * object lives.
 */
#include "TestSupport/TemporaryHome.h"

#include "Paths/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TemporaryHome::TemporaryHome()
    : m_previousRoot(Paths::root())
{
    Paths::setRoot(m_dir.path());
    // Asked for after the root is set, so the preferences path follows the new root.
    m_defaults = std::make_unique<UserDefaults>(Paths::preferencesFile());
    UserDefaults::setStandard(m_defaults.get());
}

TemporaryHome::~TemporaryHome()
{
    // Cleared first, because m_defaults is destroyed once this body ends.
    UserDefaults::setStandard(nullptr);
    Paths::setRoot(m_previousRoot);
}

QString TemporaryHome::writeFile(const QString& path, const QByteArray& contents) const
{
    const QString absolute = QFileInfo(path).isAbsolute() ? path : Paths::join(root(), path);
    QDir().mkpath(QFileInfo(absolute).absolutePath());
    QFile file(absolute);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(contents);
    return absolute;
}
