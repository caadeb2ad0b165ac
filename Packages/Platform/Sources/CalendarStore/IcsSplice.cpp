/*
 * Edits iCalendar text by replacing byte ranges, so that whatever no edit touches keeps its exact
 * bytes. IcsText splits the text into unfolded lines that remember their byte range, and builds
 * the tree of components from the BEGIN and END lines. IcsLine takes a single unfolded line apart,
 * changes it and folds it again. IcsSplice collects edits as offsets into the original text, and
 * result() applies them in one pass. Line and component numbers therefore stay valid while edits
 * are being recorded.
 */
#include "CalendarStore/IcsSplice.h"

#include <algorithm>

namespace {

// `at` is where a physical line begins: a space or tab there makes it the rest of the line before.
// False at the end of the text, which ends the unfolding loop.
bool isFoldContinuation(const QByteArray& bytes, qsizetype at)
{
    return at < bytes.size() && (bytes[at] == ' ' || bytes[at] == '\t');
}

// The order matters: the '\r' is last only once the '\n' is gone. Both "\r\n" and a bare "\n" are
// handled, as is a last line without either.
QByteArray withoutLineEnd(QByteArrayView line)
{
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return line.toByteArray();
}

// Where a content line's parts are: the name ends at `nameEnd`; each parameter spans
// [begin, end) without its leading ';'; the value starts after the ':' at `colon`.
struct LineParts {
    qsizetype nameEnd = 0;
    QList<std::pair<qsizetype, qsizetype>> parameters;
    // Stays -1 for a line without a value.
    qsizetype colon = -1;
};

// For "DTSTART;TZID=X:1" the name ends at 7, the one parameter is [8, 14) and the colon is at 14.
LineParts partsOf(const QByteArray& line)
{
    LineParts parts;
    qsizetype at = 0;
    while (at < line.size() && line[at] != ';' && line[at] != ':')
        ++at;
    parts.nameEnd = at;
    while (at < line.size() && line[at] == ';') {
        const qsizetype begin = ++at;
        bool quoted = false;
        // Inside quotes ';' and ':' belong to the parameter's value, so a quoted value with a
        // colon does not end the parameters early.
        while (at < line.size() && (quoted || (line[at] != ';' && line[at] != ':'))) {
            if (line[at] == '"')
                quoted = !quoted;
            ++at;
        }
        parts.parameters.append({begin, at});
    }
    if (at < line.size() && line[at] == ':')
        parts.colon = at;
    return parts;
}

// Turns "\n" and "\N" into a line break and any other escaped character into itself, so "a\,b"
// gives "a,b". A backslash at the very end is kept.
QByteArray unescapedText(const QByteArray& value)
{
    QByteArray result;
    result.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            const char next = value[++i];
            result.append(next == 'n' || next == 'N' ? '\n' : next);
        } else {
            result.append(value[i]);
        }
    }
    return result;
}

}

IcsText::IcsText(QByteArray text)
    : m_bytes(std::move(text))
{
    const qsizetype firstEnd = m_bytes.indexOf('\n');
    // The first line decides the line end that new lines get; a text without line breaks gets
    // "\n".
    m_lineEnd = firstEnd > 0 && m_bytes[firstEnd - 1] == '\r' ? QByteArray("\r\n") : QByteArray("\n");

    qsizetype at = 0;
    while (at < m_bytes.size()) {
        Line line;
        line.begin = at;
        // One pass per physical line. Each line's range takes in its folds and last line break and
        // begins where the one before ended, so the ranges cover the text without gaps.
        do {
            const qsizetype newline = m_bytes.indexOf('\n', at);
            const qsizetype next = newline < 0 ? m_bytes.size() : newline + 1;
            QByteArrayView piece(m_bytes.constData() + at, next - at);
            if (at != line.begin)
                piece = piece.sliced(1); // the fold's leading space or tab
            if (line.begin == 0 && at == 0 && piece.startsWith("\xEF\xBB\xBF"))
                piece = piece.sliced(3); // a byte-order mark: kept in the bytes, not part of the line
            line.text += withoutLineEnd(piece);
            at = next;
        } while (isFoldContinuation(m_bytes, at));
        line.end = at;
        m_lines.append(std::move(line));
    }

    // The components begun and not yet ended, outermost first, as indexes into `m_components`.
    QList<int> open;
    m_componentOfLine.resize(m_lines.size(), -1);
    for (int i = 0; i < m_lines.size(); ++i) {
        const QByteArray& text = m_lines[i].text;
        const QByteArray name = IcsLine::name(text);
        if (name == "BEGIN") {
            Component component;
            component.kind = IcsLine::value(text).trimmed().toUpper();
            component.parent = open.isEmpty() ? -1 : open.last();
            component.beginLine = i;
            const int index = int(m_components.size());
            if (component.parent >= 0)
                m_components[component.parent].children.append(index);
            m_components.append(std::move(component));
            open.append(index);
            m_componentOfLine[i] = index;
            continue;
        }
        if (name == "END") {
            const QByteArray kind = IcsLine::value(text).trimmed().toUpper();
            // A mismatch is only noted: reading goes on, so the tree is built for badly nested
            // text too.
            if (open.isEmpty() || m_components[open.last()].kind != kind)
                m_wellNested = false;
            // An END that closes an outer component closes the ones left open inside it.
            for (qsizetype depth = open.size() - 1; depth >= 0; --depth) {
                if (m_components[open[depth]].kind != kind)
                    continue;
                // With BEGIN:A, BEGIN:B, END:A the line closes A, and B is taken off the stack
                // without an end line. An END that matches nothing open keeps its component at -1.
                m_components[open[depth]].endLine = i;
                m_componentOfLine[i] = open[depth];
                open.resize(depth);
                break;
            }
            continue;
        }
        m_componentOfLine[i] = open.isEmpty() ? -1 : open.last();
    }
    if (!open.isEmpty())
        m_wellNested = false;
}

