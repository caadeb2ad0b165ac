/*
 * Looks up request and response headers through one linear search that ignores case and stops at
 * the first match, so later values of a repeated header are not seen.
 */
#include "Connectors/Support/HttpExchange.h"

namespace {
QByteArray headerValue(const QList<QPair<QByteArray, QByteArray>>& headers, const QByteArray& name)
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}
}

QByteArray HttpRequest::header(const QByteArray& name) const
{
    return headerValue(headers, name);
}

QByteArray HttpResponse::header(const QByteArray& name) const
{
    return headerValue(headers, name);
}
