#include "QuickTogglesFixture.h"

#include "DesignSystem/Gallery/GalleryScenes.h"
#include "DesignSystem/Gallery/SceneRenderer.h"
#include "TestSupport/QuickItems.h"
#include "WidgetsPanel/Gallery/WidgetsPanelScenes.h"
#include "WidgetsPanel/Store/WidgetStore.h"
#include "WidgetsPanel/Chrome/WidgetsPanelQml.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>

namespace {

// The card or the detail of the quick toggles over the fixture's controller, in a store whose
// layout holds the widget.
class QuickTogglesViewFixture : public QuickTogglesFixture {
protected:
    void load(const char* file, QSize size)
    {
        home.defaults().setValue(WidgetLayout::key, QStringList{"quickToggles"});
        make();
        WidgetProviders providers = WidgetProviders::pending();
        controllerInStore = controller.release();
        providers.quickToggles.reset(controllerInStore);
        store = std::make_unique<WidgetStore>(home.defaults(), std::move(providers));
        WidgetsPanelQml::install(*view.engine());
        QVariantMap properties{{"store", QVariant::fromValue<QObject*>(store.get())}};
        if (QLatin1String(file) == QLatin1String("QuickTogglesWidget.qml"))
            properties.insert("kind", "quickToggles");
        view.setInitialProperties(properties);
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(size);
        view.setSource(QUrl(QStringLiteral("qrc:/kestovan/shell/WidgetsPanel/QuickToggles/%1").arg(QLatin1String(file))));
        ASSERT_EQ(view.status(), QQuickView::Ready) << view.errors().value(0).toString().toStdString();
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    void TearDown() override
    {
        toggles->release();
        if (controllerInStore)
            controllerInStore->waitForWork();
        view.setSource({});
        store.reset();
        QuickTogglesFixture::TearDown();
    }

    QQuickItem* item(const QString& name) { return QuickItems::named(view.rootObject(), name, QuickItems::Among::shown); }
    QQuickItem* inTile(const QString& toggle, const QString& name)
    {
        return QuickItems::named(item("quickToggle-" + toggle), name, QuickItems::Among::shown);
    }
    QColor disc(const QString& toggle)
    {
        QQuickItem* circle = inTile(toggle, "quickToggleCircle");
        return circle ? circle->property("color").value<QColor>() : QColor();
    }
    QString caption(const QString& toggle)
    {
        QQuickItem* label = inTile(toggle, "quickToggleCaption");
        return label ? label->property("text").toString() : QString();
    }
    bool click(const QString& name)
    {
        QQuickItem* target = nullptr;
        if (!Waiting::until([&] { return (target = item(name)) != nullptr; }))
            return false;
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        if (!QRectF(0, 0, view.width(), view.height()).contains(centre))
            return false;
        QTest::mouseClick(&view, Qt::LeftButton, {}, centre.toPoint());
        return true;
    }
    QString detail() { return store->detailPanel()->property("content").toString(); }

    DesktopQuickTogglesController* controllerInStore = nullptr;
    std::unique_ptr<WidgetStore> store;
    QQuickView view;
};

// The tint when a colour has settled on it (the fill animates).
bool quickTogglesSettlesOn(const std::function<QColor()>& color, QColor expected)
{
    return Waiting::until([&] { return color().rgba() == expected.rgba(); });
}

}

TEST_F(QuickTogglesViewFixture, TheCardShowsEightTilesInTwoRowsAndReadsTheSwitchesWhenShown)
{
    home.defaults().setValue("AppleInterfaceStyle", "Dark");
    toggles->setPreference("AppleShowAllFiles", true);
    load("QuickTogglesWidget.qml", QSize(352, 158));
    const QStringList order{"darkMode", "trueTone", "keepAwake", "hideDesktopIcons",
                            "showHiddenFiles", "screenSaver", "lockScreen", "emptyTrash"};
    QList<QPointF> positions;
    for (const QString& toggle : order) {
        QQuickItem* tile = item("quickToggle-" + toggle);
        ASSERT_TRUE(tile) << toggle.toStdString();
        positions.append(tile->mapToScene(QPointF(0, 0)));
    }
    for (int index = 1; index < 8; ++index) {
        const bool sameRow = index != 4;
        EXPECT_EQ(positions[index].y() == positions[index - 1].y(), sameRow) << index;
        if (sameRow) {
            EXPECT_GT(positions[index].x(), positions[index - 1].x()) << index;
        }
    }
    EXPECT_EQ(caption("showHiddenFiles"), QStringLiteral("Hidden Files"));
    // Shown, the card read the switches back: the two that are on take their tints.
    EXPECT_TRUE(quickTogglesSettlesOn([&] { return disc("darkMode"); }, QColor(0x58, 0x56, 0xd6)));
    EXPECT_TRUE(quickTogglesSettlesOn([&] { return disc("showHiddenFiles"); }, QColor(0x30, 0xb0, 0xc7)));
    EXPECT_LT(disc("trueTone").alphaF(), 0.2);
    EXPECT_LT(disc("screenSaver").alphaF(), 0.2);
}

TEST_F(QuickTogglesViewFixture, ClickingATileCarriesItOutAndABusyTileShowsASpinnerAndIgnoresClicks)
{
    load("QuickTogglesWidget.qml", QSize(352, 158));
    ASSERT_TRUE(click("quickToggle-darkMode"));
    EXPECT_TRUE(Waiting::until([&] { return home.defaults().stringValue("AppleInterfaceStyle") == QStringLiteral("Dark"); }));
    EXPECT_TRUE(quickTogglesSettlesOn([&] { return disc("darkMode"); }, QColor(0x58, 0x56, 0xd6)));

    toggles->hold();
    ASSERT_TRUE(click("quickToggle-showHiddenFiles"));
    ASSERT_TRUE(Waiting::until([&] { return inTile("showHiddenFiles", "quickToggleSpinner") != nullptr; }));
    EXPECT_EQ(inTile("showHiddenFiles", "quickToggleSymbol"), nullptr);
    EXPECT_TRUE(click("quickToggle-showHiddenFiles"));
    toggles->release();
    EXPECT_TRUE(Waiting::until([&] { return inTile("showHiddenFiles", "quickToggleSymbol") != nullptr; }));
    EXPECT_EQ(callsOf("setFileManagerPreference"), 1);
    EXPECT_TRUE(quickTogglesSettlesOn([&] { return disc("showHiddenFiles"); }, QColor(0x30, 0xb0, 0xc7)));
}

// On a desktop without True Tone or a desktop-icons setting, both tiles look unavailable,
// take no click and say why; the detail marks them too.
TEST_F(QuickTogglesViewFixture, SwitchesThisDesktopLacksLookUnavailableAndTakeNoClick)
{
    const auto restore = qScopeGuard([] { Workspace::shared().setSettingsEnvironment(std::nullopt); });
    Workspace::shared().setSettingsEnvironment(DesktopSettingsPanes::Environment{});
    toggles = ScriptedDesktopToggles::likeThisDesktop(home.defaults(), trashPath);
    load("QuickTogglesWidget.qml", QSize(352, 158));
    const auto dimmed = [&](const QString& toggle) {
        QQuickItem* disc = inTile(toggle, "quickToggleDisc");
        return disc && disc->opacity() < 0.5;
    };
    ASSERT_TRUE(Waiting::until([&] { return dimmed("trueTone") && dimmed("hideDesktopIcons"); }));
    EXPECT_FALSE(dimmed("showHiddenFiles"));
    EXPECT_FALSE(dimmed("darkMode"));
    const int writes = callsOf("setFileManagerPreference");
    ASSERT_TRUE(click("quickToggle-hideDesktopIcons"));
    ASSERT_TRUE(click("quickToggle-trueTone"));
    controllerInStore->waitForWork();
    Waiting::queuedWorkRun();
    EXPECT_EQ(callsOf("setFileManagerPreference"), writes);
    EXPECT_EQ(callsOf("toggleColorAdaptation"), 0);
    EXPECT_TRUE(Workspace::shared().openedURLs().isEmpty());
    const QObject* tip = item("quickToggle-trueTone")->findChild<QObject*>("quickToggleUnavailableTip");
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->property("text").toString(), "Not available on this desktop");
    ASSERT_TRUE(click("quickToggle-showHiddenFiles"));
    EXPECT_TRUE(Waiting::until([&] { return callsOf("setFileManagerPreference") == writes + 1; })) << "an available tile still works";
}

