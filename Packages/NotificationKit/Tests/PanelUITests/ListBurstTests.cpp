// Bursts of arriving and leaving notifications replayed against the real grouped list in
// every design mode, mixed with groups opened and closed quickly, selections and scrolls,
// with no pause for the animations between them. Whenever the list has come to rest, its
// rows must lie one below the other in model order, none over another, and fill the
// viewport. KESTOVAN_BURST_ROUNDS runs more rounds (and KESTOVAN_BURST_SEED another seed)
// for a long local hunt.

#include "PanelLayoutCases.h"
#include "PanelWindowDriver.h"
#include "TestSupport/QmlWarnings.h"

#include "PanelUI/Gallery/PanelViewScenes.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

constexpr int appCount = 9;

class BurstSource {
public:
    explicit BurstSource(unsigned seed) : m_random(seed) {}

    // One notification of a random app, newest so far.
    NotificationItem next()
    {
        const int index = m_made++;
        const int app = pick(appCount);
        NotificationItemFields fields;
        fields.appBundleID = QStringLiteral("com.example.burst%1").arg(app);
        fields.appName = QStringLiteral("Burst %1").arg(app);
        fields.id = QStringLiteral("%1-%2-1").arg(fields.appBundleID).arg(index);
        fields.title = QStringLiteral("Arrival %1").arg(index);
        fields.body = QStringLiteral("Line of a body of some length. ").repeated(1 + pick(12));
        fields.timestamp = Date::fromQDateTime(PanelViewScenes::sceneNow().addSecs(index));
        return NotificationItem(std::move(fields));
    }

    QList<NotificationItem> arrivals(int count)
    {
        QList<NotificationItem> items;
        for (int i = 0; i < count; ++i)
            items.prepend(next());
        return items;
    }

    // A poll's worth of change: new rows on top and some of the older ones gone, in one update.
    QList<NotificationItem> burst(QList<NotificationItem> items)
    {
        const int removals = items.isEmpty() ? 0 : pick(std::min<int>(6, int(items.size())));
        for (int i = 0; i < removals; ++i)
            items.removeAt(pick(int(items.size())));
        const int arrivals = pick(3) == 0 ? pick(40) : pick(8);
        for (int i = 0; i < arrivals; ++i)
            items.prepend(next());
        return items;
    }

    int pick(int bound) { return bound <= 1 ? 0 : std::uniform_int_distribution<int>(0, bound - 1)(m_random); }

private:
    std::mt19937 m_random;
    int m_made = 0;
};

int environmentNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

class ListBurst : public ::testing::TestWithParam<LayoutCase> {
protected:
    QmlWarnings warnings;
    BurstSource source { unsigned(environmentNumber("KESTOVAN_BURST_SEED", 39)) };
    QList<NotificationItem> items = source.arrivals(30);
    PanelWindowDriver driver { GetParam().layout, QString::fromLatin1(GetParam().designMode), items, QSize(850, 900) };
    // The list as the panel shows it now: a panel that went empty meanwhile makes a new one.
    QPointer<QQuickItem> list;

    void SetUp() override
    {
        ASSERT_TRUE(driver.exposed);
        ASSERT_TRUE(driver.errors().isEmpty()) << driver.errors().toStdString();
        list = driver.find(QStringLiteral("cardList"));
        ASSERT_NE(list, nullptr);
    }

    void TearDown() override
    {
        EXPECT_TRUE(QmlWarnings::lines().isEmpty()) << QmlWarnings::lines().join(u'\n').toStdString();
    }

    struct Row {
        int index;
        QString key;
        double top;
        double height;
        double opacity;
    };

    // The list's rows as made now, in model order.
    QList<Row> rows() const
    {
        const KeyedListModel* model = driver.root->list()->rows();
        auto* content = list->property("contentItem").value<QQuickItem*>();
        QList<Row> found;
        for (QQuickItem* child : content->childItems()) {
            const QVariant key = child->property("key");
            if (!key.isValid() || !child->isVisible())
                continue;
            found.append({model->indexOf(key.toString()), key.toString(), child->y(), child->height(), child->opacity()});
        }
        std::sort(found.begin(), found.end(), [](const Row& a, const Row& b) { return a.index < b.index; });
        return found;
    }

