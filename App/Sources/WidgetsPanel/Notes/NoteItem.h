#pragma once

#include "Clock/Date.h"
#include "Json/JsonDecoding.h"
#include "Json/OrderedJson.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <QUuid>

// One note of the notes widget; the list is kept newest `updatedAt` first.
struct NoteItem {
    QUuid id;
    QString title; // trimmed when it comes through an update; may be empty
    QString body;  // exactly as typed
    Date createdAt;
    Date updatedAt;

    friend bool operator==(const NoteItem&, const NoteItem&) = default;

    // The trimmed title, or "Untitled".
    QString displayTitle() const;
    // The sidebar's one-line preview: the trimmed body with line feeds as spaces, cut at 120
    // characters with "…"; "No content" when nothing is left. Reads only the start of the body.
    QString snippet() const;

    // {"id","title","body","createdAt","updatedAt"}, dates as seconds since 2001.
    OrderedJson json() const;
    static Decoded<NoteItem> fromJson(const QJsonValue& value);
    // The canonical upper-case form without braces.
    static QString idText(const QUuid& id);
};

// Newest `updatedAt` first; notes of the same moment keep their order.
void sortNewestFirst(QList<NoteItem>& notes);
// The stored form of a notes list: a compact JSON array of the notes.
QString encodedNoteList(const QList<NoteItem>& notes);

namespace NoteText {

// The first `count` user-perceived characters of `text` followed by "…", or `text` itself
// when it has no more than `count`. Only a window of the text's start is read, so a note of
// megabytes costs what a short one does; a start of pathological length (thousands of marks
// on one character) is cut earlier, at the last whole character of that window.
QString truncated(QStringView text, int count);
// Trimmed of white space and line ends at both ends.
QString trimmed(const QString& text);
// What a note editor's field holds once `text` went into it: a plain text field reads each
// line end back as LF (CR LF, CR, the Unicode line and paragraph separators) and a no-break
// space as a space. A paste that goes into the note before the field shows it is made this.
QString asEditorHolds(QString text);

}
