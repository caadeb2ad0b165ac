#pragma once

#include <QString>

#include <optional>

// The ten contents the detail panel can show; which card opens which is the cards' choice
// (the music card opens two, batteries, Bluetooth and world clock none). Raw values are the
// case names, as the views pass them.
enum class DetailContent {
    lyrics,
    audioOutput,
    calendar,
    screenTime,
    system,
    dayProgress,
    weather,
    note,
    pomodoro,
    quickToggles,
};

namespace DetailContents {
QString rawValue(DetailContent content);
std::optional<DetailContent> fromRawValue(const QString& raw);
}
