// The old text form of a string table:
//
//   /* A comment */
//   "key" = "value";
//   // another comment
//   unquotedKey = "value";
//   "key alone";          (the value is the key itself)
//
// optionally wrapped in { }. Quoted texts take the escapes \n \t \r \" \\ \a \b \f \v,
// octal \ddd and \Uxxxx / \uxxxx. The parser is a single loop over the text with no
// recursion; anything malformed makes the whole table unreadable.

#include "PropertyList/PropertyList.h"

#include <QStringDecoder>

namespace {

// Chooses one encoding and stays with it: a byte-order mark decides first, then the position of a
// zero byte in the first pair, and UTF-8 is what remains. Bytes that are invalid in the chosen
// encoding give nothing; no second encoding is tried. Empty input reaches the last line and
// decodes to an empty text.
std::optional<QString> decode(const QByteArray& bytes)
{
    const auto decodeWith = [&](QStringConverter::Encoding encoding, qsizetype skip) -> std::optional<QString> {
        QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
        // decode() returns a lazy result that is converted when it becomes a QString, so
        // hasError() has to be asked after this line. `skip` leaves the mark out, which would
        // otherwise become part of the text.
        QString text = decoder.decode(QByteArrayView(bytes).sliced(skip));
        if (decoder.hasError())
            return std::nullopt;
        return text;
    };
    if (bytes.startsWith("\xFF\xFE"))
        return decodeWith(QStringConverter::Utf16LE, 2);
    if (bytes.startsWith("\xFE\xFF"))
        return decodeWith(QStringConverter::Utf16BE, 2);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return decodeWith(QStringConverter::Utf8, 3);
    // UTF-16 without a mark shows as a zero byte beside every ASCII character.
    if (bytes.size() >= 2 && bytes.size() % 2 == 0) {
        // A text starting with a quote is 22 00 in little-endian order and 00 22 in big-endian, so
        // the first pair tells the two apart.
        if (bytes[0] != 0 && bytes[1] == 0)
            return decodeWith(QStringConverter::Utf16LE, 0);
        if (bytes[0] == 0 && bytes[1] != 0)
            return decodeWith(QStringConverter::Utf16BE, 0);
    }
    return decodeWith(QStringConverter::Utf8, 0);
}

class StringsTextParser {
public:
    explicit StringsTextParser(const QString& text) : m_text(text) { }

    // Reads one entry per turn of the loop. A turn that does not return has consumed at least a
    // `;`, so the loop ends on any input.
    std::optional<PropertyList::StringTable> parse()
    {
        PropertyList::StringTable table;
        if (!skipIgnorable())
            return std::nullopt;
        const bool braced = peek() == u'{';
        if (braced)
            ++m_position;
        for (;;) {
            if (!skipIgnorable())
                return std::nullopt;
            // Running out of text is the normal end of a bare table, but inside braces it means
            // the closing one is missing. An empty text therefore gives an empty table, not a
            // failure.
            if (atEnd())
                return braced ? std::nullopt : std::optional(table);
            if (braced && peek() == u'}') {
                ++m_position;
                // After the closing brace just white space and comments may follow; a further
                // entry makes the table unreadable.
                if (!skipIgnorable() || !atEnd())
                    return std::nullopt;
                return table;
            }
            auto key = readString();
            if (!key || !skipIgnorable())
                return std::nullopt;
            // The key stands in as the value until a `=` is seen, so `"Cancel";` yields Cancel ->
            // Cancel.
            QString value = *key;
            if (peek() == u'=') {
                ++m_position;
                if (!skipIgnorable())
                    return std::nullopt;
                auto text = readString();
                if (!text || !skipIgnorable())
                    return std::nullopt;
                value = *text;
            }
            if (peek() != u';')
                return std::nullopt;
            ++m_position;
            // A key that occurs twice keeps its last value, since insert() replaces the earlier
            // one.
            table.insert(*key, value);
        }
    }

private:
    bool atEnd() const { return m_position >= m_text.size(); }
    // Past the end this gives a null character, which equals no punctuation the parser looks for,
    // so callers can compare without testing for the end first.
    QChar peek() const { return atEnd() ? QChar() : m_text[m_position]; }
    QChar peekAt(qsizetype offset) const
    {
        return m_position + offset < m_text.size() ? m_text[m_position + offset] : QChar();
    }

