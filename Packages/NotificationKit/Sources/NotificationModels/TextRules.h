#pragma once

#include <QString>
#include <QStringView>

// The text rules that notification and conversation logic share.
namespace TextRules {

// Without white space and line breaks at either end (Unicode space separators, line and
// paragraph separators, tab, line feed, vertical tab, form feed, carriage return, next line).
QString trimmed(QStringView text);
// Whether the text is empty once trimmed, looked at in place (no copy of a long text).
bool isBlank(QStringView text);

// Without Unicode space separators and tabs at either end; line breaks are kept.
QString trimmedOfSpaces(QStringView text);

// On one line, for text shown where line breaks cannot be (tooltips): every run of white
// space, line breaks and other control characters becomes one space, none at either end.
// "tab\tand\nnewline" reads "tab and newline".
QString singleLine(QStringView text);

// The number of user-perceived characters (grapheme clusters).
qsizetype characterCount(const QString& text);

}
