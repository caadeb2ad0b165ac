#pragma once

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QString>

#include <optional>

// Parsed resource files by path, reused while the file's size and modification time stay
// the same. Bundles are opened anew for every lookup, and a system bundle's loctable holds
// every language, so parsing it each time would dominate the cost.
template <typename Value>
class ResourceFileCache {
public:
    using Reader = std::optional<Value> (*)(const QString& path);

    explicit ResourceFileCache(Reader reader) : m_reader(reader) { }

    std::optional<Value> read(const QString& path)
    {
        const QFileInfo info(path);
        if (!info.isFile())
            return std::nullopt;
        const Stamp stamp { info.size(), info.lastModified() };
        {
            QMutexLocker lock(&m_mutex);
            const auto it = m_entries.constFind(path);
            if (it != m_entries.cend() && it->stamp == stamp)
                return it->value;
        }
        std::optional<Value> value = m_reader(path);
        QMutexLocker lock(&m_mutex);
        if (m_entries.size() >= maximumEntries)
            m_entries.clear();
        m_entries.insert(path, { stamp, value });
        return value;
    }

private:
    static constexpr qsizetype maximumEntries = 256;

    struct Stamp {
        qint64 size = 0;
        QDateTime modified;
        bool operator==(const Stamp&) const = default;
    };
    struct Entry {
        Stamp stamp;
        std::optional<Value> value;
    };

    Reader m_reader;
    QMutex m_mutex;
    QHash<QString, Entry> m_entries;
};
