#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// A calendar's text as its content lines and components, each knowing the bytes it spans,
// so that a change replaces exactly the lines it touches and every other byte stays as the
// file had it (folding, escapes, property order, line ends).
class IcsText {
public:
    struct Line {
        qsizetype begin = 0; // first byte of its first physical line
        qsizetype end = 0;   // after the line end of its last physical line
        QByteArray text;     // unfolded, without the line end
    };
    struct Component {
        QByteArray kind; // upper-case: "VEVENT"
        int parent = -1;
        int beginLine = 0;
        int endLine = -1; // -1: never closed
        QList<int> children;
    };

    explicit IcsText(QByteArray text);

    const QByteArray& bytes() const { return m_bytes; }
    const QList<Line>& lines() const { return m_lines; }
    const QList<Component>& components() const { return m_components; }
    // "\r\n" or "\n", as the text's first line ends.
    const QByteArray& lineEnd() const { return m_lineEnd; }

    // The byte range of a component, from its BEGIN line to after its END line.
    qsizetype begin(int component) const;
    qsizetype end(int component) const;
    bool isClosed(int component) const;
    // Whether every END closes the innermost open component and every component is closed:
    // the nesting libical reads (an END there closes whatever is innermost) is then this one.
    bool isWellNested() const { return m_wellNested; }
    // The lines of the component's own properties (not of its children), in order.
    QList<int> propertyLines(int component) const;
    // Its first own property line of that name, or -1.
    int firstProperty(int component, const QByteArray& name) const;
    // The components of `kind` inside the (first) VCALENDAR whose UID is `uid`, in file order.
    QList<int> componentsWithUid(const QByteArray& kind, const QString& uid) const;
    // The first VCALENDAR, or -1.
    int calendar() const;
    // The children of `component` of `kind`, in order.
    QList<int> children(int component, const QByteArray& kind) const;

private:
    QByteArray m_bytes;
    QByteArray m_lineEnd;
    QList<Line> m_lines;
    QList<Component> m_components;
    QList<int> m_componentOfLine; // the innermost component a line stands in (-1 outside)
    bool m_wellNested = true;
};

// One unfolded content line ("NAME;PARAM=value:VALUE") taken apart and put together again.
namespace IcsLine {
// The name, upper-case.
QByteArray name(const QByteArray& line);
// Everything after the first ':' outside quotes, as written (escapes kept).
QByteArray value(const QByteArray& line);
// A parameter's value as written (quotes kept); none when absent. Names compare without case.
std::optional<QByteArray> parameter(const QByteArray& line, const QByteArray& name);
// The line with the parameter set to `value` (in place when present, else appended).
QByteArray withParameter(const QByteArray& line, const QByteArray& name, const QByteArray& value);
QByteArray withValue(const QByteArray& line, const QByteArray& value);
QByteArray withName(const QByteArray& line, const QByteArray& name);
// The line folded at 75 octets (never inside a UTF-8 sequence), each piece ended by `lineEnd`.
QByteArray folded(const QByteArray& line, const QByteArray& lineEnd);
}

// Edits over an IcsText: byte ranges replaced or inserted, applied at once. Ranges must not
// overlap; insertions at one offset keep the order they were made in.
class IcsSplice {
public:
    explicit IcsSplice(const IcsText& text)
        : m_text(text)
    {
    }

    // A content line replaced by `unfolded`, folded anew; the other lines keep their bytes.
    void replaceLine(int line, const QByteArray& unfolded);
    void removeLine(int line);
    void removeComponent(int component);
    // Unfolded lines inserted before line `line`.
    void insertLinesBefore(int line, const QList<QByteArray>& unfolded);
    // Bytes inserted at `offset` as they are.
    void insert(qsizetype offset, const QByteArray& bytes);
    // Unfolded property lines added to a component: after its last own property, before
    // its first child and its END line.
    void addProperties(int component, const QList<QByteArray>& unfolded);

    bool isEmpty() const { return m_edits.isEmpty(); }
    QByteArray result() const;

private:
    struct Edit {
        qsizetype begin;
        qsizetype end;
        QByteArray bytes;
    };
    const IcsText& m_text;
    QList<Edit> m_edits;
};