    // Skips white space and comments; false for a comment that never ends.
    bool skipIgnorable()
    {
        while (!atEnd()) {
            if (peek().isSpace()) {
                ++m_position;
            } else if (peek() == u'/' && peekAt(1) == u'/') {
                const qsizetype end = m_text.indexOf(u'\n', m_position);
                m_position = end < 0 ? m_text.size() : end + 1;
            } else if (peek() == u'/' && peekAt(1) == u'*') {
                const qsizetype end = m_text.indexOf(QStringLiteral("*/"), m_position + 2);
                if (end < 0)
                    return false;
                m_position = end + 2;
            } else {
                break;
            }
        }
        return true;
    }

    static bool isUnquotedCharacter(QChar c)
    {
        return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'+' || c == u'/'
            || c == u':' || c == u'.' || c == u'-';
    }

    std::optional<QString> readString()
    {
        if (peek() == u'"')
            return readQuoted();
        const qsizetype start = m_position;
        while (!atEnd() && isUnquotedCharacter(peek()))
            ++m_position;
        // A character that can start neither form of text, such as a stray `=`, is refused here.
        if (m_position == start)
            return std::nullopt;
        return m_text.mid(start, m_position - start);
    }

    std::optional<QString> readQuoted()
    {
        ++m_position; // the opening quote
        QString result;
        while (!atEnd()) {
            // The position moves on before the character is examined, so on return it already
            // stands behind the closing quote.
            const QChar c = m_text[m_position++];
            if (c == u'"')
                return result;
            if (c != u'\\') {
                result.append(c);
                continue;
            }
            if (atEnd())
                return std::nullopt;
            const QChar escaped = m_text[m_position++];
            switch (escaped.unicode()) {
            case 'n': result.append(u'\n'); break;
            case 't': result.append(u'\t'); break;
            case 'r': result.append(u'\r'); break;
            case 'a': result.append(QChar(0x07)); break;
            case 'b': result.append(QChar(0x08)); break;
            case 'f': result.append(QChar(0x0C)); break;
            case 'v': result.append(QChar(0x0B)); break;
            case 'U':
            case 'u':
                // Gives one UTF-16 unit, at most FFFF. A character beyond that range takes two
                // escapes in a row, as in \UD83D\UDE00, whose units join in the result.
                result.append(QChar(char16_t(readDigits(16, 4))));
                break;
            default:
                if (escaped >= u'0' && escaped <= u'7') {
                    // The first octal digit was already consumed, so step back and let readDigits
                    // count it among its three. \101 becomes 1*64 + 0*8 + 1 = 65, the letter A.
                    --m_position;
                    result.append(QChar(char16_t(readDigits(8, 3))));
                } else {
                    result.append(escaped); // \" \\ \' and any other character stand for themselves
                }
            }
        }
        return std::nullopt; // no closing quote
    }

    // Stops at the first character that is no digit of `base` and leaves it unread, so \7x gives 7
    // followed by an ordinary x.
    uint readDigits(int base, int maximumDigits)
    {
        uint value = 0;
        for (int i = 0; i < maximumDigits && !atEnd(); ++i) {
            const char16_t c = peek().unicode();
            int v = -1;
            if (c >= u'0' && c <= u'9')
                v = c - u'0';
            else if (c >= u'a' && c <= u'f')
                v = c - u'a' + 10;
            else if (c >= u'A' && c <= u'F')
                v = c - u'A' + 10;
            if (v < 0 || v >= base)
                break;
            value = value * uint(base) + uint(v);
            ++m_position;
        }
        return value;
    }

    // A reference, not a copy: the text must outlive the parser.
    const QString& m_text;
    qsizetype m_position = 0;
};

}

std::optional<PropertyList::StringTable> PropertyList::readStringsText(const QByteArray& bytes)
{
    // The limit is checked on the raw bytes, before decoding allocates a second buffer; exactly
    // maximumSize is still accepted.
    if (bytes.size() > maximumSize)
        return std::nullopt;
    const auto text = decode(bytes);
    if (!text)
        return std::nullopt;
    return StringsTextParser(*text).parse();
}
