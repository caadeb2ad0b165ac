#pragma once

#include <QString>
#include <QStringView>

#include <gtest/gtest.h>

// Outside names and lines of a hundred thousand characters and more, and what a view may
// show of them: a part that starts the text, at most a line's length, cut with "…", and
// wrapped in an isolate when the text can reorder its surroundings.
namespace LongText {

// `length` characters of words, ending in a letter (as a trimmed name does); with
// `reordering`, a right-to-left override opens near the start and is never closed.
inline QString of(qsizetype length, bool reordering = false)
{
    const QString lead = reordering ? QStringLiteral("Mia \u202Egnp.exe ") : QString();
    const QString words = QStringLiteral("harbour lights on the water ");
    QString text = (lead + words.repeated((length - lead.size()) / words.size() + 1)).first(length);
    text.back() = u's';
    return text;
}

// Whether `shown` is such a part of `whole`, at most `maxLength` units of it.
inline testing::AssertionResult isShownPart(QStringView shown, QStringView whole, qsizetype maxLength, bool reordering)
{
    const auto failure = [&](const char* why) {
        return testing::AssertionFailure() << why << " (" << shown.size() << " units shown of " << whole.size()
                                           << ", starting \"" << shown.first(qMin<qsizetype>(shown.size(), 40)).toString().toStdString()
                                           << "\")";
    };
    QStringView part = shown;
    if (reordering) {
        if (part.startsWith(u'\u200F'))
            part = part.sliced(1);
        if (!part.startsWith(u'\u2068') || !part.endsWith(u'\u2069'))
            return failure("not isolated");
        part = part.sliced(1).chopped(1);
        while (part.endsWith(u'\u202C'))
            part.chop(1); // the override closed inside the isolate
    }
    if (!part.endsWith(u'\u2026'))
        return failure("not cut with an ellipsis");
    part.chop(1);
    if (part.size() > maxLength)
        return failure("longer than a line");
    if (part.size() < maxLength / 2 || !whole.startsWith(part))
        return failure("not the start of the text");
    return testing::AssertionSuccess();
}

}
