#include "DesignSystem/Palette/HexColor.h"
#include "PanelUI/Settings/PermissionProbes.h"
#include "PanelUI/Settings/QuickReactionsEditorModel.h"
#include "PanelUI/Settings/SetupCapsuleStyle.h"
#include "PanelUI/Settings/SetupPalette.h"
#include "PanelUI/Onboarding/OnboardingItems.h"
#include "PanelUI/Settings/SetupPermissionStatusModel.h"
#include "QmlSnippetView.h"

#include <QGuiApplication>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

QColor rgba(int r, int g, int b, double alpha = 1)
{
    QColor color(r, g, b);
    color.setAlphaF(float(alpha));
    return color;
}

// Compares colours to 8-bit channels and alpha to 1/255.
::testing::AssertionResult same(const QColor& actual, const QColor& expected)
{
    if (actual.rgb() == expected.rgb() && std::abs(actual.alphaF() - expected.alphaF()) < 0.005)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.name(QColor::HexArgb).toStdString() << " is not "
                                         << expected.name(QColor::HexArgb).toStdString();
}

}

TEST(SetupPalette, EachSchemeHasItsOwnFixedColours)
{
    const SetupPalette light = SetupPalette::forScheme(ColorScheme::Light);
    const SetupPalette dark = SetupPalette::forScheme(ColorScheme::Dark);
    struct Case {
        const char* member;
        QColor SetupPalette::*field;
        QColor light;
        QColor dark;
    };
    const QList<Case> cases {
        {"textSecondary", &SetupPalette::textSecondary, rgba(64, 64, 64), rgba(255, 255, 255, 0.72)},
        {"textQuaternary", &SetupPalette::textQuaternary, rgba(80, 80, 80), rgba(255, 255, 255, 0.45)},
        {"surfaceSelected", &SetupPalette::surfaceSelected, rgba(0, 0, 0, 0.06), rgba(255, 255, 255, 0.07)},
        {"sidebarBackground", &SetupPalette::sidebarBackground, rgba(255, 255, 255, 0.35), rgba(255, 255, 255, 0.04)},
        {"surface", &SetupPalette::surface, rgba(255, 255, 255), rgba(255, 255, 255, 0.06)},
        {"border", &SetupPalette::border, rgba(0, 0, 0, 0.1), rgba(255, 255, 255, 0.12)},
        {"success", &SetupPalette::success, rgba(52, 199, 89), rgba(52, 199, 89)},
        {"warning", &SetupPalette::warning, rgba(255, 159, 10), rgba(255, 159, 10)},
        {"error", &SetupPalette::error, rgba(255, 59, 48), rgba(255, 69, 58)},
        {"accent", &SetupPalette::accent, rgba(69, 69, 82), rgba(232, 232, 242)},
        {"iconShadow", &SetupPalette::iconShadow, rgba(0, 0, 0, 0.08), rgba(0, 0, 0, 0.2)},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(same(light.*c.field, c.light)) << c.member << " (light)";
        EXPECT_TRUE(same(dark.*c.field, c.dark)) << c.member << " (dark)";
    }
    // The system colours are the same names in both schemes, each with its scheme's value.
    EXPECT_NE(light.background, dark.background);
    EXPECT_NE(light.textPrimary, dark.textPrimary);
}

