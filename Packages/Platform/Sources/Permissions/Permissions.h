#pragma once

#include <QFuture>
#include <QString>

#include <optional>

// The user's consent to the program using the microphone and speech recognition, in the
// four states a privacy system knows. Asking is asynchronous: the answer may wait for the
// user. Used on the GUI thread.
enum class PermissionKind { microphone, speechRecognition };
enum class PermissionStatus { notDetermined, restricted, denied, authorized };

// "notDetermined", "restricted", "denied", "authorized".
QString permissionStatusName(PermissionStatus status);
std::optional<PermissionStatus> permissionStatusFromName(const QString& name);

class Permissions {
public:
    virtual ~Permissions() = default;

    // The current state, without asking.
    virtual PermissionStatus status(PermissionKind kind) const = 0;
    // Asks when the state is not determined yet; whether the permission is granted.
    virtual QFuture<bool> request(PermissionKind kind) = 0;

    // The process's permissions: the stored ones unless replaced (tests, the sample run).
    static Permissions& shared();
    // Replaces the process's permissions; nullptr restores the stored ones.
    static void setShared(Permissions* permissions);
};

// Linux has no per-app consent for these: the decision is kept in the user defaults
// ("permissions.microphone", "permissions.speechRecognition": one of the state names) so
// the user can withdraw it. Asking while undecided grants it (the user asked for the
// feature by clicking it) and stores the answer; a denied or restricted state stays so.
class StoredPermissions final : public Permissions {
public:
    PermissionStatus status(PermissionKind kind) const override;
    QFuture<bool> request(PermissionKind kind) override;

    static QString defaultsKey(PermissionKind kind);
};

// Permissions whose states and answers a test or the sample run sets.
class ScriptedPermissions final : public Permissions {
public:
    PermissionStatus microphone = PermissionStatus::authorized;
    PermissionStatus speechRecognition = PermissionStatus::authorized;
    // What the user answers when asked while undecided; the state then follows the answer.
    bool answer = true;
    int requestCount = 0;

    PermissionStatus status(PermissionKind kind) const override;
    QFuture<bool> request(PermissionKind kind) override;

private:
    PermissionStatus& state(PermissionKind kind);
};