TEST_F(QuickTogglesViewFixture, EmptyTrashTurnsRedAndAsksForAClickAgainThenEmptiesOnTheSecond)
{
    const QString trashed = writeTrashEntry("screenshot.png");
    load("QuickTogglesWidget.qml", QSize(352, 158));
    ASSERT_TRUE(click("quickToggle-emptyTrash"));
    EXPECT_EQ(caption("emptyTrash"), QStringLiteral("Click Again"));
    EXPECT_EQ(inTile("emptyTrash", "quickToggleSymbol")->property("name").toString(), QStringLiteral("trash.fill"));
    EXPECT_TRUE(quickTogglesSettlesOn([&] { return disc("emptyTrash"); }, QColor(0xff, 0x3b, 0x30)));
    // The window closes after 3 s: the caption comes back and nothing is deleted.
    ASSERT_TRUE(scheduler.fireNext());
    EXPECT_TRUE(Waiting::until([&] { return caption("emptyTrash") == QStringLiteral("Empty Trash"); }));
    EXPECT_TRUE(QFile::exists(trashed));

    ASSERT_TRUE(click("quickToggle-emptyTrash"));
    ASSERT_TRUE(click("quickToggle-emptyTrash"));
    EXPECT_TRUE(Waiting::until([&] { return !QFile::exists(trashed); }));
    EXPECT_TRUE(Waiting::until([&] { return caption("emptyTrash") == QStringLiteral("Empty Trash"); }));
    // The caption comes back as the emptying starts; the trash's records go after its files.
    EXPECT_TRUE(Waiting::until([&] { return QDir(trashPath + "/info").isEmpty(); }));
}

