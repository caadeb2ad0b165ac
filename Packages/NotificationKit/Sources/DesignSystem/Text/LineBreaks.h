#pragma once

#include <QStringView>

namespace LineBreaks {

// The longest stretch of `text`, in code units, with no line break opportunity inside it (the
// Unicode line breaking rules, as Qt's text layout reads them). Laying out a paragraph that
// wraps at word boundaries costs about the square of its longest such stretch (each line reads
// on to the next opportunity before it falls back to breaking anywhere): an editor showing a
// stretch of thousands of characters (base64, minified JSON) wraps it anywhere instead.
qsizetype longestUnbrokenRun(QStringView text);

}
