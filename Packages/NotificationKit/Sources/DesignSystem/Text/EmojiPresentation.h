#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>
#include <QSyntaxHighlighter>
#include <QtQml/qqmlregistration.h>

// Draws the emoji of an editable or selectable text (a TextEdit's document) with the colour
// emoji face alone, so they show in colour and a joined sequence shapes as one glyph (see
// EmojiClusters). Only the drawing changes: the text, its selection and what is copied stay.
// `TextEdit { EmojiPresentation { document: parent.textDocument } }`.
class EmojiPresentation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument* document READ document WRITE setDocument NOTIFY documentChanged)

public:
    // A paragraph longer than this is left to the font fallback, so typing into a long paste
    // does not scan it whole at every key.
    static constexpr int longestParagraph = 20000;

    explicit EmojiPresentation(QObject* parent = nullptr);

    QQuickTextDocument* document() const { return m_document; }
    void setDocument(QQuickTextDocument* document);

signals:
    void documentChanged();

private:
    class Highlighter;

    QPointer<QQuickTextDocument> m_document;
    QPointer<Highlighter> m_highlighter;
};
