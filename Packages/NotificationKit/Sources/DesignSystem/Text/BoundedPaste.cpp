/*
 * Pastes clipboard text into a QML text field without exceeding its limit. The room left is worked
 * out from the field's properties, the text is cut to it, and the selection is replaced through
 * the field's own methods.
 */
#include "DesignSystem/Text/BoundedPaste.h"

#include "DesignSystem/Text/LineBreaks.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTextBoundaryFinder>

#include <algorithm>

BoundedPaste::BoundedPaste(QObject* parent)
    : QObject(parent)
{
}

QString BoundedPaste::fitting(const QString& text, qsizetype room)
{
    if (room <= 0)
        return {};
    if (text.size() <= room)
        return text;
    // The boundary rules read the characters on both sides of the cut.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text.constData(), room + 1);
    characters.setPosition(room);
    // With room 3, "ab😀c" would be cut inside the emoji's two code units, so the cut moves back to
    // 2 and leaves "ab".
    const qsizetype cut = characters.isAtBoundary() ? room : std::max<qsizetype>(0, characters.toPreviousBoundary());
    return text.left(cut);
}

bool BoundedPaste::pasteInto(QQuickItem* field)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!field || !clipboard)
        return false;
    const int start = field->property("selectionStart").toInt();
    const int end = field->property("selectionEnd").toInt();
    // The selection is about to be replaced, so its length counts as room: a full field with 100
    // units selected can take 100.
    const int kept = field->property("length").toInt() - (end - start);
    const QString clipboardText = clipboard->text();
    const QString pasted = fitting(clipboardText, fieldLimit - kept);
    // When nothing fits or the clipboard has no text, the selection is left alone rather than
    // deleted.
    if (!pasted.isEmpty()) {
        QMetaObject::invokeMethod(field, "remove", Q_ARG(int, start), Q_ARG(int, end));
        QMetaObject::invokeMethod(field, "insert", Q_ARG(int, start), Q_ARG(QString, pasted));
    }
    return pasted.size() < clipboardText.size();
}

bool BoundedPaste::wrapsAnywhere(const QString& text) const
{
    return LineBreaks::wrapsAnywhere(text);
}
