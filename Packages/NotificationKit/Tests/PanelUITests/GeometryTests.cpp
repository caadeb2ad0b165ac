/*
 * Checks the geometry behind the panel's backdrop and its expanded groups: which card frames
 * count, where the outline is pinched between them, and how frames are measured and collected. The
 * first tests call pure functions with hand-made rectangles. The later ones use live objects: a
 * reader reports an item's frame within a chosen space, and a registry gathers reported frames and
 * derives bounds and seams from them. All of it works in vertical order, so a seam is a pair of y
 * values, the bottom of one frame and the top of the next.
 */
#include "ItemCatalogue.h"
#include "PanelUI/Components/Backdrop/BackdropIslandRegistry.h"
#include "PanelUI/Components/Backdrop/BackdropPinches.h"
#include "PanelUI/Components/CardFrameReader.h"
#include "PanelUI/Components/Group/GroupEnclosure.h"

#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

using Seams = std::vector<PinchedRoundedRect::Seam>;

namespace {

// With x 12 and width 396, a card leaves 12 on either side of the 420 wide lists used here.
// `inList` decides whether the list's frame clips it.
BackdropIsland card(double y, double height, bool inList = true)
{
    return {QRectF(12, y, 396, height), inList};
}

}

TEST(BackdropPinches, VisibleIslandsDropEmptyFramesAndClipToTheList)
{
    const QRectF list(0, 100, 420, 300);
    const QList<BackdropIsland> islands = {
        card(0, 0),                  // empty
        card(10, 50, false),         // toolbar: never clipped
        card(20, 50),                // wholly above the list
        card(80, 60),                // sticks out at the top
        card(200, 80),               // inside
        card(399.5, 50),             // a sliver under 1 pt inside
        card(450, 50),               // below
    };
    // The list spans y 100 to 400. The card at 80 to 140 keeps 100 to 140, and the one starting at
    // 399.5 keeps half a point and is dropped.
    EXPECT_EQ(BackdropPinches::visibleIslands(islands, list),
              QList<QRectF>({QRectF(12, 10, 396, 50), QRectF(12, 100, 396, 40), QRectF(12, 200, 396, 80)}));
    // Without a list nothing is clipped or hidden, so only the empty frame of the seven goes.
    EXPECT_EQ(BackdropPinches::visibleIslands(islands, std::nullopt).size(), 6);
    // From the toolbar's top at 10 to the last visible card's bottom at 280, which is 270 high.
    EXPECT_EQ(BackdropPinches::contentBounds(islands, list), QRectF(12, 10, 396, 270));
    EXPECT_FALSE(BackdropPinches::contentBounds({card(0, 0)}, list).has_value());
    EXPECT_FALSE(BackdropPinches::surfaceBounds({}, list).has_value());
}

