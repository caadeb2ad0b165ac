/*
 * Tracks whether the last paste into a field was shortened. A paste sets the flag from its result;
 * a new field, a starting send or another text change clears it, and the notice text follows from
 * it.
 */
#include "DesignSystem/Text/BoundedPasteField.h"

#include "DesignSystem/Text/BoundedPaste.h"

#include <QLocale>
#include <QScopedValueRollback>

BoundedPasteField::BoundedPasteField(QObject* parent)
    : QObject(parent)
{
}

void BoundedPasteField::setField(QQuickItem* field)
{
    if (field == m_field)
        return;
    // Otherwise edits in the former field would still clear the notice of the new one.
    disconnect(m_textConnection);
    m_field = field;
    // Connected by name because QQuickItem itself declares no textChanged signal.
    if (field)
        m_textConnection = connect(field, SIGNAL(textChanged()), this, SLOT(fieldTextChanged()));
    setCut(false);
    emit fieldChanged();
}

void BoundedPasteField::setSending(bool sending)
{
    if (sending == m_sending)
        return;
    m_sending = sending;
    if (sending)
        setCut(false);
    emit sendingChanged();
}

QString BoundedPasteField::notice() const
{
    if (!m_cut)
        return {};
    return tr("The paste was cut: this field holds at most %1 characters.").arg(QLocale().toString(BoundedPaste::fieldLimit));
}

void BoundedPasteField::paste()
{
    if (!m_field)
        return;
    bool cut = false;
    {
        // The paste's own removal and insertion also signal a text change; the flag keeps those
        // from being taken for edits, and is restored when this scope ends.
        const QScopedValueRollback pasting(m_pasting, true);
        cut = BoundedPaste::pasteInto(m_field);
    }
    setCut(cut);
}

void BoundedPasteField::fieldTextChanged()
{
    if (!m_pasting)
        setCut(false);
}

void BoundedPasteField::setCut(bool cut)
{
    if (cut == m_cut)
        return;
    m_cut = cut;
    emit cutChanged();
}
