#include "Defaults/UserDefaults.h"

#include "Concurrency/StoreFileWriter.h"
#include "Defaults/InterruptedReplacement.h"
#include "Files/RegularFile.h"
#include "Logging/Log.h"
#include "Paths/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMultiHash>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

namespace {

const QLoggingCategory& userDefaultsLog() { return Log::category(QStringLiteral("Defaults")); }

std::atomic<UserDefaults*> replacement { nullptr };

// JSON keeps every number as a double; compare by what JSON would store so that an
// assignment of 3 over a stored 3.0 is not a change.
QVariant normalised(const QVariant& value)
{
    return value.isValid() ? QJsonValue::fromVariant(value).toVariant() : QVariant();
}

// The stores alive in the process by file, so that a store opening a file first has the
// changes another one still holds for it written.
struct OpenPreferenceFiles {
    QMutex mutex;
    QMultiHash<QString, UserDefaults*> stores;
};

OpenPreferenceFiles& openPreferenceFiles()
{
    static OpenPreferenceFiles files;
    return files;
}

}

UserDefaults::UserDefaults(const QString& filePath, QObject* parent)
    : UserDefaults(filePath, &FileReplacement::replacePrivateOrLinked, parent)
{
}

UserDefaults::UserDefaults(const QString& filePath, FileWrite write, QObject* parent)
    : QObject(parent), m_filePath(filePath), m_write(std::move(write))
{
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &UserDefaults::retryTheWrite);
    if (!m_filePath.isEmpty()) {
        OpenPreferenceFiles& open = openPreferenceFiles();
        QMutexLocker lock(&open.mutex);
        for (UserDefaults* other : open.stores.values(m_filePath))
            other->flush();
        open.stores.insert(m_filePath, this);
        m_writer = std::make_unique<StoreFileWriter>(writeWindow);
    }
    load();
}

UserDefaults::~UserDefaults()
{
    if (m_filePath.isEmpty())
        return;
    {
        OpenPreferenceFiles& open = openPreferenceFiles();
        QMutexLocker lock(&open.mutex);
        open.stores.remove(m_filePath, this);
    }
    flush();
}

void UserDefaults::flush()
{
    if (!m_writer)
        return;
    // After a failed write the file gets one more try even when nothing changed since: the
    // end's save (quit, a signal, a second start, the session's save) is a flush, and what
    // the disk refused before it may fit now.
    if (saveProblem().isProblem() && !m_writeBlocked)
        m_writer->schedule([this] { writeWaitingChanges(); });
    m_writer->flush();
}

int UserDefaults::fileWrites() const
{
    return m_fileWrites.load();
}

void UserDefaults::writeWaitingChanges()
{
    // The newest state when the write runs: every change handed in before it is part of it.
    QVariantMap values;
    QSet<QString> changed;
    {
        QMutexLocker lock(&m_mutex);
        values = m_values;
        changed = std::exchange(m_unwrittenKeys, {});
    }
    if (save(overTheFile(values, changed))) {
        ++m_fileWrites;
        if (m_writesFailing.exchange(false))
            QMetaObject::invokeMethod(this, [this] { followWriteOutcome(true); }, Qt::QueuedConnection);
        return;
    }
    {
        // Written with the next try.
        QMutexLocker lock(&m_mutex);
        m_unwrittenKeys.unite(changed);
    }
    // A file kept from being overwritten is not tried again: no try can mend it.
    if (m_writeBlocked)
        return;
    m_writesFailing = true;
    QMetaObject::invokeMethod(this, [this] { followWriteOutcome(false); }, Qt::QueuedConnection);
}

void UserDefaults::followWriteOutcome(bool written)
{
    if (written) {
        m_retry.stop();
        m_nextRetry = m_retryPacing.first;
        return;
    }
    // A failure while a try is armed (a change written meanwhile) keeps that try.
    if (m_retry.isActive() || !m_writesFailing.load())
        return;
    m_retry.start(m_nextRetry);
    m_nextRetry = std::min(m_nextRetry * 2, m_retryPacing.longest);
}

