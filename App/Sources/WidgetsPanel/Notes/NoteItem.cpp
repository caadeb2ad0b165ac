#include "WidgetsPanel/Notes/NoteItem.h"

#include "Clock/PlausibleDate.h"

#include <QCoreApplication>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// How much of a text's start is read to find `count` characters: room for long clusters
// (flags, joined emoji, a few marks) on every one of them.
qsizetype windowForCharacters(int count)
{
    return qsizetype(count) * 32 + 256;
}

// `start` cut after `count` characters with "…"; `start` whole when it has no more and
// nothing follows it (`more` false). When more follows, the window's own end may fall inside
// a character, so the cut is at most at the last boundary before it.
QString cutAtCharacters(const QString& start, bool more, int count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, start);
    int seen = 0;
    qsizetype last = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype at = finder.position();
        if (more && at == start.size())
            break;
        last = at;
        if (++seen == count)
            return at < start.size() || more ? start.left(at) + QChar(0x2026) : start;
    }
    return more ? start.left(last) + QChar(0x2026) : start;
}

}

namespace NoteText {

QString truncated(QStringView text, int count)
{
    const qsizetype window = windowForCharacters(count);
    return cutAtCharacters(text.left(window).toString(), text.size() > window, count);
}

QString trimmed(const QString& text)
{
    // QString::trimmed knows every Unicode white space and line end, U+0085 and U+2028 too.
    return text.trimmed();
}

QString asEditorHolds(QString text)
{
    // The line ends a text document knows (and its frame marks) read back as LF; a CR before
    // an LF is the same line end.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar& character : text) {
        switch (character.unicode()) {
        case u'\r':
        case QChar::LineSeparator:
        case QChar::ParagraphSeparator:
        case 0xfdd0:
        case 0xfdd1:
            character = u'\n';
            break;
        case QChar::Nbsp:
            character = u' ';
            break;
        default:
            break;
        }
    }
    return text;
}

}

QString NoteItem::displayTitle() const
{
    const QString shown = NoteText::trimmed(title);
    return shown.isEmpty() ? QCoreApplication::translate("Notes", "Untitled") : shown;
}

QString NoteItem::snippet() const
{
    // QStringView::trimmed knows the same white space and line ends as QString::trimmed.
    const QStringView text = QStringView(body).trimmed();
    if (text.isEmpty())
        return QCoreApplication::translate("Notes", "No content");
    constexpr int shown = 120;
    const qsizetype window = windowForCharacters(shown);
    QString line = text.left(window).toString();
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return cutAtCharacters(line, text.size() > window, shown);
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

void sortNewestFirst(QList<NoteItem>& notes)
{
    std::stable_sort(notes.begin(), notes.end(), [](const NoteItem& a, const NoteItem& b) { return a.updatedAt > b.updatedAt; });
}

QString encodedNoteList(const QList<NoteItem>& notes)
{
    auto array = OrderedJson::array();
    for (const NoteItem& note : notes)
        array.append(note.json());
    return QString::fromUtf8(array.toJson());
}
