#pragma once

#include "Defaults/FileReplacement.h"

#include <QObject>
#include <QString>

#include <functional>

// Whether the program starts when the user logs in. The login item is an XDG autostart
// entry, "kestovan.desktop" in the home's ".config/autostart", that starts this program's
// executable. GUI thread.
class LaunchAtLogin final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY statusChanged)
    // Why the last change could not be made, in words for the user; empty once one was made.
    Q_PROPERTY(QString lastProblem READ lastProblem NOTIFY lastProblemChanged)

public:
    enum class Status {
        notRegistered,
        enabled,
        requiresApproval, // registered, but the user still has to allow it
        notFound,         // the program's own executable cannot be named
    };
    Q_ENUM(Status)

    // How the entry is written (tests put a failing disk in between).
    using EntryWrite = std::function<FileReplacement::Failure(const QString& path, const QByteArray& bytes)>;

    // `executable` is what the entry starts (by default this process's executable).
    explicit LaunchAtLogin(QString executable = {}, QObject* parent = nullptr);
    LaunchAtLogin(QString executable, EntryWrite write, QObject* parent = nullptr);

    static LaunchAtLogin& shared();

    Status status() const { return m_status; }
    bool isEnabled() const { return m_status == Status::enabled || m_status == Status::requiresApproval; }
    // Makes the login item what is asked for, judged against the entry as it is now: an entry
    // that already starts this program is not written again, and one that does not start it is
    // not removed. Then reads the status again. False when the entry could not be written or
    // removed, or the status read afterwards is not the one asked for: lastProblem() says
    // why, and a line in the log.
    bool setEnabled(bool enabled);
    QString lastProblem() const { return m_lastProblem; }
    // Reads the status from the autostart folder again.
    void refresh();

    // The autostart entry's path, under the home Paths gives.
    static QString entryPath();
    // The entry's text for `executable` (quoted as desktop entries require).
    static QString entryText(const QString& executable);

signals:
    void statusChanged();
    void lastProblemChanged();

private:
    Status readStatus() const;
    void setLastProblem(const QString& problem);

    QString m_executable;
    EntryWrite m_write;
    QString m_lastProblem;
    Status m_status = Status::notRegistered;
};