qsizetype IcsText::begin(int component) const
{
    return m_lines[m_components[component].beginLine].begin;
}

// The offset just after the END line's line break; a component that was never closed reaches to
// the end of the text.
qsizetype IcsText::end(int component) const
{
    const int endLine = m_components[component].endLine;
    return endLine >= 0 ? m_lines[endLine].end : m_bytes.size();
}

bool IcsText::isClosed(int component) const
{
    return m_components[component].endLine >= 0;
}

// Gives only the component's own lines: those of nested components carry another index in
// `m_componentOfLine`. BEGIN, END and blank lines are left out.
QList<int> IcsText::propertyLines(int component) const
{
    QList<int> found;
    const Component& c = m_components[component];
    const int last = c.endLine >= 0 ? c.endLine : int(m_lines.size());
    for (int i = c.beginLine + 1; i < last; ++i) {
        if (m_componentOfLine[i] == component && !m_lines[i].text.trimmed().isEmpty())
            found.append(i);
    }
    return found;
}

int IcsText::firstProperty(int component, const QByteArray& name) const
{
    for (int line : propertyLines(component)) {
        if (IcsLine::name(m_lines[line].text) == name)
            return line;
    }
    return -1;
}

int IcsText::calendar() const
{
    for (int i = 0; i < m_components.size(); ++i) {
        if (m_components[i].kind == "VCALENDAR")
            return i;
    }
    return -1;
}

QList<int> IcsText::children(int component, const QByteArray& kind) const
{
    QList<int> found;
    for (int child : m_components[component].children) {
        if (m_components[child].kind == kind)
            found.append(child);
    }
    return found;
}

// Looks only at direct children of the first VCALENDAR. The UID is unescaped before comparing,
// since `uid` is plain text, and several components may share one.
QList<int> IcsText::componentsWithUid(const QByteArray& kind, const QString& uid) const
{
    QList<int> found;
    const int root = calendar();
    if (root < 0)
        return found;
    const QByteArray wanted = uid.toUtf8();
    for (int child : children(root, kind)) {
        const int line = firstProperty(child, "UID");
        if (line >= 0 && unescapedText(IcsLine::value(m_lines[line].text)) == wanted)
            found.append(child);
    }
    return found;
}

// Upper case, so callers compare with upper-case names however the file writes them.
QByteArray IcsLine::name(const QByteArray& line)
{
    return line.first(partsOf(line).nameEnd).trimmed().toUpper();
}

// Empty both for an empty value and for a line without a colon; the value is still escaped.
QByteArray IcsLine::value(const QByteArray& line)
{
    const qsizetype colon = partsOf(line).colon;
    return colon < 0 ? QByteArray() : line.sliced(colon + 1);
}

