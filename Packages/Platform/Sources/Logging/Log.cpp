#include "Logging/Log.h"

#include <QMutex>

#include <map>
#include <memory>

namespace {
struct NamedCategory {
    QByteArray name; // QLoggingCategory keeps the pointer, so the bytes live here
    std::unique_ptr<QLoggingCategory> category;
};
}

const QLoggingCategory& Log::category(const QString& area)
{
    // Never destroyed: what runs while the process ends (static destructors, exit handlers)
    // still logs, whichever static came first.
    static QBasicMutex mutex;
    static auto* const categories = new std::map<QString, NamedCategory>();
    QMutexLocker lock(&mutex);
    auto it = categories->find(area);
    if (it == categories->end()) {
        NamedCategory entry { "com.kestovan.app." + area.toUtf8(), nullptr };
        it = categories->emplace(area, std::move(entry)).first;
        it->second.category = std::make_unique<QLoggingCategory>(it->second.name.constData(), QtInfoMsg);
    }
    return *it->second.category;
}

QString Log::redacted(const QLoggingCategory& category, const QString& userData)
{
    return category.isDebugEnabled() ? userData : QStringLiteral("<private>");
}