TEST(SetupCapsuleStyle, RolesAreTintedPerSchemeAndDimWhenDisabledOrPressed)
{
    using Role = SetupCapsuleRole;
    struct Case {
        Role role;
        QColor textLight, textDark, fillLight, fillDark;
    };
    const QList<Case> cases {
        {Role::Standard, rgba(69, 69, 82), rgba(232, 232, 242), rgba(0, 0, 0, 0.07), rgba(255, 255, 255, 0.12)},
        {Role::Warning, rgba(0, 0, 0), rgba(255, 255, 255), rgba(255, 159, 10, 0.15), rgba(255, 159, 10, 0.15)},
        {Role::Destructive, rgba(255, 59, 48), rgba(255, 69, 58), rgba(255, 59, 48, 0.15), rgba(255, 69, 58, 0.15)},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(same(SetupCapsuleStyle::textColor(c.role, ColorScheme::Light), c.textLight)) << int(c.role);
        EXPECT_TRUE(same(SetupCapsuleStyle::textColor(c.role, ColorScheme::Dark), c.textDark)) << int(c.role);
        EXPECT_TRUE(same(SetupCapsuleStyle::fillColor(c.role, ColorScheme::Light), c.fillLight)) << int(c.role);
        EXPECT_TRUE(same(SetupCapsuleStyle::fillColor(c.role, ColorScheme::Dark), c.fillDark)) << int(c.role);
    }
    EXPECT_DOUBLE_EQ(SetupCapsuleStyle::opacity(false, true), 1.0);
    EXPECT_DOUBLE_EQ(SetupCapsuleStyle::opacity(true, true), 0.82);
    EXPECT_DOUBLE_EQ(SetupCapsuleStyle::opacity(true, false), 0.4);
    EXPECT_DOUBLE_EQ(SetupCapsuleStyle::opacity(false, false), 0.4);
    EXPECT_DOUBLE_EQ(SetupCapsuleStyle::scale(true), 0.96);

    // The segment picker: an accent fills the chosen capsule and turns its text black.
    EXPECT_TRUE(same(CapsuleSegmentStyle::selectedText(ColorScheme::Light, false), rgba(255, 255, 255)));
    EXPECT_TRUE(same(CapsuleSegmentStyle::selectedText(ColorScheme::Dark, false), rgba(0, 0, 0)));
    EXPECT_TRUE(same(CapsuleSegmentStyle::selectedText(ColorScheme::Light, true), rgba(0, 0, 0)));
    EXPECT_TRUE(same(CapsuleSegmentStyle::selectedFill(ColorScheme::Light, QColor()), rgba(69, 69, 82)));
    EXPECT_TRUE(same(CapsuleSegmentStyle::selectedFill(ColorScheme::Dark, QColor()), rgba(232, 232, 242)));
    EXPECT_TRUE(same(CapsuleSegmentStyle::selectedFill(ColorScheme::Dark, rgba(255, 214, 10)), rgba(255, 214, 10)));
    EXPECT_TRUE(same(CapsuleSegmentStyle::mutedText(ColorScheme::Light), rgba(75, 75, 85)));
    EXPECT_TRUE(same(CapsuleSegmentStyle::mutedText(ColorScheme::Dark), rgba(164, 164, 176)));
}