TEST(BackdropPinches, SeamsAtGapsUpToTheMaximum)
{
    struct Case {
        const char* what;
        QList<BackdropIsland> islands;
        std::optional<QRectF> list;
        Seams expected;
    };
    const QRectF list(0, 100, 420, 600);
    // Expected seams are relative to the origin 90 passed below. In the out-of-order case the
    // frames span 100 to 180, 150 to 230 and 240 to 260, so the only gap is 230 to 240, giving 140
    // to 150. The two toolbar gaps are 24 and 26 high, both under the maximum of 40, so the
    // midpoint alone decides: 88 is 12 above the list's top and still gets a seam, 87 does not.
    const QList<Case> cases = {
        {"8 pt apart", {card(100, 80), card(188, 80)}, list, {{180 - 90, 188 - 90}}},
        {"exactly 40", {card(100, 80), card(220, 80)}, list, {{90, 130}}},
        {"40.5 is bridged", {card(100, 80), card(220.5, 80)}, list, {}},
        {"touching", {card(100, 80), card(180, 80)}, list, {}},
        {"under half a point apart", {card(100, 80), card(180.4, 80)}, list, {}},
        {"overlapping, reported out of order", {card(150, 80), card(100, 80), card(240, 20)}, list, {{140, 150}}},
        {"toolbar gap midpoint 12 above the list", {card(48, 28, false), card(100, 80)}, list, {{-14, 10}}},
        {"toolbar gap midpoint 13 above the list", {card(46, 28, false), card(100, 80)}, list, {}},
        {"no list: no midpoint test", {card(0, 20, false), card(30, 20, false)}, std::nullopt, {{-70, -60}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BackdropPinches::seams(c.islands, c.list, 90, 40), c.expected) << c.what;
}

TEST(BackdropPinches, SurfaceStopsFourPointsBelowAShortList)
{
    const QRectF list(0, 100, 420, 200);
    // The second card would reach 410 but is cut at the list's end, 300. Four points more on each
    // side give y 96 to 304, a height of 208.
    EXPECT_EQ(BackdropPinches::surfaceBounds({card(100, 150), card(260, 150)}, list), QRectF(8, 96, 404, 208));
    // With no list the card's own bottom counts: 250 + 4 - 96 = 158.
    EXPECT_EQ(BackdropPinches::surfaceBounds({card(100, 150)}, std::nullopt), QRectF(8, 96, 404, 158));
}

TEST(GroupEnclosure, SeamsBetweenSeparatedChildFrames)
{
    const QList<QRectF> frames = {QRectF(6, 6, 400, 90), QRectF(6, 104, 400, 120), QRectF(6, 232, 400, 100),
                                  QRectF(6, 340, 400, 100)};
    // Each seam runs from one frame's bottom to the next one's top: 6 + 90 = 96 to 104, 104 + 120
    // = 224 to 232, 232 + 100 = 332 to 340.
    EXPECT_EQ(GroupEnclosure::seams(frames, true), Seams({{96, 104}, {224, 232}, {332, 340}}));
    EXPECT_TRUE(GroupEnclosure::seams(frames, false).empty());
    // Reported out of order, and touching frames.
    EXPECT_EQ(GroupEnclosure::seams({QRectF(6, 104, 400, 50), QRectF(6, 6, 400, 98), QRectF(6, 160, 10, 10)}, true),
              Seams({{154, 160}}));

    const PinchedRoundedRect floating = GroupEnclosure::outline(frames, true, true);
    EXPECT_EQ(floating.cornerRadius, 22);
    EXPECT_EQ(floating.fillet, 3);
    EXPECT_EQ(floating.seams.size(), 3u);
    const PinchedRoundedRect docked = GroupEnclosure::outline(frames, false, false);
    EXPECT_EQ(docked.cornerRadius, 20);
    EXPECT_EQ(docked.fillet, 6);
    EXPECT_EQ(docked.outset, 6);
    EXPECT_EQ(docked.cardCornerRadius, 16);
}

TEST(GroupEnclosure, HeaderFacesAreTheFirstThreeDistinctSenderPictures)
{
    // A null path leaves the item without a sender picture.
    auto withPicture = [](const QString& id, const char* path) {
        return ItemCatalogue::with(ItemCatalogue::item(id), [&](NotificationItemFields& f) {
            if (path)
                f.senderImageURL = QUrl::fromLocalFile(QString::fromUtf8(path));
        });
    };
    const QList<NotificationItem> items = {withPicture("1", "/p/A.png"), withPicture("2", "/p/A.png"),
                                           withPicture("3", nullptr), withPicture("4", "/p/B.png"),
                                           withPicture("5", "/p/C.png"), withPicture("6", "/p/D.png")};
    // The second A is a duplicate and item 3 has no picture, so A, B and C fill the three places
    // and D is left out.
    const QList<QUrl> faces = GroupEnclosure::uniqueSenderImageURLs(items);
    EXPECT_EQ(faces, QList<QUrl>({QUrl::fromLocalFile("/p/A.png"), QUrl::fromLocalFile("/p/B.png"),
                                  QUrl::fromLocalFile("/p/C.png")}));
    EXPECT_EQ(GroupEnclosure::facesWidth(faces.size()), 84);
    EXPECT_TRUE(GroupEnclosure::uniqueSenderImageURLs({withPicture("x", nullptr)}).isEmpty());
}

TEST(CardFrameReader, ReportsTheFirstFrameAndEveryChangeInItsSpace)
{
    // Parents are declared before their children, so each child is destroyed first and detaches
    // from a parent that still exists.
    QQuickItem root;
    QQuickItem space(&root);
    QQuickItem column(&space);
    CardFrameReader reader(&column);
    reader.setSize({300, 80});
    reader.setSpace(&space);
    QList<QRectF> reports;
    QObject::connect(&reader, &CardFrameReader::frameChanged, &reader, [&](const QRectF& frame) { reports.append(frame); });

    reader.measure();
    reader.measure();
    EXPECT_TRUE(reports.isEmpty()) << "the first frame was reported when the space was set; nothing moved since";
    EXPECT_EQ(reader.frame(), QRectF(0, 0, 300, 80));

    column.setY(10);
    reader.measure();
    column.setY(0);
    reader.measure();
    reader.setHeight(90);
    reader.measure();
    // Moves the space itself, not the reader within it, so the measurement that follows must add
    // no fourth report.
    space.setPosition({50, 50}); // the space moves with the reader: nothing changes in it
    reader.measure();
    EXPECT_EQ(reports, QList<QRectF>({QRectF(0, 10, 300, 80), QRectF(0, 0, 300, 80), QRectF(0, 0, 300, 90)}));
}

// A list moves its cards without telling them: a reader measures after each animation step
// of its window, unless its host reads the frame only on demand.
TEST(CardFrameReader, FollowsMovesOfItsAncestorsOnlyWhileFollowingAnimations)
{
    // The window is never shown; the test emits `afterAnimating` itself where a rendered frame
    // would.
    QQuickWindow window;
    QQuickItem column(window.contentItem());
    CardFrameReader reader;
    reader.setSize({300, 80});
    reader.setParentItem(&column); // as QML does: made first, then placed in the window
    // No space was set, so the frame is in the window's coordinates: moving the column to x 40
    // below moves it by the same amount.
    EXPECT_EQ(reader.frame(), QRectF(0, 0, 300, 80));
    QList<QRectF> reports;
    QObject::connect(&reader, &CardFrameReader::frameChanged, &reader, [&](const QRectF& frame) { reports.append(frame); });

    column.setX(40);
    emit window.afterAnimating();
    EXPECT_EQ(reports, QList<QRectF>({QRectF(40, 0, 300, 80)}));

    reports.clear();
    reader.setFollowsAnimations(false);
    column.setX(60);
    emit window.afterAnimating();
    EXPECT_TRUE(reports.isEmpty()) << "measured after an animation step although asked not to";
    // The column is already at 60, but the stored frame stays at 40 until someone calls `measure`.
    EXPECT_EQ(reader.frame(), QRectF(40, 0, 300, 80));
    reader.measure();
    EXPECT_EQ(reports, QList<QRectF>({QRectF(60, 0, 300, 80)}));

    // Back to following: measures at once, and again after each step.
    reports.clear();
    column.setX(80);
    // Turning it on must catch up with the move to 80 made while it was off; otherwise the first
    // report would be the one for 90.
    reader.setFollowsAnimations(true);
    column.setX(90);
    emit window.afterAnimating();
    EXPECT_EQ(reports, QList<QRectF>({QRectF(80, 0, 300, 80), QRectF(90, 0, 300, 80)}));
}

TEST(BackdropIslandRegistry, CollectsIslandsInReportOrderAndNotifiesRealChangesOnly)
{
    BackdropIslandRegistry registry;
    QSignalSpy changes(&registry, &BackdropIslandRegistry::changed);
    registry.setListFrame(QRectF(0, 100, 420, 600));
    registry.report(QStringLiteral("b"), QRectF(12, 188, 396, 80), true);
    registry.report(QStringLiteral("a"), QRectF(12, 100, 396, 80), true);
    registry.report(QStringLiteral("a"), QRectF(12, 100, 396, 80), true);
    // One for the list frame and one each for b and a; the repeated report of a changes nothing
    // and stays silent.
    EXPECT_EQ(changes.count(), 3);
    ASSERT_EQ(registry.islands().size(), 2);
    EXPECT_EQ(registry.islands()[0].frame.top(), 188) << "a later report keeps the first report's place";

    // The cards span 100 to 180 and 188 to 268; four points around them give y 96 to 272, a height
    // of 176.
    EXPECT_EQ(registry.bounds(), QRectF(8, 96, 404, 176));
    // Read through the property system, as QML would, where each seam is a map. The values count
    // from the top of the bounds, so the gap of 180 to 188 becomes 84 to 92.
    const QVariantList seams = registry.property("seams").toList();
    ASSERT_EQ(seams.size(), 1);
    EXPECT_EQ(seams[0].toMap().value("upper").toDouble(), 180 - 96);
    EXPECT_EQ(seams[0].toMap().value("lower").toDouble(), 188 - 96);

    registry.remove(QStringLiteral("a"));
    // Removing an id that is no longer there must not notify, so the count goes from 3 to 4 only.
    registry.remove(QStringLiteral("a"));
    EXPECT_EQ(changes.count(), 4);
    registry.remove(QStringLiteral("b"));
    // The list frame is still set, but without islands there are neither bounds nor seams.
    EXPECT_FALSE(registry.bounds().has_value());
    EXPECT_TRUE(registry.property("seams").toList().isEmpty());
}
