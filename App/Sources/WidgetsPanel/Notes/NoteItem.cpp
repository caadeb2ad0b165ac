#include "WidgetsPanel/Notes/NoteItem.h"

#include "Clock/PlausibleDate.h"

#include <QCoreApplication>
#include <QTextBoundaryFinder>

namespace NoteText {

QString truncated(const QString& text, int count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int seen = 0;
    while (finder.toNextBoundary() != -1) {
        if (++seen == count) {
            const qsizetype end = finder.position();
            return end < text.size() ? text.left(end) + QChar(0x2026) : text;
        }
    }
    return text;
}

QString trimmed(const QString& text)
{
    // QString::trimmed knows every Unicode white space and line end, U+0085 and U+2028 too.
    return text.trimmed();
}

}

QString NoteItem::displayTitle() const
{
    const QString shown = NoteText::trimmed(title);
    return shown.isEmpty() ? QCoreApplication::translate("Notes", "Untitled") : shown;
}

QString NoteItem::snippet() const
{
    const QString text = NoteText::trimmed(body);
    if (text.isEmpty())
        return QCoreApplication::translate("Notes", "No content");
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return NoteText::truncated(line, 120);
}

QString NoteItem::idText(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

OrderedJson NoteItem::json() const
{
    auto object = OrderedJson::object();
    object.insert(QStringLiteral("id"), idText(id));
    object.insert(QStringLiteral("title"), title);
    object.insert(QStringLiteral("body"), body);
    object.insert(QStringLiteral("createdAt"), createdAt.secondsSinceReferenceDate);
    object.insert(QStringLiteral("updatedAt"), updatedAt.secondsSinceReferenceDate);
    return object;
}

Decoded<NoteItem> NoteItem::fromJson(const QJsonValue& value)
{
    JsonObjectReader reader(value, QStringLiteral("note"));
    NoteItem note;
    const QString id = reader.string(QStringLiteral("id"));
    note.title = reader.string(QStringLiteral("title"));
    note.body = reader.string(QStringLiteral("body"));
    note.createdAt = {reader.number(QStringLiteral("createdAt"))};
    note.updatedAt = {reader.number(QStringLiteral("updatedAt"))};
    if (reader.failed())
        return reader.error();
    // A damaged date keeps the note: it reads as the reference date (2001), so the note sorts
    // after every dated one until its next change dates it anew.
    for (Date* date : { &note.createdAt, &note.updatedAt })
        if (!PlausibleDate::contains(*date))
            *date = Date{};
    note.id = QUuid::fromString(id);
    if (note.id.isNull())
        return DecodingError::dataCorrupted(QStringLiteral("note id is not a UUID"));
    return note;
}
