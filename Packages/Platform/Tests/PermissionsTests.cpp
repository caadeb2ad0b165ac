/*
 * Checks how two permission sources move from undecided to decided: one keeps each kind's status
 * as text in the user defaults, the other takes it from fields the test sets. In both, asking
 * settles an undecided status, and a refusal outlasts later requests.
 */
#include "Permissions/Permissions.h"
#include "TestSupport/TemporaryHome.h"

#include <gtest/gtest.h>

TEST(StoredPermissions, UndecidedIsGrantedOnAskingAndAStoredRefusalStays)
{
    TemporaryHome home;
    StoredPermissions permissions;
    EXPECT_EQ(permissions.status(PermissionKind::microphone), PermissionStatus::notDetermined);

    EXPECT_TRUE(permissions.request(PermissionKind::microphone).result());
    EXPECT_EQ(permissions.status(PermissionKind::microphone), PermissionStatus::authorized);
    EXPECT_EQ(home.defaults().stringValue("permissions.microphone"), QStringLiteral("authorized"));
    EXPECT_EQ(permissions.status(PermissionKind::speechRecognition), PermissionStatus::notDetermined) << "each kind on its own";

    const struct { const char* stored; PermissionStatus status; bool granted; } cases[] = {
        {"denied", PermissionStatus::denied, false},
        {"restricted", PermissionStatus::restricted, false},
        {"authorized", PermissionStatus::authorized, true},
        {"nonsense", PermissionStatus::notDetermined, true}, // unreadable counts as undecided
    };
    // Status is read before the request, because asking about an undecided kind stores an answer:
    // after "nonsense" reads as notDetermined, the request grants it, and a later status check
    // would no longer see notDetermined.
    for (const auto& c : cases) {
        home.defaults().setValue("permissions.speechRecognition", QString::fromLatin1(c.stored));
        EXPECT_EQ(permissions.status(PermissionKind::speechRecognition), c.status) << c.stored;
        EXPECT_EQ(permissions.request(PermissionKind::speechRecognition).result(), c.granted) << c.stored;
    }
}

TEST(ScriptedPermissions, AskingFollowsTheScriptedAnswerOnlyWhileUndecided)
{
    ScriptedPermissions permissions;
    permissions.microphone = PermissionStatus::notDetermined;
    permissions.answer = false;
    EXPECT_FALSE(permissions.request(PermissionKind::microphone).result());
    EXPECT_EQ(permissions.microphone, PermissionStatus::denied);
    // Flipping the answer shows which value decides: the status is already denied, so the second
    // request still returns false.
    permissions.answer = true;
    EXPECT_FALSE(permissions.request(PermissionKind::microphone).result()) << "a refusal is not asked again";
    // The count includes the request settled by the earlier refusal.
    EXPECT_EQ(permissions.requestCount, 2);
}