void UserDefaults::retryTheWrite()
{
    qCDebug(userDefaultsLog()) << "trying the preferences file again";
    if (m_writer)
        m_writer->schedule([this] { writeWaitingChanges(); });
}

void UserDefaults::setSaveRetry(SaveRetry retry)
{
    m_retryPacing = retry;
    m_nextRetry = retry.first;
    if (m_retry.isActive())
        m_retry.start(m_nextRetry);
}

std::optional<std::chrono::milliseconds> UserDefaults::armedRetry() const
{
    if (!m_retry.isActive())
        return std::nullopt;
    return m_retry.intervalAsDuration();
}

QStringList UserDefaults::unwrittenKeys() const
{
    QMutexLocker lock(&m_mutex);
    QStringList keys(m_unwrittenKeys.begin(), m_unwrittenKeys.end());
    keys.sort();
    return keys;
}

QVariantMap UserDefaults::overTheFile(const QVariantMap& values, const QSet<QString>& changed) const
{
    // Only what the write would replace: never another file through a link it would not follow.
    const std::optional<QByteArray> bytes = RegularFile::readAllAsWritten(m_filePath, RegularFile::storeMaximumSize, PrivateFiles::LinkInPlace::followOwn);
    if (!bytes)
        return values;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes);
    if (!document.isObject())
        return values;
    QVariantMap merged = document.object().toVariantMap();
    for (const QString& key : changed) {
        if (const auto it = values.constFind(key); it != values.constEnd())
            merged.insert(key, *it);
        else
            merged.remove(key);
    }
    return merged;
}

UserDefaults& UserDefaults::standard()
{
    if (UserDefaults* defaults = replacement.load())
        return *defaults;
    static UserDefaults standardDefaults(Paths::preferencesFile());
    return standardDefaults;
}

void UserDefaults::setStandard(UserDefaults* defaults)
{
    replacement.store(defaults);
}

void UserDefaults::load()
{
    if (m_filePath.isEmpty())
        return;
    // A write the last run could not put in place is taken before the file is read.
    InterruptedReplacement::settle(m_filePath);
    // A pipe, a folder or a device in the file's place is set aside as a damaged file is,
    // without opening it: reading a pipe would hold the start for good. A link is read through
    // only when the write would follow it. Another user's file is left as it is: the user's
    // settings are the defaults then, never the other user's.
    const RegularFile file = RegularFile::openAsWritten(m_filePath, RegularFile::storeMaximumSize, PrivateFiles::LinkInPlace::followOwn);
    if (file.outcome() == RegularFile::Outcome::missing || file.outcome() == RegularFile::Outcome::notOwn)
        return;
    const std::optional<QByteArray> bytes = file.readAll();
    if (!bytes) {
        moveAside(file.problem());
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
    if (!document.isObject()) {
        moveAside(error.error != QJsonParseError::NoError ? error.errorString() : QStringLiteral("not a JSON object"));
        return;
    }
    m_values = document.object().toVariantMap();
}

void UserDefaults::moveAside(const QString& reason)
{
    // Kept for inspection under a name of its own, so a second damaged file never replaces
    // the first one set aside; the next change then starts a fresh file.
    const QString aside = Paths::unusedAsidePath(m_filePath, QStringLiteral("unreadable"));
    if (QFile::rename(m_filePath, aside)) {
        m_unreadableCopy = aside;
        qCWarning(userDefaultsLog()).noquote() << "could not read the preferences file (" + reason + "); kept it as"
                                           << QFileInfo(aside).fileName();
        return;
    }
    m_writeBlocked = true;
    m_saveProblem = { PreferencesSaveProblem::Cause::unreadableFileKept, reason };
    qCCritical(userDefaultsLog()).noquote() << "could not read the preferences file (" + reason
            + ") nor move it aside; changes stay in memory so that it is not overwritten";
}

bool UserDefaults::save(const QVariantMap& values)
{
    if (m_filePath.isEmpty())
        return true;
    if (m_writeBlocked)
        return false;
    const FileReplacement::Failure failure
        = m_write(m_filePath, QJsonDocument(QJsonObject::fromVariantMap(values)).toJson(QJsonDocument::Indented));
    setSaveProblem(failure ? PreferencesSaveProblem::fromError(failure.error, failure.existingFileReadOnly)
                           : PreferencesSaveProblem());
    return !failure;
}

void UserDefaults::setSaveProblem(const PreferencesSaveProblem& problem)
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_saveProblem == problem)
            return;
        m_saveProblem = problem;
    }
    if (problem.isProblem())
        qCWarning(userDefaultsLog()).noquote() << "cannot save the preferences file (" + problem.systemMessage
                + "); the changes stay in memory and every later change tries again";
    else
        qCInfo(userDefaultsLog()) << "the preferences file is saved again";
    emit saveProblemChanged();
}

