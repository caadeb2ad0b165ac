#pragma once

#include "Workspace/ApplicationActivity.h"

#include <QSet>
#include <QString>

// Which applications screen time counts.
namespace ScreenTimeTrackable {

// System interface agents that are never counted.
const QSet<QString>& denied();
// Not without an identifier, not the program itself (by identifier or process), not a
// background-only process; otherwise shouldCount.
bool shouldTrack(const ActiveApplication& application, const QString& ownBundleID, qint64 ownProcess);
// Not a denied identifier, nor a system helper ("com.apple." with ".xpc", "helper", ...).
bool shouldCount(const QString& bundleID);

}
