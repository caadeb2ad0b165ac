/*
 * Checks how the accessibility permission is worked out, cached and asked for. Simulated systems
 * vary the trust setting, the presence of the Notification Center and the speed of its answer, and
 * the state must follow. The cache is tested alone with a clock the test moves by hand. The
 * remaining cases cover the platform without a simulation, the prompt and the version rule for the
 * system protection override.
 */
#include "AccessibilityKit/AccessibilityPermission.h"
#include "AccessibilityKit/AXElement.h"
#include "SimulationTest.h"

using State = AccessibilityPermission::State;

namespace {

struct PermissionCase {
    const char* name;
    const char* fixture;
    State expected;
};

// GoogleTest finds this through the parameter's namespace and prints the case name instead of the
// struct's raw bytes.
void PrintTo(const PermissionCase& c, std::ostream* os)
{
    *os << c.name;
}

class AccessibilityPermissionTest : public SimulationTest, public ::testing::WithParamInterface<PermissionCase> {};

}

TEST_P(AccessibilityPermissionTest, StateFollowsTrustAndTheNotificationCentersAnswer)
{
    load(GetParam().fixture);
    EXPECT_EQ(AccessibilityPermission::computeState(), GetParam().expected);
    EXPECT_EQ(AccessibilityPermission::state(), GetParam().expected);
    // Only the granted state counts: access limited to chosen apps is reported as not granted.
    EXPECT_EQ(AccessibilityPermission::isGranted(), GetParam().expected == State::granted);
}

// Without trust the state is missing whether or not a Notification Center runs; with trust and
// none running there is nobody to ask, and that counts as granted. The names become part of the
// test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, AccessibilityPermissionTest,
    ::testing::Values(
        PermissionCase { "untrusted", R"({"options": {"trusted": false}})", State::missing },
        PermissionCase { "untrustedWithoutNotificationCenter", R"({"options": {"trusted": false, "notificationCenter": false}})", State::missing },
        PermissionCase { "trustedWithoutNotificationCenter", R"({"options": {"notificationCenter": false}})", State::granted },
        PermissionCase { "limitedToChosenApps", R"({"options": {"limitedToChosenApps": true}})", State::limitedToChosenApps },
        PermissionCase { "trusted", R"({})", State::granted }),
    [](const ::testing::TestParamInfo<PermissionCase>& info) { return std::string(info.param.name); });

TEST_F(SimulationTest, PermissionIsTheTruthOnLinux)
{
    EXPECT_EQ(AccessibilityPermission::computeState(), State::missing);
    EXPECT_FALSE(AccessibilityPermission::usesSystemProtectionOverride());
    // The workspace is shared between tests, so addresses opened earlier would spoil the count
    // below.
    Workspace::shared().clearOpenedURLs();
    // The call reports failure, yet the address it tried is still recorded.
    EXPECT_FALSE(AccessibilityPermission::openSystemSettings()) << "no settings page to open here";
    ASSERT_EQ(Workspace::shared().openedURLs().size(), 1);
    EXPECT_EQ(Workspace::shared().openedURLs().first().toString(),
              QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_Accessibility"));
}

TEST_F(SimulationTest, PermissionAnswerIsReusedForOneSecond)
{
    double now = 100;
    // The clock reads the local variable by reference, so assigning to it moves the cache's time
    // without any waiting.
    AccessibilityPermission::Cache cache([&now] { return now; });
    State truth = State::granted;
    int computations = 0;
    const auto compute = [&] {
        ++computations;
        return truth;
    };
    EXPECT_EQ(cache.state(compute), State::granted);
    truth = State::missing;
    now = 100.5;
    EXPECT_EQ(cache.state(compute), State::granted) << "half a second later the old answer stands";
    now = 100.999;
    EXPECT_EQ(cache.state(compute), State::granted);
    // The age counts from the computation at 100, not from the last read at 100.999, so reading
    // often cannot keep an old answer alive.
    now = 101.0;
    EXPECT_EQ(cache.state(compute), State::missing) << "a second after it was computed it is computed again";
    // Four reads, but computed only at 100 and at 101.
    EXPECT_EQ(computations, 2);
}

TEST_F(SimulationTest, PermissionProbeGivesUpAfterAQuarterSecondAndCountsThatAsGranted)
{
    // The Notification Center takes half a second to answer: within the default timeout, but
    // not within the probe's 0.25 s.
    load(R"({"options": {"notificationCenterResponseDelay": 0.5}})");
    const AXElement app = AXElement::application(Sim::notificationCenterPid);
    EXPECT_EQ(app.role(), QStringLiteral("AXApplication"));
    // With 0.25 s allowed and 0.5 s needed, the same read that worked above now runs out of time.
    app.setMessagingTimeout(AccessibilityPermission::probeTimeout);
    EXPECT_EQ(app.readError(QStringLiteral("AXRole")), AXError::cannotComplete);
    EXPECT_EQ(AXElement::application(Sim::notificationCenterPid).role(), QStringLiteral("AXApplication"))
        << "the timeout belongs to the one handle";
    // A slow answer says nothing about the permission, so it must not be shown as missing.
    EXPECT_EQ(AccessibilityPermission::computeState(), State::granted);
}

TEST_F(SimulationTest, PromptIsRequestedOnlyFromAnUntrustedProgram)
{
    Sim& s = load(R"({"options": {"trusted": false}})");
    AccessibilityPermission::requestIfNeeded();
    EXPECT_EQ(s.trustPrompts(), 1);
    // The untrusted simulation has to go before a trusted one takes its place; the second prompt
    // count belongs to the new one.
    sim->uninstall();
    Sim& trusted = install();
    AccessibilityPermission::requestIfNeeded();
    EXPECT_EQ(trusted.trustPrompts(), 0);
}

// The version 27.3 is listed with and without its last zero because QVersionNumber does not treat
// the two as equal. 26.9 guards against judging by the minor number alone, and an absent version
// means no override.
TEST(AccessibilityPermissionNaming, SystemProtectionOverrideFromSystem27_3)
{
    const struct {
        std::optional<QVersionNumber> version;
        bool expected;
    } cases[] = {
        { std::nullopt, false },
        { QVersionNumber(27, 2, 9), false },
        { QVersionNumber(27, 3, 0), true },
        { QVersionNumber(27, 3), true },
        { QVersionNumber(28, 0, 1), true },
        { QVersionNumber(26, 9), false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(AccessibilityPermission::usesSystemProtectionOverride(c.version), c.expected)
            << (c.version ? c.version->toString().toStdString() : "none");
}
