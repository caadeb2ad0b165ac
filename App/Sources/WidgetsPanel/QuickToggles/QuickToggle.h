#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <bitset>
#include <optional>

// The eight quick toggles, in display order: five switches with a state that can be read
// back, then three one-shot actions.
enum class QuickToggle { darkMode, trueTone, keepAwake, hideDesktopIcons, showHiddenFiles, screenSaver, lockScreen, emptyTrash };

// A set of toggles (bit = the toggle's position); equal sets compare equal.
using QuickToggleSet = std::bitset<8>;

namespace QuickToggles {

// Every toggle in display order.
const QList<QuickToggle>& allCases();
// The case name ("darkMode"); fromRawValue accepts exactly these.
QString rawValue(QuickToggle toggle);
std::optional<QuickToggle> fromRawValue(const QString& rawValue);

// The short label and the one-sentence explanation, translated.
QString title(QuickToggle toggle);
QString explanation(QuickToggle toggle);
// The symbol's name and the toggle's system colour.
QString symbol(QuickToggle toggle);
QColor tint(QuickToggle toggle);
// True for the five switches.
bool isStateful(QuickToggle toggle);

// The raw values of a set's toggles, in display order.
QStringList rawValues(QuickToggleSet set);

}
