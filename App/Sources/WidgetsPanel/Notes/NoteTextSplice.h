#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// One edit of a text: `removed` code units from `position` replaced by `inserted`. The two
// note editors send their typing to the store as splices, so an edit lands in the store's
// current text instead of replacing it with an editor's copy of the whole.
struct NoteTextSplice {
    qsizetype position = 0;
    qsizetype removed = 0;
    QString inserted;

    friend bool operator==(const NoteTextSplice&, const NoteTextSplice&) = default;

    // The one splice that turns `before` into `after` (their common start and end kept),
    // placed `offset` code units further on; nothing when the two are equal. Its ends never
    // fall inside a surrogate pair.
    static std::optional<NoteTextSplice> between(QStringView before, QStringView after, qsizetype offset = 0);

    qsizetype end() const { return position + removed; }
    // Whether it applies to a text of `size` code units.
    bool fits(qsizetype size) const { return position >= 0 && removed >= 0 && end() <= size; }
    // The same splice `by` code units earlier.
    NoteTextSplice shifted(qsizetype by) const { return { position - by, removed, inserted }; }
    // Applies it; the splice must fit.
    void applyTo(QString& text) const { text.replace(position, removed, inserted); }
};
