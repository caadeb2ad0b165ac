#include "Support/ManualTicker.h"
#include "WidgetsPanel/Chrome/DetailPanelModel.h"
#include "WidgetsPanel/Chrome/DetailReveal.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using C = DetailContent;

class DetailPanelModelTest : public ::testing::Test {
protected:
    // Runs the deferred start of an emerge, then the reveal to its end.
    void settle()
    {
        QCoreApplication::processEvents();
        tickers.refreshAt(tickers.time += 0.05);
        tickers.refreshAt(tickers.time += 1);
    }

    ManualTickers tickers;
    DetailPanelModel model{ tickers.factory() };
    QList<QPair<DetailPanelModel::Content, DetailPanelModel::Content>> changes;
};

}

TEST(DetailReveal, GeometryMatchesItsSamples)
{
    struct Case {
        double p;
        bool absorbing;
        double scaleX, scaleY, offsetX, outline, content, opacity;
    };
    const QList<Case> cases = {
        { 0, false, 0.02, 0.06, -26, 0, 0, 1 },
        { 0.5, false, 0.51, 0.3364, -13, 1, 0.2593, 1 },
        { 1, false, 1, 1, 0, 1, 1, 1 },
        { 1.05, false, 1.049, 1.047, 0, 1, 1, 1 },
        { 0.1, true, 0.118, 0.06, -23.4, 0.5, 0, 0 },
        { 0.2, true, 0.216, 0.06, -20.8, 1, 0, 0.4320 },
    };
    for (const Case& c : cases) {
        const auto g = DetailReveal::geometry(c.p, c.absorbing);
        const std::string at = std::to_string(c.p) + (c.absorbing ? " closing" : " opening");
        EXPECT_NEAR(g.scale.width(), c.scaleX, 1e-3) << at;
        EXPECT_NEAR(g.scale.height(), c.scaleY, 1e-3) << at;
        EXPECT_NEAR(g.offsetX, c.offsetX, 1e-9) << at;
        EXPECT_NEAR(g.outlineOpacity, c.outline, 1e-9) << at;
        EXPECT_NEAR(g.contentOpacity, c.content, 1e-3) << at;
        EXPECT_NEAR(g.opacity, c.opacity, 1e-3) << at;
    }
}

TEST_F(DetailPanelModelTest, SetContentOpensSwitchesAndClosesOnce)
{
    model.onContentChange = [this](auto old, auto now) { changes.append({ old, now }); };
    model.setContent(std::nullopt);
    model.setContent(C::calendar);
    model.setContent(C::calendar);
    EXPECT_EQ(model.displayedContent(), C::calendar);
    model.setContent(C::weather);
    EXPECT_EQ(model.displayedContent(), C::weather) << "switched at once";
    model.setContent(std::nullopt);
    EXPECT_EQ(model.displayedContent(), C::weather) << "kept while it shrinks away";
    using Change = QPair<DetailPanelModel::Content, DetailPanelModel::Content>;
    EXPECT_EQ(changes, (QList<Change>{ { std::nullopt, C::calendar }, { C::calendar, C::weather }, { C::weather, std::nullopt } }));

    model.toggle("note");
    EXPECT_EQ(model.content(), C::note);
    model.toggle("note");
    EXPECT_FALSE(model.content().has_value());
    model.toggle("bogus");
    EXPECT_FALSE(model.content().has_value());
}

TEST_F(DetailPanelModelTest, CardMovesReachTheWindowOnlyForTheShownCardAndRealChanges)
{
    int moves = 0;
    model.onCardMove = [&moves] { ++moves; };
    model.setCardFrame(QRectF(20, 100, 352, 158), C::calendar);
    EXPECT_EQ(moves, 0) << "not shown";
    model.setContent(C::calendar);
    model.setCardFrame(QRectF(20, 100, 352, 158), C::calendar);
    EXPECT_EQ(moves, 0) << "unchanged";
    model.setCardFrame(QRectF(20, 80, 352, 158), C::calendar);
    EXPECT_EQ(moves, 1);
    model.reportCardFrame(QRectF(20, 80, 352, 158), "weather");
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(model.cardFrame(C::weather), QRectF(20, 80, 352, 158));
}

TEST_F(DetailPanelModelTest, EmergeRevealsAndAbsorbCompletesOnlyWhenStillClosed)
{
    model.setContent(C::system);
    model.emerge();
    EXPECT_EQ(model.reveal(), 0);
    settle();
    EXPECT_EQ(model.reveal(), 1);
    EXPECT_FALSE(model.isAnimating()) << "nothing ticks once shown";

    int completions = 0;
    model.setContent(std::nullopt);
    model.absorb([&completions] { ++completions; });
    EXPECT_TRUE(model.isAbsorbing());
    tickers.refreshAt(tickers.time += 0.1);
    EXPECT_GT(model.reveal(), 0.1);
    EXPECT_LT(model.reveal(), 1);
    tickers.refreshAt(tickers.time += 0.2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(model.reveal(), 0);
    EXPECT_FALSE(model.isAbsorbing());
    EXPECT_FALSE(model.displayedContent().has_value());

    // Opened again within the shrink: the close is void and the reveal goes on from where it is.
    model.setContent(C::system);
    model.emerge();
    settle();
    model.setContent(std::nullopt);
    model.absorb([&completions] { ++completions; });
    tickers.refreshAt(tickers.time += 0.1);
    const double halfway = model.reveal();
    model.setContent(C::note);
    model.emerge();
    EXPECT_EQ(model.reveal(), halfway);
    EXPECT_FALSE(model.isAbsorbing());
    settle();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(model.reveal(), 1);
    EXPECT_EQ(model.displayedContent(), C::note);
}
