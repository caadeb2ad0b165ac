#include "WidgetsPanel/Notes/NoteTextSplice.h"

#include <algorithm>

std::optional<NoteTextSplice> NoteTextSplice::between(QStringView before, QStringView after, qsizetype offset)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before[head] == after[head])
        ++head;
    if (head == before.size() && head == after.size())
        return std::nullopt;
    // Most emoji share their first half: the splice takes the whole pair, never its second half.
    if (head > 0 && before[head - 1].isHighSurrogate())
        --head;
    // The common end may not reach into the common start.
    qsizetype tail = 0;
    while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    if (tail > 0 && before[before.size() - tail].isLowSurrogate())
        --tail;
    return NoteTextSplice{ offset + head, before.size() - head - tail,
                           after.sliced(head, after.size() - head - tail).toString() };
}
