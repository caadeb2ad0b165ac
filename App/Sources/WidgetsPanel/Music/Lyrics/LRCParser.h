#pragma once

#include "WidgetsPanel/Music/Lyrics/Lyrics.h"

#include <optional>

// Time-tagged lyrics in the LRC text form: "[mm:ss.xx]words", several tags per line allowed.
namespace LRCParser {

// Every tagged line, sorted by time (file order among equal times), numbered from 0.
QList<LyricsLine> syncedLines(const QString& text);
// Synced lyrics when at least one timed line has words, else the plain text trimmed.
Lyrics parse(const std::optional<QString>& synced, const std::optional<QString>& plain);

}
