#include "Bluetooth/BluetoothBackend.h"
#include "NotificationModels/ViewText.h"
#include "TestSupport/KeyboardSight.h"
#include "TestSupport/LongText.h"
#include "TestSupport/QuickItems.h"
#include "TestSupport/TemporaryHome.h"
#include "Tools/ToolRunner.h"
#include "WidgetsPanel/Batteries/BatteryLevels.h"
#include "WidgetsPanel/Bluetooth/BluetoothDevices.h"
#include "WidgetsPanel/Store/WidgetStore.h"
#include "WidgetsPanel/Store/WidgetViewRegistry.h"
#include "WidgetsPanel/Chrome/WidgetsPanelQml.h"
#include "Workspace/Workspace.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>
#include <QTest>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <cstring>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The Batteries and Bluetooth cards over the six sample devices and a battery at 91 %,
// charging, in windows of their own.
class DeviceCards : public ::testing::Test {
protected:
    void SetUp() override
    {
        WidgetsPanelQml::registerTypes();
        WidgetProviders providers = WidgetProviders::pending();
        auto bluetooth = std::make_unique<BluetoothDevices>(BluetoothDevices::Environment{
            backend, [] { return QList<QVariantMap>(); }, tools, home.defaults(), true, 1h, 1h, 50ms, 300ms });
        devices = bluetooth.get();
        providers.batteries = std::make_unique<BatteryLevels>(
            [this] { return power; }, devices, 1h);
        providers.bluetooth = std::move(bluetooth);
        store = std::make_unique<WidgetStore>(home.defaults(), std::move(providers));
        store->providers().bluetooth->start();
        store->providers().batteries->start();
    }
    std::unique_ptr<QQuickView> show(WidgetKind kind)
    {
        auto view = std::make_unique<QQuickView>();
        WidgetsPanelQml::install(*view->engine());
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(352, 340);
        view->setInitialProperties({ { "store", QVariant::fromValue<QObject*>(store.get()) }, { "kind", WidgetKinds::rawValue(kind) } });
        view->setSource(WidgetViewRegistry::cardView(kind));
        EXPECT_EQ(view->status(), QQuickView::Ready) << view->errors().value(0).toString().toStdString();
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        return view;
    }
    static QString text(QQuickItem* item) { return item ? item->property("text").toString() : QString("<none>"); }
    static QQuickItem* named(QQuickItem* in, const QString& name) { return QuickItems::named(in, name, QuickItems::Among::shown); }

    TemporaryHome home;
    ScriptedBluetoothBackend backend;
    ScriptedToolRunner tools;
    QList<QVariantMap> power{ { { "Type", "InternalBattery" }, { "Current Capacity", 4590 }, { "Max Capacity", 5000 }, { "Is Charging", true } } };
    BluetoothDevices* devices = nullptr;
    std::unique_ptr<WidgetStore> store;
};

}