    // Waits until nothing in the list moves any more.
    bool settleList()
    {
        return driver.restingValue([&] {
            QVariantList state { list->property("contentY"), list->property("moving"), list->height() };
            for (const Row& row : rows())
                state << row.key << row.top << row.height << row.opacity;
            return QVariant(state);
        }).isValid();
    }

    // At rest, in the viewport: the rows shown follow one another in model order, each one
    // spacing below the one before, and cover the viewport up to the list's ends; no row
    // shown is one the model no longer lists; and no two made rows overlap anywhere.
    std::string restingFaults() const
    {
        const QList<Row> made = rows();
        const int count = list->property("count").toInt();
        const double spacing = list->property("spacing").toDouble();
        const double top = list->property("contentY").toDouble();
        const double bottom = top + list->height();
        std::string faults;
        const auto fault = [&](const QString& text) { faults += text.toStdString() + "\n"; };
        const auto describe = [](const Row& row) {
            return QStringLiteral("row %1 (%2) at %3..%4").arg(row.index).arg(row.key).arg(row.top).arg(row.top + row.height);
        };

        QList<Row> byTop = made;
        std::sort(byTop.begin(), byTop.end(), [](const Row& a, const Row& b) { return a.top < b.top; });
        for (qsizetype i = 1; i < byTop.size(); ++i) {
            if (byTop[i].top < byTop[i - 1].top + byTop[i - 1].height - 1)
                fault(describe(byTop[i]) + QStringLiteral(" overlaps ") + describe(byTop[i - 1]));
        }

        QList<Row> shown;
        for (const Row& row : made) {
            if (row.top < bottom && row.top + row.height > top)
                shown.append(row);
        }
        if (count > 0 && shown.isEmpty())
            fault(QStringLiteral("%1 rows listed, none shown").arg(count));
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const Row& row = shown[i];
            if (row.index < 0)
                fault(describe(row) + QStringLiteral(" is shown but no longer listed"));
            if (row.height <= 0)
                fault(describe(row) + QStringLiteral(" has no height"));
            if (i == 0)
                continue;
            const Row& above = shown[i - 1];
            if (row.index != above.index + 1)
                fault(describe(above) + QStringLiteral(" and ") + describe(row) + QStringLiteral(" are shown, none between"));
            else if (std::abs(row.top - (above.top + above.height + spacing)) > 1)
                fault(describe(row) + QStringLiteral(" does not follow ") + describe(above));
        }
        if (!shown.isEmpty()) {
            if (shown.first().index > 0 && shown.first().top > top + spacing + 1)
                fault(QStringLiteral("blank above ") + describe(shown.first()) + QStringLiteral(" in a viewport from %1").arg(top));
            const Row& last = shown.last();
            if (last.index < count - 1 && last.top + last.height < bottom - spacing - 1)
                fault(QStringLiteral("blank below ") + describe(last) + QStringLiteral(", one of %1, in a viewport to %2").arg(count).arg(bottom));
        }
        return faults;
    }

    std::string dump() const
    {
        const KeyedListModel* model = driver.root->list()->rows();
        QString text = QStringLiteral("contentY %1 height %2 count %3 originY %4 contentHeight %5 visible %6 children %7 window %8\n").arg(list->property("contentY").toDouble()).arg(list->height()).arg(model->count())
            .arg(list->property("originY").toDouble()).arg(list->property("contentHeight").toDouble()).arg(list->isVisible())
            .arg(list->property("contentItem").value<QQuickItem*>()->childItems().size()).arg(list->window() != nullptr);
        for (QQuickItem* child : list->property("contentItem").value<QQuickItem*>()->childItems())
            text += QStringLiteral("  %1 [%2] y %3 h %4 visible %5 opacity %6 %7 keyValid %8\n").arg(child->property("key").toString())
                        .arg(model->indexOf(child->property("key").toString())).arg(child->y()).arg(child->height())
                        .arg(child->isVisible()).arg(child->opacity()).arg(QString::fromLatin1(child->metaObject()->className())).arg(child->property("key").isValid());
        return text.toStdString();
    }

    QList<QQuickItem*> inView(const QString& objectName) const
    {
        const QRectF frame = list->mapRectToScene(list->boundingRect());
        QList<QQuickItem*> shown;
        for (QQuickItem* item : driver.all(objectName)) {
            const QRectF itemFrame = item->mapRectToScene(item->boundingRect());
            if (frame.contains(itemFrame.center()) && item->opacity() > 0.99)
                shown.append(item);
        }
        return shown;
    }

    // Clicks without waiting for a frame, as quick hands do.
    void quickClick(const QQuickItem* item, QPointF local)
    {
        const QPoint at = PanelWindowDriver::pointIn(item, local);
        QTest::mouseMove(&driver.view, at);
        QTest::mouseClick(&driver.view, Qt::LeftButton, {}, at);
    }

    // One random step: a burst, a group opened or closed, a card selected, a scroll.
    void step()
    {
        if (!list)
            list = driver.find(QStringLiteral("cardList"));
        if (!list)
            return;
        switch (source.pick(6)) {
        case 0:
        case 1:
            // What the panel lists now: a click may have handled a notification meanwhile.
            items = source.burst(driver.root->list()->items());
            driver.root->list()->setItems(items);
            break;
        case 2:
        case 3:
            if (const QList<QQuickItem*> toggles = inView(QStringLiteral("groupToggle")); !toggles.isEmpty()) {
                const QQuickItem* toggle = toggles[source.pick(int(toggles.size()))];
                quickClick(toggle, QPointF(toggle->width() / 2, toggle->height() / 2));
            }
            break;
        case 4:
            if (const QList<QQuickItem*> cards = inView(QStringLiteral("notificationCard")); !cards.isEmpty()) {
                const QQuickItem* card = cards[source.pick(int(cards.size()))];
                quickClick(card, QPointF(150, std::min(30.0, card->height() / 2)));
            }
            break;
        default: {
            const double origin = list->property("originY").toDouble() - list->property("topMargin").toDouble();
            const double end = list->property("originY").toDouble() + list->property("contentHeight").toDouble()
                + list->property("bottomMargin").toDouble() - list->height();
            if (end > origin)
                list->setProperty("contentY", origin + source.pick(int(end - origin) + 1));
            break;
        }
        }
        // Sometimes no frame at all before the next step, sometimes part of an animation.
        const int pause = source.pick(4);
        if (pause > 0)
            QTest::qWait(pause * source.pick(60));
        QCoreApplication::processEvents();
    }
};

}

TEST_P(ListBurst, RowsNeverOverlapAndFillTheViewAfterBurstsWithGroupsOpeningAndClosing)
{
    const int rounds = environmentNumber("KESTOVAN_BURST_ROUNDS", 6);
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < 12; ++i)
            step();
        if (!list)
            list = driver.find(QStringLiteral("cardList"));
        ASSERT_NE(list, nullptr) << "round " << round << ": the panel shows no list";
        ASSERT_TRUE(settleList()) << "round " << round << ": the list never came to rest";
        std::string faults = restingFaults();
        if (!faults.empty()) {
            // Say whether it lasts, as it did for a user.
            QTest::qWait(3000);
            driver.settle();
            faults += "three seconds later:\n" + restingFaults();
        }
        ASSERT_TRUE(faults.empty()) << "round " << round << ", " << items.size() << " notifications:\n" << faults << dump();
    }
}

INSTANTIATE_TEST_SUITE_P(PanelViews, ListBurst, layouts, layoutName);
