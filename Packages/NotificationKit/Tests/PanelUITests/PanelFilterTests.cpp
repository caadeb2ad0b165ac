/*
 * Checks how the app filter divides the apps between visible chips and an overflow list, and how
 * choosing one reaches the feed. The split and its tooltips are tested as plain functions, with
 * apps written as letters to keep the cases short. The model is then tested over a loaded feed,
 * where a choice is written to the feed's selection and shows again in the model's chips, and once
 * with apps set directly.
 */
#include "PanelFeedFixture.h"
#include "PanelUI/Panel/AppFilterModel.h"
#include "PanelUI/Panel/AppFilterSplit.h"

#include <QSignalSpy>

using ItemCatalogue::item;

namespace {

// The name is derived from the id, so the tooltip tests can spell out the text they expect.
AppSummary app(const QString& id, qint64 count = 1, bool replyable = false)
{
    AppSummary summary;
    summary.bundleID = id;
    summary.name = QStringLiteral("App ") + id;
    summary.count = count;
    summary.isReplyable = replyable;
    return summary;
}

// Makes one app of each character, in order: "ABC" gives three apps with the ids A, B and C.
QList<AppSummary> apps(const QString& letters)
{
    QList<AppSummary> list;
    for (const QChar letter : letters)
        list.append(app(letter));
    return list;
}

// The reverse of apps(): joining the ids lets one string comparison check both membership and
// order.
QString letters(const QList<AppSummary>& list)
{
    QString text;
    for (const AppSummary& summary : list)
        text += summary.bundleID;
    return text;
}

TEST(AppFilterSplit, SelectedAppTakesTheLastVisiblePlace)
{
    struct Case {
        const char* name;
        QString apps;
        int limit;
        std::optional<QString> selected;
        QString visible;
        QString overflow;
    };
    // The limit is held between 3 and 8. A selected app beyond it takes the last visible place,
    // and the app pushed out returns to its list position in the overflow: with limit 5 and F
    // selected, ABCDE and FG become ABCDF and EG. A selection that is already visible or not
    // listed changes nothing.
    const Case cases[] = {
        { "no selection", "ABCDEFG", 5, std::nullopt, "ABCDE", "FG" },
        { "F selected", "ABCDEFG", 5, "F", "ABCDF", "EG" },
        { "sixth of seven selected", "ABCDEFG", 5, "F", "ABCDF", "EG" },
        { "selection already visible", "ABCDEFG", 5, "B", "ABCDE", "FG" },
        { "selection of no listed app", "ABCDEFG", 5, "Z", "ABCDE", "FG" },
        { "last app selected", "ABCDEFG", 5, "G", "ABCDG", "EF" },
        { "all fit", "ABC", 5, "C", "ABC", "" },
        { "exactly n", "ABCDE", 5, std::nullopt, "ABCDE", "" },
        { "empty", "", 5, std::nullopt, "", "" },
        { "limit 0 counts as 3", "ABCDEFG", 0, std::nullopt, "ABC", "DEFG" },
        { "limit 2 counts as 3", "ABCDEFG", 2, "E", "ABE", "CDFG" },
        { "limit 9 counts as 8", "ABCDEFGHIJ", 9, std::nullopt, "ABCDEFGH", "IJ" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(letters(AppFilterSplit::visibleApps(apps(c.apps), c.limit, c.selected)), c.visible);
        EXPECT_EQ(letters(AppFilterSplit::overflowApps(apps(c.apps), c.limit, c.selected)), c.overflow);
    }
}

TEST(AppFilterSplit, TooltipsUsePlainDigitsAndNameReplyableApps)
{
    const QString dot = QStringLiteral(" \u00B7 ");
    EXPECT_EQ(AppFilterSplit::chipHelp(app("M", 1234, true)), "App M" + dot + "1234" + dot + "Can reply");
    EXPECT_EQ(AppFilterSplit::chipHelp(app("M", 7, false)), "App M" + dot + "7");
    EXPECT_EQ(AppFilterSplit::rowHelp(app("M", 1234, true)), AppFilterSplit::chipHelp(app("M", 1234, true)));
    EXPECT_EQ(AppFilterSplit::rowHelp(app("M", 7, false)), AppFilterSplit::chipHelp(app("M", 7, false)));
    // Were the text built by chained QString::arg calls, the %2 inside the name would be replaced
    // by a later argument.
    AppSummary tricky = app("%2", 3);
    EXPECT_EQ(AppFilterSplit::rowHelp(tricky), "App %2" + dot + "3") << "a name is not a format";
}

TEST(AppFilterModel, ChipsFollowTheFeedAndChoosingWritesItsSelection)
{
    QList<NotificationItem> rows;
    for (const char* app : { "a", "b", "c", "d", "e", "f", "g" })
        rows.append(item(QString(app) + "1", QString("com.") + app, QString("App ") + app));
    PanelScene scene(rows, {});
    ASSERT_TRUE(scene.loaded);
    ASSERT_EQ(scene.feed->apps().size(), 7);

    AppFilterModel model;
    model.setVisibleLimit(5);
    model.setFeed(scene.feed.get());
    EXPECT_TRUE(model.isAllSelected());
    EXPECT_EQ(model.visibleApps().size(), 5);
    ASSERT_EQ(model.overflowCount(), 2);

    // Read before selecting, because the choice moves this app out of the overflow.
    const QString chosen = model.overflowApps().first().bundleID;
    QSignalSpy changes(&model, &AppFilterModel::changed);
    model.select(chosen);
    EXPECT_EQ(scene.feed->selectedAppBundleID(), chosen);
    // At least one signal is required; the exact number is left open.
    EXPECT_GE(changes.count(), 1);
    EXPECT_EQ(model.visibleApps().last().bundleID, chosen);
    // Read through the property, which gives each chip as a map with its selected state, while the
    // C++ accessor gives plain summaries.
    const QVariantMap chip = model.property("visibleApps").toList().last().toMap();
    EXPECT_TRUE(chip.value("isSelected").toBool());
    EXPECT_FALSE(model.property("visibleApps").toList().first().toMap().value("isSelected").toBool());
    EXPECT_FALSE(model.isAllSelected());

    model.select(chosen); // the selected chip again keeps it
    EXPECT_EQ(scene.feed->selectedAppBundleID(), chosen);
    // A QString() stands for all apps, and the feed then holds no selection at all rather than an
    // empty id.
    model.select(QString());
    EXPECT_FALSE(scene.feed->selectedAppBundleID().has_value());
    EXPECT_TRUE(model.isAllSelected());
}

TEST(AppFilterModel, CountsUseTheLocaleOnChipsButPlainDigitsInTooltips)
{
    // A default-constructed QLocale copies the current default, which is process-wide and has to
    // be put back for the tests that follow.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    AppFilterModel model;
    model.setApps({ app("A", 1234, true) });
    const QVariantMap chip = model.property("visibleApps").toList().first().toMap();
    EXPECT_EQ(chip.value("countText").toString(), "1,234");
    // Grouped digits would read 1,234 and not contain this text.
    EXPECT_TRUE(chip.value("help").toString().contains("1234"));
    QLocale::setDefault(previous);
}

}