TEST_F(DeviceCards, BatteriesShowTheComputerFirstThenEarbudsCaseAndTheLowMouse)
{
    auto view = show(WidgetKind::batteries);
    QQuickItem* card = view->rootObject();
    ASSERT_EQ(card->objectName(), "batteriesWidget");
    QQuickItem* mac = named(card, "battery-mac");
    ASSERT_TRUE(mac);
    EXPECT_EQ(text(named(mac, "levelText")), "91%");
    EXPECT_TRUE(named(mac, "chargingBolt"));
    EXPECT_EQ(text(named(named(card, "battery-sample:airpods"), "levelText")), "76%");
    EXPECT_EQ(text(named(named(card, "battery-sample:airpods-case"), "batteryName")), "Case");
    QQuickItem* mouse = named(card, "battery-sample:mouse");
    ASSERT_TRUE(mouse);
    EXPECT_EQ(text(named(mouse, "levelText")), "15%");
    EXPECT_EQ(named(mouse, "levelArc")->property("arcColor").value<QColor>(), QColor("#ff3b30"));
    EXPECT_EQ(named(mac, "levelArc")->property("arcColor").value<QColor>(), QColor("#34c759"));
    EXPECT_FALSE(named(card, "battery-sample:keyboard")); // a fifth entry is not shown

    // The computer's battery runs down: the same ring moves to its new level.
    QQuickItem* macArc = named(mac, "levelArc");
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::abs(macArc->property("fill").toDouble() - 0.91) < 0.01; }, 5000))
        << macArc->property("fill").toDouble();
    power = { { { "Type", "InternalBattery" }, { "Current Capacity", 2000 }, { "Max Capacity", 5000 }, { "Is Charging", false } } };
    store->providers().batteries->refresh();
    ASSERT_TRUE(QTest::qWaitFor([&] { return text(named(mac, "levelText")) == "40%"; }, 5000)) << text(named(mac, "levelText")).toStdString();
    EXPECT_EQ(named(card, "battery-mac"), mac);
    EXPECT_EQ(named(mac, "levelArc"), macArc);
    bool sawBetween = false;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const double fill = macArc->property("fill").toDouble();
        sawBetween = sawBetween || (fill > 0.41 && fill < 0.91);
        return std::abs(fill - 0.4) < 1e-6;
    }, 5000)) << macArc->property("fill").toDouble();
    EXPECT_TRUE(sawBetween) << "the ring jumped instead of moving";

    power.clear();
    devices->forget(devices->devices().first()); // hides the samples
    store->providers().batteries->refresh();
    EXPECT_TRUE(QTest::qWaitFor([&] { return named(card, "noBatteries") != nullptr; }, 5000));
}

TEST_F(DeviceCards, BluetoothRowsConnectWithASpinnerAndOfferTheirMenu)
{
    auto view = show(WidgetKind::bluetooth);
    QQuickItem* card = view->rootObject();
    ASSERT_EQ(card->objectName(), "bluetoothWidget");
    EXPECT_EQ(card->property("size").toString(), "large"); // six devices
    EXPECT_TRUE(named(card, "device-sample:speaker"));
    QQuickItem* trackpad = named(card, "device-sample:trackpad");
    ASSERT_TRUE(trackpad);
    EXPECT_EQ(text(named(trackpad, "deviceStatus")), "Not Connected");
    EXPECT_FALSE(named(trackpad, "badgeText"));

    QTest::mouseClick(view.get(), Qt::LeftButton, {}, trackpad->mapToScene(QPointF(40, trackpad->height() / 2)).toPoint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return named(named(card, "device-sample:trackpad"), "deviceSpinner") != nullptr; }, 5000));
    EXPECT_EQ(text(named(named(card, "device-sample:trackpad"), "deviceStatus")), "Connecting\u2026");
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return text(named(named(card, "device-sample:trackpad"), "deviceStatus")) == "Connected";
    }, 10000));
    EXPECT_EQ(text(named(named(card, "device-sample:trackpad"), "badgeText")), "100%");

    // The mouse's badge is red at 15 %.
    QQuickItem* badge = named(named(card, "device-sample:mouse"), "badgeText");
    ASSERT_TRUE(badge);
    EXPECT_EQ(text(badge), "15%");
    EXPECT_EQ(badge->property("color").value<QColor>(), QColor("#ff3b30"));

    // Without devices and access: the message and its button.
    devices->forget(devices->devices().first());
    backend.setAuthorization(BluetoothBackend::Authorization::denied);
    ASSERT_TRUE(QTest::qWaitFor([&] { return named(card, "bluetoothMessage") != nullptr; }, 5000));
    EXPECT_EQ(text(named(card, "bluetoothMessageText")), "Kestovan can\u2019t see your Bluetooth devices.");
    EXPECT_EQ(card->property("size").toString(), "medium");
}

