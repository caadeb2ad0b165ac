#pragma once

#include <QLoggingCategory>
#include <QString>

// Log categories "com.kestovan.app.<Area>". Debug output is off unless enabled with
// QT_LOGGING_RULES (e.g. "com.kestovan.app.*.debug=true"); user data is printed only then.
namespace Log {

// The category for an area such as "NotificationDatabase"; one instance per area.
const QLoggingCategory& category(const QString& area);

// `userData` when the category prints debug messages, "<private>" otherwise.
QString redacted(const QLoggingCategory& category, const QString& userData);

}
