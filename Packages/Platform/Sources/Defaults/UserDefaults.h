#pragma once

#include "Defaults/FileReplacement.h"
#include "Defaults/PreferencesSaveProblem.h"

#include <QMutex>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QVariantMap>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class StoreFileWriter;

// The program's observable key-value store of preferences ("panel.designMode", ...).
//
// Values keep their types (Boolean, number, text, list, dictionary, data) in a JSON file that is
// replaced atomically; `changed(key)` is emitted whenever the stored value of a key really
// changes. Reads and changes are immediate in memory; the file is written on a thread of its
// own, once for the changes of a short window (a burst of changes is one write), and
// everything waiting is written by flush(), when another store opens the same file and when
// the store ends (at quit). A write changes only the keys changed here: whatever else the file
// holds by then stays. Safe to use from any thread; the signals reach receivers on
// their own threads.
//
// A file that cannot be written (read-only, a full disk) loses nothing of the session: the
// values stay in memory, every later change and flush (the end's save) tries again with all of them, and
// saveProblem() says why until a write succeeds. While writes fail the file is also tried again
// on its own, now and then (SaveRetry), so space freed is used without a further change; nothing
// is armed while writes succeed.
//
// The file holds what the user set and wrote (notes among them): it is 0600, an older, wider
// one narrowed at the next write; only one the user keeps elsewhere through a link (among
// their dotfiles) keeps the mode they gave it (FileReplacement::replacePrivateOrLinked).
class UserDefaults final : public QObject {
    Q_OBJECT

public:
    // How the file is replaced (tests put a failing disk in between).
    using FileWrite = std::function<FileReplacement::Failure(const QString& path, const QByteArray& bytes)>;

    // A store kept in `filePath`; an empty path keeps it in memory only (tests).
    explicit UserDefaults(const QString& filePath = {}, QObject* parent = nullptr);
    UserDefaults(const QString& filePath, FileWrite write, QObject* parent = nullptr);
    // Writes what is still waiting.
    ~UserDefaults() override;

    // The process's store, in Paths::preferencesFile() unless replaced.
    static UserDefaults& standard();
    // Replaces the process's store (tests, the sample run); nullptr restores the default.
    static void setStandard(UserDefaults* defaults);

    QString filePath() const { return m_filePath; }

    bool contains(const QString& key) const;
    // The stored value, or an invalid QVariant when the key is absent.
    QVariant value(const QString& key) const;
    // Stores `value` (an invalid QVariant removes the key).
    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key) { setValue(key, QVariant()); }

    // Typed readers: nothing when the key is absent or holds another type.
    std::optional<bool> boolValue(const QString& key) const;
    std::optional<double> doubleValue(const QString& key) const;   // any number
    std::optional<qint64> integerValue(const QString& key) const;  // any number, truncated
    std::optional<QString> stringValue(const QString& key) const;
    std::optional<QStringList> stringListValue(const QString& key) const; // every element a text
    std::optional<QVariantMap> mapValue(const QString& key) const;
    // Data values (bytes), kept in the file as an object of one key, {"$data": "<base64>"}.
    std::optional<QByteArray> dataValue(const QString& key) const;
    void setData(const QString& key, const QByteArray& data);

    // Whether a stored value is a number of any width, integer or floating point: what the
    // numeric readers accept.
    static bool isNumber(const QVariant& value);

    // Writes the changes still waiting now and returns once they are in the file; after a
    // failed write, tries the file again with everything it lacks.
    void flush();
    // How often the file was written (each write holds every change before it).
    int fileWrites() const;
    // Changes within this window of the first make one write.
    static constexpr std::chrono::milliseconds writeWindow { 250 };

    // Why the last write failed; no problem once one succeeds.
    PreferencesSaveProblem saveProblem() const;
    // The keys whose changes the file does not hold: after flush(), those its writes refused.
    // Sorted.
    QStringList unwrittenKeys() const;

    // When a failed write is tried again on its own: `first` after the failure, each further try
    // twice as long after the one before, at most `longest`. The tries come from the event loop
    // of this object's thread; a write that succeeds (on its own or with a change) disarms them.
    struct SaveRetry {
        std::chrono::milliseconds first { 5000 };
        std::chrono::milliseconds longest { 60000 };
    };
    void setSaveRetry(SaveRetry retry);
    // How long after the last one the armed try comes; nothing when none is armed (no write
    // failed, or one succeeded since).
    std::optional<std::chrono::milliseconds> armedRetry() const;
    // Where the file that could not be read at opening was kept aside (empty when none was).
    QString unreadableCopy() const { return m_unreadableCopy; }

signals:
    void changed(const QString& key);
    // saveProblem() changed (emitted on the writing thread).
    void saveProblemChanged();

private:
    void load();
    // Sets an unreadable file aside instead of letting the next change overwrite it.
    void moveAside(const QString& reason);
    bool save(const QVariantMap& values);
    // `values`' keys of `changed` over the file as it is now; all of `values` when there is no
    // readable file.
    QVariantMap overTheFile(const QVariantMap& values, const QSet<QString>& changed) const;
    // Logs and signals only when the state changes, not at every failing write.
    void setSaveProblem(const PreferencesSaveProblem& problem);
    void writeWaitingChanges();
    // On this object's thread, after each write that failed and the first that succeeded after
    // one: arms the next try, or disarms them.
    void followWriteOutcome(bool written);
    void retryTheWrite();

    QString m_filePath;
    FileWrite m_write;
    QString m_unreadableCopy;
    // Set when an unreadable file could not be moved aside: writing would destroy it.
    bool m_writeBlocked = false;
    mutable QMutex m_mutex;
    QVariantMap m_values;
    // The keys changed (or removed) here since they were last written: a write puts only them
    // over what the file holds then, so it never reverts a value another copy of the program
    // (one started beside this one) wrote there since.
    QSet<QString> m_unwrittenKeys;
    PreferencesSaveProblem m_saveProblem;
    std::atomic<int> m_fileWrites { 0 };
    // Set by a failed write, taken by the first that succeeds after it (writing thread).
    std::atomic<bool> m_writesFailing { false };
    // This object's thread only.
    SaveRetry m_retryPacing;
    std::chrono::milliseconds m_nextRetry = m_retryPacing.first;
    QTimer m_retry;
    // Last: it is flushed and ended first, while everything a write reads still exists.
    std::unique_ptr<StoreFileWriter> m_writer;
};
