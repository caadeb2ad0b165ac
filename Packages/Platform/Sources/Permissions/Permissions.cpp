/*
 * Answers whether the microphone and speech recognition may be used, from the user defaults or
 * from states held in memory. Callers go through shared(), which prefers a replacement when one is
 * set. In both implementations a request changes only an undecided state and returns a future that
 * is already finished.
 */
#include "Permissions/Permissions.h"

#include "Defaults/UserDefaults.h"

#include <array>

namespace {

// Indexed by the enum's value, so the order must match PermissionStatus: "denied" sits at 2, as in
// the enum. The defaults store these strings too, so renaming one makes decisions saved under it
// read as undecided.
constexpr std::array names = {"notDetermined", "restricted", "denied", "authorized"};

// Not owned: whoever sets it keeps it alive until it is replaced or reset.
Permissions* permissionsReplacement = nullptr;

}

QString permissionStatusName(PermissionStatus status)
{
    return QLatin1String(names[size_t(status)]);
}

std::optional<PermissionStatus> permissionStatusFromName(const QString& name)
{
    for (size_t i = 0; i < names.size(); ++i) {
        if (name == QLatin1String(names[i]))
            return PermissionStatus(i);
    }
    return std::nullopt;
}

Permissions& Permissions::shared()
{
    static StoredPermissions stored;
    return permissionsReplacement ? *permissionsReplacement : stored;
}

void Permissions::setShared(Permissions* permissions)
{
    permissionsReplacement = permissions;
}

QString StoredPermissions::defaultsKey(PermissionKind kind)
{
    return kind == PermissionKind::microphone ? QStringLiteral("permissions.microphone")
                                              : QStringLiteral("permissions.speechRecognition");
}

PermissionStatus StoredPermissions::status(PermissionKind kind) const
{
    const auto stored = UserDefaults::standard().stringValue(defaultsKey(kind));
    // Missing and unknown text both read as undecided, so the next request grants and overwrites
    // it.
    return stored ? permissionStatusFromName(*stored).value_or(PermissionStatus::notDetermined) : PermissionStatus::notDetermined;
}

QFuture<bool> StoredPermissions::request(PermissionKind kind)
{
    const PermissionStatus current = status(kind);
    if (current == PermissionStatus::notDetermined) {
        UserDefaults::standard().setValue(defaultsKey(kind), permissionStatusName(PermissionStatus::authorized));
        return QtFuture::makeReadyFuture(true);
    }
    return QtFuture::makeReadyFuture(current == PermissionStatus::authorized);
}

PermissionStatus& ScriptedPermissions::state(PermissionKind kind)
{
    return kind == PermissionKind::microphone ? microphone : speechRecognition;
}

PermissionStatus ScriptedPermissions::status(PermissionKind kind) const
{
    return kind == PermissionKind::microphone ? microphone : speechRecognition;
}

QFuture<bool> ScriptedPermissions::request(PermissionKind kind)
{
    // Counts calls for an already decided state too.
    ++requestCount;
    PermissionStatus& current = state(kind);
    if (current == PermissionStatus::notDetermined)
        current = answer ? PermissionStatus::authorized : PermissionStatus::denied;
    return QtFuture::makeReadyFuture(current == PermissionStatus::authorized);
}
