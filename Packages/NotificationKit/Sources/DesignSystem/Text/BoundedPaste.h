#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

// A paste into a field that holds its whole text (a reply, a caption, a form's message): such
// a field lays out all it holds at every change, so a paste leaves it at most `fieldLimit`
// code units, the length Qt's single-line fields keep by default; a longer clipboard's text is
// cut between two characters. A note's editor holds a part of its note instead and takes any
// paste whole (NoteBodyEditor). In QML a field pastes through a BoundedPasteField, which says
// when a paste was cut, and takes its wrapMode from `BoundedPaste.wrapsAnywhere(text)` (see
// LineBreaks).
class BoundedPaste : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr int fieldLimit = 32767;

    explicit BoundedPaste(QObject* parent = nullptr);

    // At most `room` code units of `text`'s start, ending between two characters.
    static QString fitting(const QString& text, qsizetype room);

    // Pastes the clipboard's text over the selection of `field` (a TextEdit or a TextArea), as
    // much of it as leaves the field at most `fieldLimit` code units; whether some was left out.
    static bool pasteInto(QQuickItem* field);

    Q_INVOKABLE bool wrapsAnywhere(const QString& text) const;
};