PreferencesSaveProblem UserDefaults::saveProblem() const
{
    QMutexLocker lock(&m_mutex);
    return m_saveProblem;
}

bool UserDefaults::contains(const QString& key) const
{
    QMutexLocker lock(&m_mutex);
    return m_values.contains(key);
}

QVariant UserDefaults::value(const QString& key) const
{
    QMutexLocker lock(&m_mutex);
    return m_values.value(key);
}

void UserDefaults::setValue(const QString& key, const QVariant& value)
{
    const QVariant stored = normalised(value);
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_values.constFind(key);
        const bool present = it != m_values.constEnd();
        if (!stored.isValid() ? !present : (present && *it == stored))
            return;
        if (stored.isValid())
            m_values.insert(key, stored);
        else
            m_values.remove(key);
        m_unwrittenKeys.insert(key);
    }
    if (m_writer)
        m_writer->schedule([this] { writeWaitingChanges(); });
    emit changed(key);
}

std::optional<bool> UserDefaults::boolValue(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    return std::nullopt;
}

bool UserDefaults::isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

std::optional<double> UserDefaults::doubleValue(const QString& key) const
{
    const QVariant v = value(key);
    if (isNumber(v))
        return v.toDouble();
    return std::nullopt;
}

std::optional<qint64> UserDefaults::integerValue(const QString& key) const
{
    const auto number = doubleValue(key);
    if (!number || !std::isfinite(*number))
        return std::nullopt;
    // Out-of-range numbers saturate; converting them unchecked is undefined.
    constexpr double limit = 9223372036854774784.0; // the largest double below 2^63
    return qint64(std::clamp(*number, -limit, limit));
}

std::optional<QString> UserDefaults::stringValue(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() == QMetaType::QString)
        return v.toString();
    return std::nullopt;
}

std::optional<QStringList> UserDefaults::stringListValue(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() != QMetaType::QVariantList && v.typeId() != QMetaType::QStringList)
        return std::nullopt;
    QStringList result;
    for (const QVariant& element : v.toList()) {
        if (element.typeId() != QMetaType::QString)
            return std::nullopt;
        result.append(element.toString());
    }
    return result;
}

std::optional<QVariantMap> UserDefaults::mapValue(const QString& key) const
{
    const QVariant v = value(key);
    if (v.typeId() == QMetaType::QVariantMap)
        return v.toMap();
    return std::nullopt;
}

namespace {

const QString userDefaultsDataMarker = QStringLiteral("$data");

}

std::optional<QByteArray> UserDefaults::dataValue(const QString& key) const
{
    const std::optional<QVariantMap> map = mapValue(key);
    if (!map || map->size() != 1 || !map->contains(userDefaultsDataMarker))
        return std::nullopt;
    const QVariant text = map->value(userDefaultsDataMarker);
    if (text.typeId() != QMetaType::QString)
        return std::nullopt;
    auto decoded = QByteArray::fromBase64Encoding(text.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

void UserDefaults::setData(const QString& key, const QByteArray& data)
{
    setValue(key, QVariantMap{{userDefaultsDataMarker, QString::fromLatin1(data.toBase64())}});
}
