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
    static QMutex mutex;
    static std::map<QString, NamedCategory> categories;
    QMutexLocker lock(&mutex);
    auto it = categories.find(area);
    if (it == categories.end()) {
        NamedCategory entry { "com.kestovan.app." + area.toUtf8(), nullptr };
        it = categories.emplace(area, std::move(entry)).first;
        it->second.category = std::make_unique<QLoggingCategory>(it->second.name.constData(), QtInfoMsg);
    }
    return *it->second.category;
}

QString Log::redacted(const QLoggingCategory& category, const QString& userData)
{
    return category.isDebugEnabled() ? userData : QStringLiteral("<private>");
}
