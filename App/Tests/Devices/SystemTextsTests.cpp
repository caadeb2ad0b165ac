#include "WidgetsPanel/System/SystemTexts.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

const QString dash = QString(QChar(0x2013));

class SystemTextsTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    static const SystemTexts::Tile& tile(const QList<SystemTexts::Tile>& tiles, const QString& title)
    {
        for (const auto& tile : tiles) {
            if (tile.title == title)
                return tile;
        }
        throw std::runtime_error("no tile " + title.toStdString());
    }
};

}

TEST_F(SystemTextsTest, NumberFormats)
{
    const struct {
        qint64 bytes;
        const char* memory;
        const char* file;
    } sizes[] = {
        // Both count in one unit system (KB, MB, GB), memory in 1024s and files in 1000s;
        // zero is a number like any other.
        { 0, "Zero KB", "Zero KB" },
        { 1, "1 byte", "1 byte" },
        { 999, "999 bytes", "999 bytes" },
        { 1000, "1,000 bytes", "1 KB" },
        { 1536, "2 KB", "2 KB" },
        { 5 * 1024 * 1024 + 300 * 1024, "5.3 MB", "5.6 MB" },
        { qint64(16) << 30, "16 GB", "17.18 GB" },
        { 500'107'862'016, "465.76 GB", "500.11 GB" },
    };
    for (const auto& row : sizes) {
        EXPECT_EQ(SystemTexts::memoryBytes(row.bytes), row.memory) << row.bytes;
        EXPECT_EQ(SystemTexts::fileBytes(row.bytes), row.file) << row.bytes;
    }
    EXPECT_EQ(SystemTexts::percent(0.374), "37%");
    EXPECT_EQ(SystemTexts::percent(std::nullopt), dash);
    EXPECT_EQ(SystemTexts::rate(1234.9), "1 KB/s");
    EXPECT_EQ(SystemTexts::rate(0), "Zero KB/s");
    EXPECT_EQ(SystemTexts::rate(999.9), "999 bytes/s");
    EXPECT_EQ(SystemTexts::rate(std::nullopt), dash);
    EXPECT_EQ(SystemTexts::loadText(1.256), "Load 1.26");
    EXPECT_EQ(SystemTexts::appPercent(250), "250.0%");
    EXPECT_EQ(SystemTexts::appPercent(12.34), "12.3%");
}

TEST_F(SystemTextsTest, RingsAndTheirAlarmColour)
{
    SystemStats stats;
    auto rings = SystemTexts::rings(stats);
    ASSERT_EQ(rings.size(), 3);
    EXPECT_EQ(rings[0].title, "CPU");
    EXPECT_EQ(rings[0].detail, dash);
    EXPECT_FALSE(rings[0].value);
    EXPECT_FALSE(rings[1].value); // no total yet: an empty ring, the used amount still shown
    EXPECT_EQ(rings[1].detail, "Zero KB");
    EXPECT_EQ(rings[2].detail, "Zero KB free");

    stats = { 0.9, 3 * (qint64(1) << 30), 4 * (qint64(1) << 30), 100'000'000'000, 500'000'000'000 };
    rings = SystemTexts::rings(stats);
    EXPECT_EQ(rings[0].detail, "90%");
    EXPECT_EQ(rings[1].detail, "3 GB");
    EXPECT_DOUBLE_EQ(rings[1].value.value_or(0), 0.75);
    EXPECT_DOUBLE_EQ(rings[2].value.value_or(0), 0.8);
    EXPECT_EQ(rings[2].detail, "100 GB free");
    EXPECT_EQ(SystemTexts::toMap(rings[0]).value("tint").value<QColor>(), SystemTexts::Tint::red);
    stats.cpu = 0.89;
    EXPECT_EQ(SystemTexts::toMap(SystemTexts::rings(stats)[0]).value("tint").value<QColor>(), SystemTexts::Tint::blue);
}

TEST_F(SystemTextsTest, TilesBeforeTheFirstReadings)
{
    const auto tiles = SystemTexts::tiles({}, {});
    ASSERT_EQ(tiles.size(), 7); // no battery: Network alone in the last row
    EXPECT_EQ(tiles.last().title, "Network");
    const auto& cpu = tile(tiles, "CPU");
    EXPECT_EQ(cpu.value, dash);
    EXPECT_FALSE(cpu.progress);
    EXPECT_FALSE(cpu.footnote);
    const auto& gpu = tile(tiles, "Graphics");
    EXPECT_EQ(gpu.value, dash);
    EXPECT_EQ(gpu.detail, "Not reported");
    EXPECT_FALSE(gpu.progress);
    EXPECT_FALSE(tile(tiles, "Memory").progress);
    EXPECT_FALSE(tile(tiles, "Swap").progress);
    EXPECT_EQ(tile(tiles, "Swap").value, "Zero KB");
    EXPECT_EQ(tile(tiles, "Swap").detail, "Memory pressure");
    EXPECT_FALSE(tile(tiles, "Storage").progress);
    EXPECT_EQ(tile(tiles, "Disk Activity").value, dash);
    EXPECT_EQ(tile(tiles, "Disk Activity").detail, dash + " write");
    EXPECT_EQ(tile(tiles, "Network").value, QString("\u2193 ") + dash);
    EXPECT_EQ(tile(tiles, "Network").detail, QString("\u2191 ") + dash);
    EXPECT_EQ(tile(tiles, "Network").footnote, "Not connected");
}

TEST_F(SystemTextsTest, TilesWithReadings)
{
    SystemStats stats{ 0.5, 8 * (qint64(1) << 30), 16 * (qint64(1) << 30), 200'000'000'000, 1'000'000'000'000 };
    SystemDetail detail;
    detail.cpuUser = 0.3;
    detail.cpuSystem = 0.2;
    detail.loadAverage = 2.5;
    detail.gpu = 0.95;
    detail.swapUsed = 512 << 20;
    detail.swapTotal = 1024 << 20;
    detail.memoryPressure = SystemDetail::MemoryPressure::warning;
    detail.memoryCompressed = 64 << 20;
    detail.networkDown = 2'500'000;
    detail.networkUp = 1000;
    detail.networkInterface = "wlan0";
    detail.networkAddress = "10.0.0.2";
    const auto tiles = SystemTexts::tiles(stats, detail);
    EXPECT_EQ(tile(tiles, "CPU").detail, "30% user \u00b7 20% system");
    EXPECT_EQ(tile(tiles, "CPU").value, "50%") << "before the cores are sampled: the summary's";
    // The cores sampled: the total is the split's sum, not the summary's other interval.
    stats.cpu = 0.34;
    detail.cpuUser = 0.36;
    detail.cpuSystem = 0.06;
    detail.coreLoads = { 0.5, 0.34 };
    EXPECT_EQ(tile(SystemTexts::tiles(stats, detail), "CPU").value, "42%");
    EXPECT_EQ(tile(SystemTexts::tiles(stats, detail), "CPU").detail, "36% user \u00b7 6% system");
    EXPECT_DOUBLE_EQ(tile(SystemTexts::tiles(stats, detail), "CPU").progress.value_or(0), 0.42);
    detail.cpuUser = 0.3;
    detail.cpuSystem = 0.2;
    detail.coreLoads.clear();
    stats.cpu = 0.5;
    EXPECT_EQ(tile(tiles, "CPU").footnote, "Load 2.50");
    EXPECT_EQ(tile(tiles, "Graphics").detail, "In use");
    EXPECT_EQ(tile(tiles, "Graphics").barColor, SystemTexts::Tint::red);
    EXPECT_EQ(tile(tiles, "Memory").detail, "of 16 GB");
    EXPECT_EQ(tile(tiles, "Swap").tint, SystemTexts::Tint::orange);
    EXPECT_EQ(tile(tiles, "Swap").detail, "Memory pressure high");
    EXPECT_EQ(tile(tiles, "Swap").footnote, "64 MB compressed");
    EXPECT_DOUBLE_EQ(tile(tiles, "Swap").progress.value_or(0), 0.5);
    EXPECT_EQ(tile(tiles, "Storage").value, "200 GB free");
    EXPECT_EQ(tile(tiles, "Storage").detail, "of 1 TB");
    EXPECT_DOUBLE_EQ(tile(tiles, "Storage").progress.value_or(0), 0.8);
    EXPECT_EQ(tile(tiles, "Network").value, "\u2193 2.5 MB/s");
    EXPECT_EQ(tile(tiles, "Network").footnote, "10.0.0.2 (wlan0)");
    detail.networkInterface.reset();
    EXPECT_EQ(tile(SystemTexts::tiles(stats, detail), "Network").footnote, "10.0.0.2");
    detail.networkAddress.reset();
    detail.networkInterface = "wlan0";
    EXPECT_EQ(tile(SystemTexts::tiles(stats, detail), "Network").footnote, "Not connected");
}

TEST_F(SystemTextsTest, BatteryTile)
{
    const struct {
        std::optional<int> level;
        bool charging;
        const char* symbol;
        QColor tint;
    } rows[] = {
        { 12, false, "battery.0", SystemTexts::Tint::red },    { 13, false, "battery.25", SystemTexts::Tint::red },
        { 20, false, "battery.25", SystemTexts::Tint::red },   { 21, false, "battery.25", SystemTexts::Tint::green },
        { 37, false, "battery.25", SystemTexts::Tint::green }, { 38, false, "battery.50", SystemTexts::Tint::green },
        { 62, false, "battery.50", SystemTexts::Tint::green }, { 63, false, "battery.75", SystemTexts::Tint::green },
        { 87, false, "battery.75", SystemTexts::Tint::green }, { 88, false, "battery.100", SystemTexts::Tint::green },
        { 5, true, "battery.100.bolt", SystemTexts::Tint::green },
        { std::nullopt, false, "battery.100", SystemTexts::Tint::green },
    };
    for (const auto& row : rows) {
        SystemDetail detail;
        detail.battery = SystemDetail::BatteryHealth{ row.level, row.charging, std::nullopt, std::nullopt, std::nullopt };
        const auto tiles = SystemTexts::tiles({}, detail);
        ASSERT_EQ(tiles.size(), 8);
        const SystemTexts::Tile battery = tiles.last();
        EXPECT_EQ(battery.symbol, row.symbol) << row.level.value_or(-1);
        EXPECT_EQ(battery.tint, row.tint) << row.level.value_or(-1);
        // The bar takes the tile's colour: a full battery is no alarm.
        EXPECT_EQ(battery.barColor, row.tint) << row.level.value_or(-1);
    }
    SystemDetail full;
    full.battery = SystemDetail::BatteryHealth{ 95, false, 88, 312, 30.5 };
    const SystemTexts::Tile battery = SystemTexts::tiles({}, full).last();
    EXPECT_EQ(battery.value, "95%");
    EXPECT_EQ(battery.detail, "On battery");
    EXPECT_EQ(battery.barColor, SystemTexts::Tint::green);
    EXPECT_EQ(battery.footnote, "Health 88% \u00b7 312 cycles");
    EXPECT_EQ(SystemTexts::batteryFootnote({ 50, false, std::nullopt, 7, std::nullopt }), "7 cycles");
    EXPECT_FALSE(SystemTexts::batteryFootnote({ 50, false, std::nullopt, std::nullopt, std::nullopt }));

    SystemDetail charging;
    charging.battery = SystemDetail::BatteryHealth{ std::nullopt, true, std::nullopt, std::nullopt, std::nullopt };
    const SystemTexts::Tile unknown = SystemTexts::tiles({}, charging).last();
    EXPECT_EQ(unknown.value, dash);
    EXPECT_EQ(unknown.detail, "Charging");
    EXPECT_FALSE(unknown.progress);
}

TEST_F(SystemTextsTest, MachineStrip)
{
    SystemDetail detail;
    auto cells = SystemTexts::machineStrip(std::nullopt, detail, qint64(16) << 30);
    ASSERT_EQ(cells.size(), 6);
    EXPECT_EQ(cells[0].value, dash);
    EXPECT_EQ(cells[1].value, dash);
    EXPECT_EQ(cells[2].value, "16 GB"); // filled before the machine is known
    EXPECT_EQ(cells[4].value, "Normal");
    EXPECT_FALSE(cells[4].tint);
    EXPECT_EQ(cells[5].value, dash);
    EXPECT_EQ(SystemTexts::headerSubtitle(std::nullopt), " ");

    MachineInfo machine{ "ThinkPad", "X1", "Core i7", 10, 4, 6, "Debian GNU/Linux 12 (bookworm)", "Linux 6.1.0" };
    EXPECT_EQ(SystemTexts::coresText(machine), "10 (4P + 6E)");
    EXPECT_EQ(SystemTexts::osText(machine), "Debian GNU/Linux 12 (bookworm) \u00b7 Linux 6.1.0");
    cells = SystemTexts::machineStrip(machine, detail, 0);
    EXPECT_EQ(cells[5].title, "System");
    EXPECT_EQ(cells[5].value, "Debian GNU/Linux 12 (bookworm) \u00b7 Linux 6.1.0");
    EXPECT_EQ(SystemTexts::headerSubtitle(machine), "ThinkPad \u00b7 Core i7");
    machine.efficiencyCores = 0;
    EXPECT_EQ(SystemTexts::coresText(machine), "10");
    machine.osBuild.clear();
    EXPECT_EQ(SystemTexts::osText(machine), "Debian GNU/Linux 12 (bookworm)");

    EXPECT_EQ(SystemTexts::uptimeText(86399), "23h 59m");
    EXPECT_EQ(SystemTexts::uptimeText(86400), "1d");
    EXPECT_EQ(SystemTexts::uptimeText(90061), "1d 1h");
    EXPECT_EQ(SystemTexts::uptimeText(59), "0m");
    EXPECT_EQ(SystemTexts::uptimeText(7200), "2h");

    const struct {
        SystemDetail::ThermalState state;
        const char* text;
        std::optional<QColor> tint;
    } thermal[] = { { SystemDetail::ThermalState::fair, "Warm", SystemTexts::Tint::yellow },
                    { SystemDetail::ThermalState::serious, "Hot", SystemTexts::Tint::orange },
                    { SystemDetail::ThermalState::critical, "Very hot", SystemTexts::Tint::red } };
    for (const auto& row : thermal) {
        detail.thermalState = row.state;
        cells = SystemTexts::machineStrip(machine, detail, 0);
        EXPECT_EQ(cells[4].value, row.text);
        EXPECT_EQ(cells[4].tint, row.tint);
    }
}

TEST_F(SystemTextsTest, TopAppBarScale)
{
    EXPECT_DOUBLE_EQ(SystemTexts::appBarScale({}), 1);
    EXPECT_DOUBLE_EQ(SystemTexts::appBarScale({ { "a", "A", std::nullopt, 0.5 } }), 1);
    EXPECT_DOUBLE_EQ(SystemTexts::appBarScale({ { "a", "A", std::nullopt, 40 }, { "b", "B", std::nullopt, 20 } }), 40);
}