// A click connects a device, which sorts it among the connected ones; while the pointer is
// over the rows they keep their order, so the row under the pointer is still the device
// clicked. Off the rows, they take the provider's order.
TEST_F(DeviceCards, BluetoothRowsHoldTheirOrderWhileThePointerIsOverThem)
{
    auto view = show(WidgetKind::bluetooth);
    QQuickItem* card = view->rootObject();
    const auto shownOrder = [&] {
        QList<QQuickItem*> rows;
        for (QQuickItem* child : named(card, "bluetoothRows")->childItems()) {
            if (child->objectName().startsWith("device-"))
                rows.append(child);
        }
        std::sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
        QStringList ids;
        for (QQuickItem* row : rows)
            ids.append(row->objectName().mid(int(strlen("device-"))));
        return ids;
    };
    const QStringList before{ "sample:airpods", "sample:mouse", "sample:keyboard", "sample:headphones",
                              "sample:speaker", "sample:trackpad" };
    ASSERT_EQ(shownOrder().join(", ").toStdString(), before.join(", ").toStdString());
    QQuickItem* trackpad = named(card, "device-sample:trackpad");
    const QPoint onTrackpad = trackpad->mapToScene(QPointF(40, trackpad->height() / 2)).toPoint();
    const QPoint onHeader(int(card->width() / 2), 4);
    QObject* overRows = card->findChild<QObject*>("bluetoothRowsPointer");
    ASSERT_TRUE(overRows);
    QTest::mouseMove(view.get(), onHeader);
    QTest::mouseMove(view.get(), onTrackpad);
    ASSERT_TRUE(QTest::qWaitFor([&] { return overRows->property("hovered").toBool(); }, 5000));
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, onTrackpad);
    ASSERT_TRUE(QTest::qWaitFor([&] { return text(named(named(card, "device-sample:trackpad"), "deviceStatus")) == "Connected"; }, 10000));
    ASSERT_EQ(devices->devices().at(2).id, "sample:trackpad") << "connected, the provider sorts it third";
    EXPECT_EQ(shownOrder().join(", ").toStdString(), before.join(", ").toStdString()) << "a row moved under the pointer";

    QTest::mouseMove(view.get(), onHeader);
    const QStringList after{ "sample:airpods", "sample:mouse", "sample:trackpad", "sample:keyboard",
                             "sample:headphones", "sample:speaker" };
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownOrder() == after; }, 5000)) << shownOrder().join(", ").toStdString();
}

// A device row from the keyboard: Tab reaches it with its ring, Space connects it and Return
// disconnects it (the keyboard stays on the row as it sorts), Shift+F10 and the menu key open
// its menu, Escape closes it with the keyboard back on the row, and once Hide Sample Devices
// took every row away the keyboard is on the settings button.
TEST_F(DeviceCards, BluetoothRowsAreConnectedAndTheirMenuOpenedByKeys)
{
    auto view = show(WidgetKind::bluetooth);
    QQuickItem* card = view->rootObject();
    view->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    const auto status = [&] { return text(named(named(card, "device-sample:trackpad"), "deviceStatus")); };
    const auto focusedOn = [&](const QString& name) {
        return QTest::qWaitFor([&] { return KeyboardWalk::focusedName(*view) == name && KeyboardSight::seen(*view); }, 5000);
    };
    for (int press = 0; press < 12 && KeyboardWalk::focusedName(*view) != "device-sample:trackpad"; ++press)
        QTest::keyClick(view.get(), Qt::Key_Tab);
    ASSERT_TRUE(focusedOn("device-sample:trackpad")) << KeyboardSight::report(*view);

    struct Press {
        Qt::Key key;
        const char* statusAfter;
    };
    for (const Press& press : { Press { Qt::Key_Space, "Connected" }, Press { Qt::Key_Return, "Not Connected" } }) {
        SCOPED_TRACE(press.statusAfter);
        QTest::keyClick(view.get(), press.key);
        EXPECT_TRUE(QTest::qWaitFor([&] { return status() == press.statusAfter; }, 10000)) << status().toStdString();
        EXPECT_TRUE(focusedOn("device-sample:trackpad")) << KeyboardSight::report(*view);
    }

    struct Opening {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    for (const Opening& opening : { Opening { Qt::Key_F10, Qt::ShiftModifier }, Opening { Qt::Key_Menu, Qt::NoModifier } }) {
        SCOPED_TRACE(QKeySequence(opening.key | opening.modifiers).toString().toStdString());
        QTest::keyClick(view.get(), opening.key, opening.modifiers);
        ASSERT_TRUE(QTest::qWaitFor([&] { return named(view->contentItem(), "forgetDevice") != nullptr; }, 5000));
        EXPECT_EQ(text(named(view->contentItem(), "toggleDevice")), "Connect");
        // Opened from the keyboard, the menu has it on its first entry.
        EXPECT_TRUE(QTest::qWaitFor([&] { return named(view->contentItem(), "toggleDevice")->property("highlighted").toBool(); }, 5000));
        QTest::keyClick(view.get(), Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return named(view->contentItem(), "forgetDevice") == nullptr; }, 5000));
        EXPECT_TRUE(focusedOn("device-sample:trackpad")) << KeyboardSight::report(*view);
    }

    // From Connect, Hide Sample Devices: no row is left.
    QTest::keyClick(view.get(), Qt::Key_Menu);
    ASSERT_TRUE(QTest::qWaitFor([&] { return named(view->contentItem(), "forgetDevice") != nullptr; }, 5000));
    QTest::keyClick(view.get(), Qt::Key_Down);
    QTest::keyClick(view.get(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return named(card, "device-sample:trackpad") == nullptr; }, 5000));
    EXPECT_TRUE(focusedOn("bluetoothSettingsButton")) << KeyboardSight::report(*view);
}

