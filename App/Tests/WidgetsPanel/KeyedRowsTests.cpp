#include "WidgetsPanel/Chrome/KeyedRows.h"

#include <QStringList>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace {

QVariantList rowsWithIds(const QStringList& ids)
{
    QVariantList rows;
    for (const QString& id : ids)
        rows.append(QVariantMap{ { QStringLiteral("id"), id } });
    return rows;
}

}

// While the order is held, the rows shown keep their places through each new list: a new row
// comes in at its place in the list, a gone one goes; released, the list's order applies.
TEST(KeyedRows, AHeldOrderKeepsTheShownRowsInPlace)
{
    KeyedRows rows;
    rows.setKeyField(QStringLiteral("id"));
    rows.setItems(rowsWithIds({ "a", "b", "c" }));
    rows.setHoldsOrder(true);
    struct Step {
        QStringList items;
        QStringList shown;
    };
    const Step steps[] = {
        { { "c", "a", "b" }, { "a", "b", "c" } },      // re-sorted: nothing moves
        { { "d", "c", "a", "b" }, { "d", "a", "b", "c" } }, // a new first row comes in first
        { { "d", "a", "e", "b" }, { "d", "a", "e", "b" } }, // c went; e comes in third
    };
    for (const Step& step : steps) {
        rows.setItems(rowsWithIds(step.items));
        EXPECT_EQ(rows.keys(), step.shown) << step.items.join(",").toStdString();
    }
    rows.setHoldsOrder(false);
    EXPECT_EQ(rows.keys(), QStringList({ "d", "a", "e", "b" }));
    rows.setItems(rowsWithIds({ "b", "a", "e", "d" }));
    EXPECT_EQ(rows.keys(), QStringList({ "b", "a", "e", "d" })) << "no longer held";
}
