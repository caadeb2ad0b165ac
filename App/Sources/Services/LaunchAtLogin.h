#pragma once

#include <QObject>
#include <QString>

// Whether the program starts when the user logs in. The login item is an XDG autostart
// entry, "kestovan.desktop" in the home's ".config/autostart", that starts this program's
// executable. GUI thread.
class LaunchAtLogin final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY statusChanged)

public:
    enum class Status {
        notRegistered,
        enabled,
        requiresApproval, // registered, but the user still has to allow it
        notFound,         // the program's own executable cannot be named
    };
    Q_ENUM(Status)

    // `executable` is what the entry starts (by default this process's executable).
    explicit LaunchAtLogin(QString executable = {}, QObject* parent = nullptr);

    static LaunchAtLogin& shared();

    Status status() const { return m_status; }
    bool isEnabled() const { return m_status == Status::enabled || m_status == Status::requiresApproval; }
    // Registers or unregisters, then reads the status again. False (and a line in the log) when
    // the entry could not be written or removed, or the status read afterwards is not the one
    // asked for (another user's entry in its place, a folder that cannot be written).
    bool setEnabled(bool enabled);
    // Reads the status from the autostart folder again.
    void refresh();

    // The autostart entry's path, under the home Paths gives.
    static QString entryPath();
    // The entry's text for `executable` (quoted as desktop entries require).
    static QString entryText(const QString& executable);

signals:
    void statusChanged();

private:
    Status readStatus() const;

    QString m_executable;
    Status m_status = Status::notRegistered;
};
