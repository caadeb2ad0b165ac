#pragma once

#include "WidgetsPanel/Music/Lyrics/Lyrics.h"

#include <optional>

// Time-tagged lyrics in the LRC text form: "[mm:ss.xx]words", several tags per line allowed.
namespace LRCParser {

// Every tagged line, sorted by time (file order among equal times), numbered from 0. The
// lines of one line's tags share its words.
QList<LyricsLine> syncedLines(const QString& text);
// The words of the lines with words, one per line, as far as whole lines fit in `maxLength`.
QString plainTextOf(const QList<LyricsLine>& lines, qsizetype maxLength);
// Synced lyrics when at least one timed line has words, else the plain text trimmed. The
// plain text of synced lyrics holds a line's words once per tag, up to `plainTextFactor`
// times the synced text's length: far beyond a song's repeated choruses, while a line of
// words under a hundred thousand tags would join to a hundred thousand copies of it.
Lyrics parse(const std::optional<QString>& synced, const std::optional<QString>& plain);
inline constexpr qsizetype plainTextFactor = 4;

}