// The card's stops, the settings button and every device's row, are the same both ways:
// Shift+Tab goes back through exactly the stops Tab goes through.
TEST_F(DeviceCards, ShiftTabGoesBackThroughTheBluetoothRows)
{
    auto view = show(WidgetKind::bluetooth);
    view->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    const KeyboardSight::Round round = KeyboardSight::round(*view, 12);
    EXPECT_TRUE(round.mirrored()) << round.report();
    EXPECT_EQ(round.forward.stops, QStringList({ "bluetoothSettingsButton", "device-sample:airpods", "device-sample:mouse",
                                                 "device-sample:keyboard", "device-sample:headphones", "device-sample:speaker",
                                                 "device-sample:trackpad" }))
        << round.report();
}

// In a column shorter than the card, as the panel's is on a small screen: a connected device
// disconnected by Return sorts below the fold, and the column scrolls after its row, which
// keeps the keyboard, so the row with the keyboard is never out of sight.
TEST_F(DeviceCards, ADisconnectedRowThatMovesOutOfSightIsScrolledBackIntoIt)
{
    const QString column = home.writeFile("column.qml", R"(
import QtQuick
Flickable {
    id: column
    required property QtObject store
    required property url cardView
    objectName: "column"
    width: 352
    height: 200
    contentWidth: width
    contentHeight: loader.height + 20
    clip: true
    Loader {
        id: loader
        y: 10
        width: column.width
        Component.onCompleted: setSource(column.cardView, { store: column.store, kind: "bluetooth", scroller: column })
    }
})");
    QQuickView view;
    WidgetsPanelQml::install(*view.engine());
    view.setInitialProperties({ { "store", QVariant::fromValue<QObject*>(store.get()) },
                                { "cardView", WidgetViewRegistry::cardView(WidgetKind::bluetooth) } });
    view.setSource(QUrl::fromLocalFile(column));
    ASSERT_EQ(view.status(), QQuickView::Ready) << view.errors().value(0).toString().toStdString();
    view.show();
    view.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    const QString airpods = QStringLiteral("device-sample:airpods");
    for (int press = 0; press < 12 && KeyboardWalk::focusedName(view) != airpods; ++press)
        QTest::keyClick(&view, Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return KeyboardWalk::focusedName(view) == airpods && KeyboardSight::seen(view); }, 5000))
        << KeyboardSight::report(view);
    QQuickItem* row = view.activeFocusItem();
    const qreal rowYBefore = row->y();
    const auto status = [&] { return text(named(row, "deviceStatus")); };
    ASSERT_EQ(status(), "Connected");

    QTest::keyClick(&view, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return status() == "Not Connected"; }, 10000)) << status().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return row->y() > rowYBefore + 100; }, 5000)) << "the row sorts below the fold: " << row->y();
    EXPECT_EQ(view.activeFocusItem(), row) << "the keyboard follows the row";
    EXPECT_TRUE(QTest::qWaitFor([&] { return KeyboardSight::seen(view); }, 5000)) << KeyboardSight::report(view);
}

