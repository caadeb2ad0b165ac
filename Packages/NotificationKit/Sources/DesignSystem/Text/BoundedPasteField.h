#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One field's bounded paste (BoundedPaste) and whether its last paste was cut, so that text
// a paste left out is never lost without a word: the view shows `notice` under the field
// while it is not empty. The notice goes once the field's text changes otherwise (a key, a
// deletion, an undo, a send that empties it), a later paste goes in whole, or a send starts.
// In QML: `BoundedPasteField { id: paste; field: replyField; sending: model.isSending }`, the
// field's `Keys.onPressed: if (event.matches(StandardKey.Paste)) { paste.paste(); event.accepted
// = true }`, and `ProblemLine { text: paste.notice }` under it.
class BoundedPasteField : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The TextEdit or TextArea pasted into.
    Q_PROPERTY(QQuickItem* field READ field WRITE setField NOTIFY fieldChanged)
    // Whether a send of the field's text is under way: one starting dismisses the notice.
    Q_PROPERTY(bool sending READ sending WRITE setSending NOTIFY sendingChanged)
    Q_PROPERTY(bool cut READ cut NOTIFY cutChanged)
    Q_PROPERTY(QString notice READ notice NOTIFY cutChanged)

public:
    explicit BoundedPasteField(QObject* parent = nullptr);

    QQuickItem* field() const { return m_field.data(); }
    void setField(QQuickItem* field);
    bool sending() const { return m_sending; }
    void setSending(bool sending);
    bool cut() const { return m_cut; }
    // Why the field holds less than was pasted, the bound written for the interface's locale;
    // empty while the last paste went in whole.
    QString notice() const;

    // Pastes the clipboard's text over the field's selection, as much as leaves the field its
    // bound, and notes whether some was left out.
    Q_INVOKABLE void paste();

signals:
    void fieldChanged();
    void sendingChanged();
    void cutChanged();

private slots:
    void fieldTextChanged();

private:
    void setCut(bool cut);

    QPointer<QQuickItem> m_field;
    QMetaObject::Connection m_textConnection;
    bool m_sending = false;
    bool m_cut = false;
    bool m_pasting = false;
};
