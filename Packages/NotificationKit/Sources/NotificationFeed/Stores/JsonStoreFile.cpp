#include "NotificationFeed/Stores/JsonStoreFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

JsonStoreFile::JsonStoreFile(QString path, const QLoggingCategory& log)
    : m_path(std::move(path))
    , m_log(log)
{
}

QJsonObject JsonStoreFile::load()
{
    QFile file(m_path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly)) {
        moveAside(file.errorString());
        return {};
    }
    const QByteArray bytes = file.readAll();
    file.close();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        moveAside(error.errorString());
        return {};
    }
    if (!document.isObject()) {
        moveAside(QStringLiteral("the top level is not an object"));
        return {};
    }
    return document.object();
}

void JsonStoreFile::moveAside(const QString& reason)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = m_path + QStringLiteral(".unreadable-") + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = m_path + QStringLiteral(".unreadable-") + stamp + u'-' + QString::number(n);
    if (QFile::rename(m_path, aside)) {
        qCWarning(m_log).noquote() << QStringLiteral("could not read %1 (%2); kept it as %3")
                                          .arg(QFileInfo(m_path).fileName(), reason, QFileInfo(aside).fileName());
        return;
    }
    m_writeBlocked = true;
    qCCritical(m_log).noquote() << QStringLiteral("could not read %1 (%2) nor move it aside; it will not be overwritten")
                                       .arg(QFileInfo(m_path).fileName(), reason);
}

std::optional<QString> JsonStoreFile::write(const QByteArray& json)
{
    if (m_writeBlocked)
        return QStringLiteral("an unreadable file is in the way");
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("cannot create folder %1").arg(folder);
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(json) != json.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

void JsonStoreFile::remove()
{
    if (m_writeBlocked)
        return;
    QFile::remove(m_path);
}