TEST(SettingsKitViews, SegmentPickerMovesItsOneCapsuleToTheChosenSegmentAndShowsNoneForAStrangeValue)
{
    QmlSnippetView view;
    ASSERT_TRUE(view.load(R"(
Item {
    property string unit: "c"
    CapsuleSegmentPicker {
        objectName: "picker"
        options: ["c", "f", "k"]
        selection: parent.unit
        title: (option) => option === "c" ? "Celsius" : option === "f" ? "Fahrenheit" : "Kelvin"
        onChosen: (option) => parent.unit = option
    }
})")) << view.errors.toStdString();
    QQuickItem* capsule = view.find("selectionCapsule");
    ASSERT_TRUE(capsule);
    const auto centreOf = [&](const QString& name) {
        QQuickItem* segment = view.find(name);
        return segment->mapToItem(view.root(), QPointF(segment->width() / 2, 0)).x();
    };
    const auto capsuleCentre = [&] { return capsule->mapToItem(view.root(), QPointF(capsule->width() / 2, 0)).x(); };
    EXPECT_TRUE(view.waitFor([&] { return std::abs(capsuleCentre() - centreOf("segment_c")) < 1; }));

    ASSERT_TRUE(view.click("segment_k"));
    EXPECT_EQ(view.root()->property("unit").toString(), "k");
    EXPECT_TRUE(view.waitFor([&] { return std::abs(capsuleCentre() - centreOf("segment_k")) < 1; }))
        << "the capsule slides over to the chosen segment";

    view.root()->setProperty("unit", "rankine");
    EXPECT_TRUE(view.waitFor([&] { return !capsule->isVisible(); })) << "no capsule for a value that is not an option";
}

TEST(SettingsKitViews, DefaultButtonAndResetBarAreDisabledAtTheirDefaultsAndClickThroughOtherwise)
{
    QmlSnippetView view;
    ASSERT_TRUE(view.load(R"(
Column {
    id: page
    width: 480
    property int restored: 0
    property int resets: 0
    property bool atDefault: false
    SettingsRow {
        objectName: "row"
        title: "Edge handle"
        caption: "A long caption that wraps onto a second line because the row is narrower than it needs to be on one line."
        SettingsDefaultButton { objectName: "defaultButton"; isDefault: page.atDefault; onClicked: page.restored++ }
    }
    SettingsTabResetBar { isDefault: page.atDefault; onReset: page.resets++ }
})")) << view.errors.toStdString();
    ASSERT_TRUE(view.click("defaultButton"));
    ASSERT_TRUE(view.click("resetToDefaultsButton"));
    EXPECT_EQ(view.root()->property("restored").toInt(), 1);
    EXPECT_EQ(view.root()->property("resets").toInt(), 1);
    EXPECT_GT(view.find("rowCaption")->property("lineCount").toInt(), 1) << "captions wrap, never elide";

    view.root()->setProperty("atDefault", true);
    ASSERT_TRUE(view.settle());
    EXPECT_TRUE(view.waitFor([&] { return std::abs(view.find("defaultButton")->opacity() - 0.4) < 0.01; }));
    ASSERT_TRUE(view.click("defaultButton"));
    ASSERT_TRUE(view.click("resetToDefaultsButton"));
    EXPECT_EQ(view.root()->property("restored").toInt(), 1) << "a disabled button does nothing";
    EXPECT_EQ(view.root()->property("resets").toInt(), 1);
}

TEST(SettingsKitViews, ScaffoldShowsTheChosenPageAndAnEmptyDetailAreaWithoutPages)
{
    QmlSnippetView view;
    ASSERT_TRUE(view.load(R"(
SettingsScaffold {
    objectName: "scaffold"
    pages: [{ id: "general", title: "General", subtitle: "Start-up.", icon: "gearshape" },
            { id: "sounds", title: "Sounds", subtitle: "Per-app sounds.", icon: "bell" }]
    selection: "nowhere"
    property int setups: 0
    onOpenSetup: setups++
    showsSetupShortcut: true
    detail: Component { Text { objectName: "content"; property var pageId; text: "content of " + pageId } }
})", QSize(760, 520))) << view.errors.toStdString();
    EXPECT_EQ(view.find("pageTitle")->property("text").toString(), "General") << "an unknown selection shows the first page";
    EXPECT_EQ(view.find("content")->property("text").toString(), "content of general");

    ASSERT_TRUE(view.click("pageRow_sounds"));
    EXPECT_EQ(view.root()->property("selection").toString(), "sounds");
    EXPECT_EQ(view.find("pageTitle")->property("text").toString(), "Sounds");
    EXPECT_TRUE(view.waitFor([&] { return view.find("content") && view.find("content")->property("text") == "content of sounds"; }));

    ASSERT_TRUE(view.click("setupShortcut"));
    EXPECT_EQ(view.root()->property("setups").toInt(), 1);

    view.root()->setProperty("pages", QVariantList());
    ASSERT_TRUE(view.settle());
    EXPECT_FALSE(view.shows("detailStack"));
    EXPECT_EQ(view.find("content"), nullptr) << "no page, no content";
}

TEST(SettingsKitViews, PermissionRowsFollowAFlippedProbeWhenTheProgramBecomesActiveAgain)
{
    ScriptedPermissionProbes probes;
    probes.accessibilityState = AccessibilityPermission::State::limitedToChosenApps;
    PermissionProbes::setShared(&probes);
    struct Restore {
        ~Restore() { PermissionProbes::setShared(nullptr); }
    } restore;

    QmlSnippetView view;
    ASSERT_TRUE(view.load("SetupPermissionStatusList { objectName: \"list\"; width: 480 }")) << view.errors.toStdString();
    auto* model = view.root()->property("model").value<SetupPermissionStatusModel*>();
    ASSERT_TRUE(model);
    const auto granted = [&] {
        QStringList states;
        for (const SetupPermissionStatusModel::Entry& entry : model->entries())
            states.append(entry.id + "=" + (entry.granted ? (*entry.granted ? "yes" : "no") : "asked"));
        return states;
    };
    EXPECT_EQ(granted(), QStringList({"fda=no", "ax=no", "trackpad=no", "automation=asked", "mic=no", "speech=no"}));
    const auto pillText = [&](const char* id) {
        return QmlSnippetView::find(view.find(QStringLiteral("permissionRow_%1").arg(QLatin1String(id))), "statusPill")
            ->property("text")
            .toString();
    };
    EXPECT_EQ(pillText("ax"), "Access denied") << "limited to chosen apps: denied, as the setup reads it";
    EXPECT_EQ(pillText("automation"), "Asked when needed");

    probes.fullDisk = true;
    probes.gestureOn = false;
    probes.microphoneStatus = PermissionStatus::authorized;
    ASSERT_TRUE(view.settle());
    EXPECT_EQ(pillText("fda"), "Not enabled yet") << "nothing polls while the program stays active";

    // The program becomes active again (coming back from System Settings).
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(view.waitFor([&] { return pillText("fda") == "Granted"; }));
    EXPECT_EQ(pillText("trackpad"), "Granted");
    EXPECT_EQ(pillText("mic"), "Granted");
    EXPECT_EQ(pillText("speech"), "Not enabled yet") << "never asked reads as not enabled";
}

TEST(SettingsKitViews, PermissionRowsSayWhatTheSetupSaysOfEachItem)
{
    ScriptedPermissionProbes probes;
    probes.speechStatus = PermissionStatus::denied;
    probes.microphoneStatus = PermissionStatus::authorized;
    PermissionProbes::setShared(&probes);
    struct Restore {
        ~Restore() { PermissionProbes::setShared(nullptr); }
    } restore;

    QmlSnippetView view;
    ASSERT_TRUE(view.load("SetupPermissionStatusList { objectName: \"list\"; width: 480 }")) << view.errors.toStdString();
    const auto shown = [&](const char* id, const char* child) {
        return QmlSnippetView::find(view.find(QStringLiteral("permissionRow_%1").arg(QLatin1String(id))), child);
    };
    struct Case { const char* id; OnboardingItemID item; const char* badge; const char* state; };
    const Case cases[] = {
        { "fda", OnboardingItemID::fullDiskAccess, "Necessary", "Not enabled yet" },
        { "ax", OnboardingItemID::accessibility, "Necessary", "Not enabled yet" },
        { "trackpad", OnboardingItemID::trackpadGesture, "Necessary", "Not enabled yet" },
        { "automation", OnboardingItemID::automation, "Recommended", "Asked when needed" },
        { "mic", OnboardingItemID::microphone, "Recommended", "Granted" },
        { "speech", OnboardingItemID::speechRecognition, "Recommended", "Access denied" },
    };
    for (const Case& c : cases) {
        QQuickItem* badge = shown(c.id, "necessaryBadge");
        ASSERT_TRUE(badge) << c.id;
        const QQuickItem* badgeText = QmlSnippetView::find(badge, "importanceLabel");
        ASSERT_TRUE(badgeText) << c.id;
        EXPECT_EQ(badgeText->property("text").toString(), OnboardingDetail::importanceLabel(OnboardingItems::importance(c.item))) << c.id;
        EXPECT_EQ(badgeText->property("text").toString(), c.badge) << c.id;
        EXPECT_EQ(shown(c.id, "statusPill")->property("text").toString(), c.state) << c.id;
    }
    // The setup's own line for the denied speech item reads the same.
    EXPECT_EQ(OnboardingDetail::statusLabel(OnboardingItemID::speechRecognition, OnboardingItems::fromPermission(probes.speechStatus)),
              "Access denied");
}

TEST(QuickReactionsEditing, AddsOnceUpToSixShownAndRemovesEveryCopy)
{
    using namespace QuickReactionsEditing;
    const QStringList defaults {"white_check_mark", "+1", "eyes"};
    struct Case {
        const char* what;
        QStringList list;
        QString name;
        QStringList expected;
    };
    const QStringList sixKnown {"white_check_mark", "+1", "eyes", "tada", "heart", "joy"};
    const QList<Case> adds {
        {"appended", defaults, "tada", defaults + QStringList {"tada"}},
        {"already there", defaults, "eyes", defaults},
        {"unknown names stay and do not count", {"nope"}, "eyes", {"nope", "eyes"}},
        {"an unknown name already in the list is not added twice", {"nope"}, "nope", {"nope"}},
        {"six shown: refused", sixKnown, "pray", sixKnown},
        {"a repeat counts once", {"eyes", "eyes", "+1", "tada", "heart", "joy"}, "pray", {"eyes", "eyes", "+1", "tada", "heart", "joy", "pray"}},
    };
    for (const Case& c : adds)
        EXPECT_EQ(added(c.list, c.name), c.expected) << c.what;
    EXPECT_EQ(removed({"eyes", "nope", "eyes", "+1"}, "eyes"), QStringList({"nope", "+1"}));
}

TEST(SettingsKitViews, QuickReactionsEditorShowsKnownChipsAndWritesEditsBack)
{
    QmlSnippetView view;
    ASSERT_TRUE(view.load(R"(
SlackQuickReactionsEditor {
    width: 460
    slackNames: ["nope", "eyes", "eyes", "+1", "white_check_mark", "tada", "heart", "joy", "pray"]
    onEdited: (names) => slackNames = names
})")) << view.errors.toStdString();
    auto* model = view.root()->property("model").value<QuickReactionsEditorModel*>();
    ASSERT_TRUE(model);
    const auto chips = [&] {
        QStringList names;
        for (const QVariant& chip : model->reactions())
            names.append(chip.toMap().value("slackName").toString());
        return names;
    };
    EXPECT_EQ(chips(), QStringList({"eyes", "+1", "white_check_mark", "tada", "heart", "joy"}));
    EXPECT_TRUE(view.shows("chip_joy"));
    EXPECT_FALSE(view.shows("chip_pray")) << "only six show";
    EXPECT_FALSE(view.shows("addReactionButton"));

    ASSERT_TRUE(view.click("remove_eyes"));
    EXPECT_EQ(view.root()->property("slackNames").toStringList(),
              QStringList({"nope", "+1", "white_check_mark", "tada", "heart", "joy", "pray"}));
    EXPECT_TRUE(view.waitFor([&] { return view.shows("chip_pray"); })) << "the next known name moves up";
    EXPECT_FALSE(view.shows("addReactionButton"));

    ASSERT_TRUE(view.click("remove_pray"));
    EXPECT_TRUE(view.waitFor([&] { return view.shows("addReactionButton"); }));
    ASSERT_TRUE(view.click("addReactionButton"));
    EXPECT_TRUE(view.waitFor([&] { return view.shows("reactionPicker"); }));
    model->add(QStringLiteral("pray"));
    EXPECT_EQ(view.root()->property("slackNames").toStringList().last(), "pray");
    EXPECT_TRUE(view.waitFor([&] { return !view.shows("reactionPicker") && !view.shows("addReactionButton"); }))
        << "the sixth reaction closes the picker and hides the add button";
}
