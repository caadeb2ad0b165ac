#pragma once

#include <QString>

// The text of a help bubble: a key looked up in the program's string tables when shown,
// or a fixed text shown as it is.
struct HelpText {
    enum class Kind { Key, Verbatim };

    Kind kind = Kind::Verbatim;
    QString text;

    static HelpText key(const QString& key) { return { Kind::Key, key }; }
    static HelpText verbatim(const QString& text) { return { Kind::Verbatim, text }; }

    // Empty when nothing but white space and line breaks is left after trimming; a key is
    // judged by the key itself, so an empty key shows no bubble either.
    bool isEmpty() const { return text.trimmed().isEmpty(); }
    // What the bubble and the accessibility hint show.
    QString displayText() const;

    friend bool operator==(const HelpText&, const HelpText&) = default;
};
