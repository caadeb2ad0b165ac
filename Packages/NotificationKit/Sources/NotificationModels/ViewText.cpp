#include "NotificationModels/ViewText.h"

#include <QTextBoundaryFinder>
#include <QList>

namespace ViewText {

namespace {

constexpr char16_t lre = u'\u202A', rle = u'\u202B', pdf = u'\u202C', lro = u'\u202D', rlo = u'\u202E';
constexpr char16_t lri = u'\u2066', rli = u'\u2067', fsi = u'\u2068', pdi = u'\u2069';
constexpr char16_t rlm = u'\u200F';

bool isLineBreak(QStringView text, qsizetype i)
{
    switch (text[i].unicode()) {
    case u'\r':
        return i + 1 >= text.size() || text[i + 1] != u'\n'; // a CR LF pair breaks at its LF
    case u'\n': case u'\u0085': case u'\u2028': case u'\u2029':
        return true;
    default:
        return false;
    }
}

// Where a part of at most `maxLength` units and `maxLines` lines ends (before the break
// that would start one line too many); `text.size()` when all of it fits.
qsizetype partEnd(QStringView text, qsizetype maxLength, qsizetype maxLines)
{
    const qsizetype limit = qMin(text.size(), qMax<qsizetype>(0, maxLength));
    if (maxLines >= 0) {
        qsizetype lines = 1;
        for (qsizetype i = 0; i < limit; ++i) {
            if (isLineBreak(text, i) && ++lines > maxLines)
                return text[i] == u'\n' && i > 0 && text[i - 1] == u'\r' ? i - 1 : i;
        }
    }
    return limit;
}

// The grapheme boundary at or before `end`. Only a window around the end is read: the
// boundaries there depend on a few characters before and after it, never on the whole text.
qsizetype graphemeBoundaryBefore(QStringView text, qsizetype end)
{
    constexpr qsizetype context = 64;
    const qsizetype windowStart = qMax<qsizetype>(0, end - 4 * context);
    const QStringView window = text.sliced(windowStart, qMin(text.size(), end + context) - windowStart);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, window);
    finder.setPosition(end - windowStart);
    qsizetype boundary = finder.isAtBoundary() ? end - windowStart : finder.toPreviousBoundary();
    if (boundary > 0 || windowStart == 0)
        return boundary < 0 ? 0 : windowStart + boundary;
    // One cluster longer than the window (a letter under hundreds of marks): cut between
    // code points at least.
    return text[end].isLowSurrogate() && end > 0 ? end - 1 : end;
}

}

bool fits(QStringView text, qsizetype maxLength, qsizetype maxLines)
{
    return partEnd(text, maxLength, maxLines) >= text.size();
}

bool fitsBlock(QStringView text)
{
    return fits(text, blockLength, blockLines);
}

QString bounded(QStringView text, qsizetype maxLength, qsizetype maxLines)
{
    qsizetype end = partEnd(text, maxLength, maxLines);
    if (end >= text.size())
        return text.toString();
    end = graphemeBoundaryBefore(text, end);
    while (end > 0 && text[end - 1].isSpace())
        --end;
    QString part;
    part.reserve(end + 1);
    part.append(text.first(end));
    part.append(QChar(ellipsis));
    return part;
}

bool canReorder(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        }
        switch (QChar::direction(c)) {
        case QChar::DirR: case QChar::DirAL: case QChar::DirAN:
        case QChar::DirLRE: case QChar::DirRLE: case QChar::DirLRO: case QChar::DirRLO: case QChar::DirPDF:
        case QChar::DirLRI: case QChar::DirRLI: case QChar::DirFSI: case QChar::DirPDI:
            return true;
        default:
            break;
        }
    }
    return false;
}

QString isolated(QStringView text)
{
    if (!canReorder(text))
        return text.toString();
    QString shown;
    shown.reserve(text.size() + 8);
    // The embeddings and isolates the text opened and has not closed yet, innermost last.
    QList<char16_t> open;
    const auto openParagraph = [&](qsizetype from) {
        qsizetype to = from;
        while (to < text.size() && QChar::direction(text[to].unicode()) != QChar::DirB)
            ++to;
        if (text.sliced(from, to - from).isRightToLeft())
            shown.append(QChar(rlm));
        shown.append(QChar(fsi));
    };
    const auto closeParagraph = [&] {
        while (!open.isEmpty())
            shown.append(QChar(open.takeLast() == fsi ? pdi : pdf));
        shown.append(QChar(pdi));
    };
    openParagraph(0);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        switch (c) {
        case lre: case rle: case lro: case rlo:
            open.append(pdf);
            break;
        case lri: case rli: case fsi:
            open.append(fsi);
            break;
        case pdf:
            if (open.isEmpty() || open.last() != pdf)
                continue; // it would close nothing of the text's own
            open.removeLast();
            break;
        case pdi:
            if (!open.contains(fsi))
                continue; // it would close the isolate around the text
            while (open.takeLast() != fsi) {}
            break;
        default:
            if (QChar::direction(c) == QChar::DirB) {
                closeParagraph();
                shown.append(QChar(c));
                if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                    shown.append(text[++i]); // a CR LF pair is one break
                if (i + 1 < text.size())
                    openParagraph(i + 1);
                else
                    return shown;
                continue;
            }
        }
        shown.append(QChar(c));
    }
    closeParagraph();
    return shown;
}

QString line(QStringView text)
{
    return isolated(bounded(text, lineLength));
}

QString block(QStringView text)
{
    return isolated(bounded(text, blockLength, blockLines));
}

}