TEST_F(QuickTogglesViewFixture, TheInfoButtonOpensClosesAndTakesOverTheDetail)
{
    load("QuickTogglesWidget.qml", QSize(352, 158));
    ASSERT_TRUE(click("quickTogglesInfo"));
    EXPECT_EQ(detail(), QStringLiteral("quickToggles"));
    ASSERT_TRUE(click("quickTogglesInfo"));
    EXPECT_EQ(detail(), QString());
    store->detailPanel()->setContent(DetailContent::screenTime);
    ASSERT_TRUE(click("quickTogglesInfo"));
    EXPECT_EQ(detail(), QStringLiteral("quickToggles"));
    // A click between the tiles is no one's.
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(4, 80));
    EXPECT_EQ(detail(), QStringLiteral("quickToggles"));
    // The card going while its detail shows closes it.
    view.setSource({});
    EXPECT_EQ(detail(), QString());
}

TEST_F(QuickTogglesViewFixture, TheDetailExplainsEveryToggleBadgesTheSwitchesThatAreOnAndCloses)
{
    home.defaults().setValue("AppleInterfaceStyle", "Dark");
    load("QuickTogglesPanelView.qml", QSize(380, 560));
    store->detailPanel()->setContent(DetailContent::quickToggles);
    // The detail does not read the switches itself: it shows what the controller holds.
    EXPECT_EQ(item("quickTogglesExplanation-darkMode")->property("isActive").toBool(), false);
    controllerInStore->perform(QuickToggle::keepAwake);
    ASSERT_TRUE(Waiting::until([&] {
        return item("quickTogglesExplanation-darkMode")->property("isActive").toBool()
               && item("quickTogglesExplanation-keepAwake")->property("isActive").toBool();
    }));
    for (const QString& toggle : QStringList{"darkMode", "trueTone", "keepAwake", "hideDesktopIcons", "showHiddenFiles",
                                             "screenSaver", "lockScreen", "emptyTrash"}) {
        QQuickItem* row = item("quickTogglesExplanation-" + toggle);
        ASSERT_TRUE(row) << toggle.toStdString();
        const bool on = toggle == "darkMode" || toggle == "keepAwake";
        EXPECT_EQ(QuickItems::named(row, "quickTogglesOnBadge", QuickItems::Among::shown) != nullptr, on) << toggle.toStdString();
        QQuickItem* explanation = QuickItems::named(row, "quickTogglesExplanationText");
        // Wrapped, never cut: every line shows.
        EXPECT_FALSE(explanation->property("truncated").toBool()) << toggle.toStdString();
    }
    EXPECT_EQ(item("quickTogglesFootnote")->property("text").toString(),
              QStringLiteral("Some switches ask for your permission the first time you use them."));
    ASSERT_TRUE(click("closeDetail"));
    EXPECT_EQ(detail(), QString());
}

// Every caption reads whole in its tile, in every interface language (some shrink a little).
class QuickTogglesCaptionsIn : public QuickTogglesViewFixture, public ::testing::WithParamInterface<const char*> {
};

