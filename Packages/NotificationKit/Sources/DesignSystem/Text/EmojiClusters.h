#pragma once

#include <QList>
#include <QString>

// Where a text shows emoji, as the colour emoji face must draw them. Qt's font fallback goes
// character by character: the interface face wins for the few emoji it has a black-and-white
// drawing of (❤, ☺), and the presentation selector U+FE0F, which no emoji face maps, falls to
// another face and splits a joined sequence (❤️‍🔥) into two glyphs. A cluster drawn by the
// emoji face alone shapes as the one glyph it stands for.
namespace EmojiClusters {

struct Range {
    int start = 0;
    int length = 0;
    bool operator==(const Range&) const = default;
};

// The grapheme clusters of `text` shown as emoji: those with a character of the emoji planes
// (U+1F000 on), and those asking for emoji presentation (U+FE0F, or a keycap U+20E3); a
// cluster asking for text presentation (U+FE0E) stays text. Neighbouring clusters join.
QList<Range> ranges(const QString& text);

// `text` as an emoji-only label in the emoji face hands it to the shaper: the presentation
// selectors go, since the face draws its emoji in colour without them and the selector would
// fall to another face.
QString forEmojiFace(const QString& text);

}
