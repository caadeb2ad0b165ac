#pragma once

#include "Defaults/UserDefaults.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

// For the life of one test: a fresh folder as the Paths root and a fresh user-defaults
// store (kept in that folder) as the standard one. Both are restored afterwards.
class TemporaryHome {
public:
    TemporaryHome();
    ~TemporaryHome();
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    QString root() const { return m_dir.path(); }
    UserDefaults& defaults() { return *m_defaults; }

    // Writes `contents` to `path` (absolute, or relative to the root), creating folders.
    QString writeFile(const QString& path, const QByteArray& contents) const;

private:
    QTemporaryDir m_dir;
    QString m_previousRoot;
    std::unique_ptr<UserDefaults> m_defaults;
};