TEST_P(QuickTogglesCaptionsIn, EveryLanguageFitsEveryCaptionInItsTile)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/kestovan_%1.qm").arg(QLatin1String(GetParam()))));
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    load("QuickTogglesWidget.qml", QSize(352, 158));
    for (const QString toggle : {"darkMode", "trueTone", "keepAwake", "hideDesktopIcons", "showHiddenFiles",
                                 "screenSaver", "lockScreen", "emptyTrash"}) {
        QQuickItem* label = inTile(toggle, "quickToggleCaption");
        ASSERT_TRUE(label) << toggle.toStdString();
        EXPECT_FALSE(label->property("truncated").toBool()) << GetParam() << ": " << label->property("text").toString().toStdString();
    }
    QCoreApplication::removeTranslator(&translator);
}

// The German captions read at their full 10 pt, with room to the next tile's caption: none is
// shrunk into its neighbours.
TEST_F(QuickTogglesViewFixture, GermanCaptionsShowAtFullSizeApartFromEachOther)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/kestovan_de.qm")));
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    const auto restore = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    load("QuickTogglesWidget.qml", QSize(352, 158));
    for (const QString toggle : {"darkMode", "trueTone", "keepAwake", "hideDesktopIcons", "showHiddenFiles",
                                 "screenSaver", "lockScreen", "emptyTrash"}) {
        QQuickItem* tile = item("quickToggle-" + toggle);
        QQuickItem* label = inTile(toggle, "quickToggleCaption");
        ASSERT_TRUE(tile && label) << toggle.toStdString();
        const std::string shown = label->property("text").toString().toStdString();
        EXPECT_EQ(label->scale(), 1) << shown;
        EXPECT_LE(label->property("contentWidth").toDouble() * label->scale(), tile->width() - 6) << shown;
    }
}

INSTANTIATE_TEST_SUITE_P(Translations, QuickTogglesCaptionsIn,
                         ::testing::Values("de", "es", "fr", "it", "ja", "ko", "nl", "pl", "pt-BR", "zh-Hans"));

TEST(QuickTogglesRender, CardsAndDetailInBothSchemes)
{
    TemporaryHome home;
    WidgetsPanelScenes::add();
    const auto card = GalleryScenes::find("quick-toggles-card");
    ASSERT_TRUE(card);
    const SceneRenderer::Result cards = SceneRenderer::render(card->source, card->prepare());
    ASSERT_TRUE(cards.error.isEmpty()) << cards.error.toStdString();
    ASSERT_EQ(cards.image.size(), QSize(784, 534));
    // Cells of 392 x 178, the card at (20, 10); a tile is 77 pt wide and its disc 40 pt across.
    const auto discEdge = [&](int row, int column, int tile) {
        const int tileRow = tile / 4;
        const int x = column * 392 + 20 + 16 + (tile % 4) * 81 + 38 - 15;
        const int top = (126 - (2 * 58 + 10)) / 2;
        const int y = row * 178 + 10 + 16 + top + tileRow * 68 + 20;
        return cards.image.pixelColor(x, y);
    };
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 40;
    };
    for (int column = 0; column < 2; ++column) {
        // All off: no tile carries a tint.
        EXPECT_FALSE(near(discEdge(0, column, 0), QColor(0x58, 0x56, 0xd6))) << column;
        // On: Dark Mode indigo, Keep Awake brown, Hidden Files teal; Screen Saver never.
        EXPECT_TRUE(near(discEdge(1, column, 0), QColor(0x58, 0x56, 0xd6))) << column;
        EXPECT_TRUE(near(discEdge(1, column, 2), QColor(0xa2, 0x84, 0x5e))) << column;
        EXPECT_TRUE(near(discEdge(1, column, 4), QColor(0x30, 0xb0, 0xc7))) << column;
        EXPECT_FALSE(near(discEdge(1, column, 5), QColor(0xaf, 0x52, 0xde))) << column;
        // Confirming: the Trash tile is red.
        EXPECT_TRUE(near(discEdge(2, column, 7), QColor(0xff, 0x3b, 0x30))) << column;
        EXPECT_FALSE(near(discEdge(1, column, 7), QColor(0xff, 0x3b, 0x30))) << column;
    }

    const auto panel = GalleryScenes::find("quick-toggles-panel");
    ASSERT_TRUE(panel);
    const SceneRenderer::Result panels = SceneRenderer::render(panel->source, panel->prepare());
    ASSERT_TRUE(panels.error.isEmpty()) << panels.error.toStdString();
    ASSERT_EQ(panels.image.size(), QSize(760, 560));
    // The dark half is darker than the light one.
    EXPECT_LT(panels.image.pixelColor(570, 556).lightness() + 100, panels.image.pixelColor(190, 556).lightness());
}
