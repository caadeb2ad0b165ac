#pragma once

#include <QByteArray>
#include <QString>

namespace FixtureFiles {

// Writes `contents` to `path`, replacing the file and making its folders; throws
// std::runtime_error when it cannot.
void write(const QString& path, const QByteArray& contents);

}