// The value comes back as written, including any quotes; an empty value differs from a missing
// parameter, which gives none.
std::optional<QByteArray> IcsLine::parameter(const QByteArray& line, const QByteArray& name)
{
    for (const auto& [begin, end] : partsOf(line).parameters) {
        const QByteArray parameter = line.sliced(begin, end - begin);
        const qsizetype equals = parameter.indexOf('=');
        if (equals > 0 && parameter.first(equals).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return parameter.sliced(equals + 1);
    }
    return std::nullopt;
}

// Replaces the first parameter of that name, or adds one just before the colon: "DTSTART:1" with
// VALUE and DATE becomes "DTSTART;VALUE=DATE:1". The value goes in as given, so the caller adds
// any quotes it needs.
QByteArray IcsLine::withParameter(const QByteArray& line, const QByteArray& name, const QByteArray& value)
{
    const LineParts parts = partsOf(line);
    for (const auto& [begin, end] : parts.parameters) {
        const qsizetype equals = line.indexOf('=', begin);
        // The search for '=' can run past this parameter into the next one or the value, hence the
        // check against `end`.
        if (equals > 0 && equals < end && line.sliced(begin, equals - begin).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.first(equals + 1) + value + line.sliced(end);
    }
    const qsizetype at = parts.colon >= 0 ? parts.colon : line.size();
    return line.first(at) + ';' + name + '=' + value + line.sliced(at);
}

QByteArray IcsLine::withValue(const QByteArray& line, const QByteArray& value)
{
    const qsizetype colon = partsOf(line).colon;
    return (colon < 0 ? line + ':' : line.first(colon + 1)) + value;
}

QByteArray IcsLine::withName(const QByteArray& line, const QByteArray& name)
{
    return name + line.sliced(partsOf(line).nameEnd);
}

// Splits a line into pieces of at most 75 bytes, not counting line ends. The leading space of a
// continuation counts, so 200 ASCII bytes become pieces of 75, 74 and 51. An empty line still
// gives one line end.
QByteArray IcsLine::folded(const QByteArray& line, const QByteArray& lineEnd)
{
    constexpr qsizetype width = 75;
    QByteArray result;
    qsizetype at = 0;
    bool first = true;
    do {
        qsizetype take = std::min(line.size() - at, first ? width : width - 1);
        // Never cut a UTF-8 sequence: back up to the byte that starts one.
        while (take > 1 && at + take < line.size() && (uchar(line[at + take]) & 0xC0) == 0x80)
            --take;
        if (!first)
            result.append(' ');
        result.append(line.constData() + at, take);
        result.append(lineEnd);
        at += take;
        first = false;
    } while (at < line.size());
    return result;
}

// The old range covers every fold of the line and its line break, and folded() brings a line break
// of its own.
void IcsSplice::replaceLine(int line, const QByteArray& unfolded)
{
    const IcsText::Line& old = m_text.lines()[line];
    m_edits.append({old.begin, old.end, IcsLine::folded(unfolded, m_text.lineEnd())});
}

void IcsSplice::removeLine(int line)
{
    const IcsText::Line& old = m_text.lines()[line];
    m_edits.append({old.begin, old.end, {}});
}

void IcsSplice::removeComponent(int component)
{
    m_edits.append({m_text.begin(component), m_text.end(component), {}});
}

// A line number equal to the number of lines inserts at the end of the text.
void IcsSplice::insertLinesBefore(int line, const QList<QByteArray>& unfolded)
{
    QByteArray bytes;
    for (const QByteArray& text : unfolded)
        bytes += IcsLine::folded(text, m_text.lineEnd());
    insert(line < m_text.lines().size() ? m_text.lines()[line].begin : m_text.bytes().size(), bytes);
}

void IcsSplice::insert(qsizetype offset, const QByteArray& bytes)
{
    m_edits.append({offset, offset, bytes});
}

// New properties go before the first nested component, so that they stay among the component's
// own; without one they go before its END line, which must then exist.
void IcsSplice::addProperties(int component, const QList<QByteArray>& unfolded)
{
    const IcsText::Component& c = m_text.components()[component];
    const int before = c.children.isEmpty() ? c.endLine : m_text.components()[c.children.first()].beginLine;
    insertLinesBefore(before, unfolded);
}

QByteArray IcsSplice::result() const
{
    QList<Edit> edits = m_edits;
    // Sorting by offset allows edits to be recorded in any order; being stable, it keeps
    // insertions at the same place in the order they were made.
    std::stable_sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.begin < b.begin; });
    const QByteArray& original = m_text.bytes();
    QByteArray result;
    result.reserve(original.size() + 256);
    qsizetype at = 0;
    for (const Edit& edit : edits) {
        if (edit.begin > at)
            result.append(original.constData() + at, edit.begin - at);
        result.append(edit.bytes);
        // Never moves back when ranges overlap: after removing [10, 50), an edit of [20, 30)
        // leaves `at` at 50, so removed bytes are not copied again.
        at = std::max(at, edit.end);
    }
    if (at < original.size())
        result.append(original.constData() + at, original.size() - at);
    return result;
}
