#pragma once

#include <QStringView>

namespace LineBreaks {

// Laying out a paragraph that wraps at word boundaries costs about the square of its longest
// stretch without a line break opportunity (each line reads on to the next opportunity before
// it falls back to breaking anywhere): a text holding a stretch longer than this (base64, a
// minified line) is wrapped anywhere instead, which costs its length.
constexpr qsizetype wrappedAnywhereAbove = 1024;

// The longest stretch of `text`, in code units, with no line break opportunity inside it (the
// Unicode line breaking rules, as Qt's text layout reads them).
qsizetype longestUnbrokenRun(QStringView text);
// Whether `text` is better wrapped anywhere than at word boundaries (see above).
inline bool wrapsAnywhere(QStringView text)
{
    return text.size() > wrappedAnywhereAbove && longestUnbrokenRun(text) > wrappedAnywhereAbove;
}

}
