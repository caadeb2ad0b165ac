/*
 * Builds JSON trees that keep key order and turns them into compact UTF-8 text. Building methods
 * change the tree in place and return it, so calls can be chained. Serializing starts from an
 * empty buffer and walks the tree depth first, appending to that one buffer, with keys and string
 * values going through the same escaping. An object's keys and values sit in two parallel vectors,
 * so both must grow together for a key to be written with its own value.
 */
#include "Json/OrderedJson.h"

#include "Clock/Date.h"

#include <cmath>

OrderedJson OrderedJson::array(std::initializer_list<OrderedJson> elements)
{
    OrderedJson json(Type::Array);
    json.m_elements.assign(elements.begin(), elements.end());
    return json;
}

OrderedJson& OrderedJson::insert(const QString& key, OrderedJson value)
{
    Q_ASSERT(m_type == Type::Object);
    m_keys.push_back(key);
    m_elements.push_back(std::move(value));
    return *this;
}

OrderedJson& OrderedJson::append(OrderedJson value)
{
    Q_ASSERT(m_type == Type::Array);
    m_elements.push_back(std::move(value));
    return *this;
}

QByteArray OrderedJson::toJson() const
{
    QByteArray out;
    write(out);
    return out;
}

// Escapes what JSON requires (quote, backslash, control characters). A lone surrogate has
// no UTF-8 form, so it is escaped as \uXXXX and reads back as the same UTF-16 text.
static void writeString(QByteArray& out, const QString& text)
{
    static const char hex[] = "0123456789abcdef";
    const auto escapeUnit = [&](char16_t u) {
        out += "\\u";
        for (int shift = 12; shift >= 0; shift -= 4)
            out += hex[(u >> shift) & 0xf];
    };
    out += '"';
    const qsizetype length = text.size();
    qsizetype runStart = 0;
    // Copies the pending stretch of plain characters in one conversion. Converting unit by unit
    // would split surrogate pairs, which have a UTF-8 form only together.
    const auto flush = [&](qsizetype end) {
        if (end > runStart)
            out += QStringView(text).mid(runStart, end - runStart).toUtf8();
    };
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t u = text.at(i).unicode();
        const char* escape = nullptr;
        switch (u) {
        case u'"': escape = "\\\""; break;
        case u'\\': escape = "\\\\"; break;
        case u'\b': escape = "\\b"; break;
        case u'\f': escape = "\\f"; break;
        case u'\n': escape = "\\n"; break;
        case u'\r': escape = "\\r"; break;
        case u'\t': escape = "\\t"; break;
        default: break;
        }
        // The length check makes a high surrogate at the very end count as lone, so it is escaped
        // below.
        const bool highWithLow = QChar::isHighSurrogate(u) && i + 1 < length && QChar::isLowSurrogate(text.at(i + 1).unicode());
        if (highWithLow) {
            ++i; // the pair is copied with its run
            continue;
        }
        const bool needsUnitEscape = !escape && (u < 0x20 || QChar::isSurrogate(u));
        if (!escape && !needsUnitEscape)
            continue;
        flush(i);
        if (escape)
            out += escape;
        else
            escapeUnit(u);
        // For a"b the quote at index 1 flushes a, writes \" and restarts the run at 2, so the
        // final flush copies b.
        runStart = i + 1;
    }
    flush(length);
    out += '"';
}

void OrderedJson::write(QByteArray& out) const
{
    switch (m_type) {
    case Type::Null:
        out += "null";
        break;
    case Type::Bool:
        out += m_bool ? "true" : "false";
        break;
    case Type::Number:
        out += std::isfinite(m_number) ? shortestDecimalText(m_number).toLatin1() : QByteArray("null");
        break;
    case Type::Integer:
        // Integers skip the double formatting, so 9007199254740993, which no double can hold,
        // keeps all its digits.
        out += QByteArray::number(qint64(m_integer));
        break;
    case Type::String:
        writeString(out, m_string);
        break;
    case Type::Array:
        out += '[';
        for (size_t i = 0; i < m_elements.size(); ++i) {
            if (i)
                out += ',';
            m_elements[i].write(out);
        }
        out += ']';
        break;
    case Type::Object:
        out += '{';
        for (size_t i = 0; i < m_elements.size(); ++i) {
            if (i)
                out += ',';
            writeString(out, m_keys[i]);
            out += ':';
            m_elements[i].write(out);
        }
        out += '}';
        break;
    }
}
