#pragma once

#include <QString>

// Translates the English texts of the program's sample contents (sample events, sample
// forecasts) into German, French or Spanish, chosen by the first two letters of the
// preferred language; any other language, and any text without an entry, stays English.
namespace SampleText {

QString t(const QString& english);

}