// Where nothing opens the Bluetooth settings, the settings button says so on the card; once a
// desktop's settings open them, the line goes.
TEST_F(DeviceCards, TheBluetoothSettingsButtonSaysWhyItDidNothing)
{
    Workspace::shared().setSettingsEnvironment(DesktopSettingsPanes::Environment {});
    const auto restore = qScopeGuard([] { Workspace::shared().setSettingsEnvironment(std::nullopt); });
    auto view = show(WidgetKind::bluetooth);
    QQuickItem* card = view->rootObject();
    const auto clickSettings = [&] {
        QQuickItem* button = named(card, "bluetoothSettingsButton");
        ASSERT_TRUE(button);
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, button->mapToScene(QPointF(9, 9)).toPoint());
    };
    EXPECT_FALSE(named(card, "bluetoothSettingsProblem"));
    clickSettings();
    EXPECT_EQ(Workspace::shared().openedURLs().last().toString(), "x-apple.systempreferences:com.apple.BluetoothSettings");
    ASSERT_TRUE(QTest::qWaitFor([&] { return named(card, "bluetoothSettingsProblem") != nullptr; }, 5000))
        << "the button did nothing without a word";
    EXPECT_EQ(text(named(card, "bluetoothSettingsProblemText")), "This desktop has no Bluetooth settings that Kestovan can open.");

    Workspace::shared().setSettingsEnvironment(
        DesktopSettingsPanes::Environment { DesktopSettingsPanes::Desktop::gnome, "/usr/bin/gnome-control-center", {}, false });
    clickSettings();
    EXPECT_TRUE(QTest::qWaitFor([&] { return named(card, "bluetoothSettingsProblem") == nullptr; }, 5000));
}

// A connected Bluetooth device with a battery, named with 100 k or 1 M characters: its
// Bluetooth row and its battery ring show a part of a line's worth, isolated when it can
// reorder.
TEST_F(DeviceCards, LongOrReorderingDeviceNamesShowABoundedIsolatedPart)
{
    auto bluetooth = show(WidgetKind::bluetooth);
    auto batteries = show(WidgetKind::batteries);
    devices->forget(devices->devices().first()); // hides the samples
    struct Case { qsizetype length; bool reordering; };
    for (const Case& c : {Case{100'000, true}, Case{1'000'000, false}}) {
        SCOPED_TRACE(testing::Message() << c.length << (c.reordering ? " reordering" : ""));
        const QString name = LongText::of(c.length, c.reordering);
        const QUuid identifier = QUuid::createUuid();
        backend.setPeripherals({ { identifier, name, true, 80, std::nullopt } });
        store->providers().batteries->refresh();
        const QString id = "ble:" + identifier.toString(QUuid::WithoutBraces).toUpper();
        QQuickItem* row = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (row = named(bluetooth->rootObject(), "device-" + id)) != nullptr; }, 5000));
        EXPECT_TRUE(LongText::isShownPart(text(named(row, "deviceName")), name, ViewText::lineLength, c.reordering));
        QQuickItem* ring = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (ring = named(batteries->rootObject(), "battery-" + id)) != nullptr; }, 5000));
        EXPECT_TRUE(LongText::isShownPart(text(named(ring, "batteryName")), name, ViewText::lineLength, c.reordering));
    }
}
