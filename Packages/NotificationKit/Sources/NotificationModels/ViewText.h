#pragma once

#include <QString>
#include <QStringView>

// What a view shows of outside text (notification, chat, calendar and player texts). The
// text itself is kept whole wherever it is copied, saved or sent; a view shows:
//  - a bounded part of it: laying text out costs more than its length (one paragraph is
//    shaped and broken whole), so a text of megabytes would hold the GUI thread for seconds
//    and its glyphs take a gigabyte. The part ends at a grapheme boundary, with "…" after it.
//  - isolated: each paragraph between FSI (U+2068) and PDI (U+2069), so directional
//    controls inside (a right-to-left override) cannot reorder what the view puts around it.
//    Only a text that can reorder anything is wrapped (one with right-to-left letters,
//    Arabic digits or directional controls): left-to-right letters and neutrals read the same
//    either way in the program's left-to-right languages, and stay as written.
//    Embeddings, overrides and isolates the text leaves open are closed inside, and a
//    closer that would end the isolate early is left out. A paragraph that reads right to
//    left is led by a right-to-left mark outside its isolate, as the item's alignment and
//    the block's direction read the first strong character outside isolates.
namespace ViewText {

// A text shown on one to three elided lines (card titles and bodies, names, track titles):
// far more than such lines hold.
inline constexpr qsizetype lineLength = 1000;
// A text shown whole (a notification's detail, a chat bubble, notes): a long message whole,
// laid out within a frame or two.
inline constexpr qsizetype blockLength = 10000;
inline constexpr qsizetype blockLines = 300;

inline constexpr char16_t ellipsis = u'\u2026';

// At most `maxLength` UTF-16 units and `maxLines` lines of `text`, cut back to a grapheme
// boundary (and past trailing white space) with the ellipsis after it; `text` when it fits.
QString bounded(QStringView text, qsizetype maxLength, qsizetype maxLines = -1);
// Whether `text` is shown whole within `maxLength` units and `maxLines` lines.
bool fits(QStringView text, qsizetype maxLength, qsizetype maxLines = -1);
// Whether `block(text)` shows `text` whole.
bool fitsBlock(QStringView text);
// `text` with each paragraph isolated, as described above; empty stays empty.
QString isolated(QStringView text);
// Whether `text` holds a character that can reorder its surroundings.
bool canReorder(QStringView text);

// For elided lines: bounded to `lineLength`, isolated.
QString line(QStringView text);
// For text shown whole: bounded to `blockLength` and `blockLines`, isolated.
QString block(QStringView text);

}
