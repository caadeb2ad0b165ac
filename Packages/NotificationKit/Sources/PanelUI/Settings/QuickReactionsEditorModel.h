#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The edits of a quick reaction list. The list may hold names the catalogue doesn't know
// and repeated names: they stay where they are, and only what the catalogue shows counts.
namespace QuickReactionsEditing {

// The list with `slackName` appended, unless six reactions already show or the name is in
// the list already (known or not); then the list unchanged.
QStringList added(const QStringList& slackNames, const QString& slackName);
// The list without any copy of `slackName`, the others in their order.
QStringList removed(const QStringList& slackNames, const QString& slackName);

}

// The Slack quick reactions editor's state over a bound list of names: the chips it shows,
// whether the add button and the picker show, and the picker's exclusions. An edit emits
// `edited` with the new list for the owner to store; the view's binding brings it back.
class QuickReactionsEditorModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList slackNames READ slackNames WRITE setSlackNames NOTIFY slackNamesChanged)
    // {emoji, slackName} per shown chip, at most six.
    Q_PROPERTY(QVariantList reactions READ reactions NOTIFY slackNamesChanged)
    Q_PROPERTY(QStringList excludedSlackNames READ excludedSlackNames NOTIFY slackNamesChanged)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY slackNamesChanged)
    Q_PROPERTY(bool isPickerPresented READ isPickerPresented WRITE setPickerPresented NOTIFY pickerPresentedChanged)
    // The picker shows while presented and fewer than six show.
    Q_PROPERTY(bool showsPicker READ showsPicker NOTIFY showsPickerChanged)

public:
    explicit QuickReactionsEditorModel(QObject* parent = nullptr) : QObject(parent) {}

    const QStringList& slackNames() const { return m_slackNames; }
    void setSlackNames(const QStringList& names);
    QVariantList reactions() const;
    QStringList excludedSlackNames() const;
    bool canAdd() const;
    bool isPickerPresented() const { return m_pickerPresented; }
    void setPickerPresented(bool presented);
    bool showsPicker() const { return m_pickerPresented && canAdd(); }

    Q_INVOKABLE void togglePicker() { setPickerPresented(!m_pickerPresented); }
    // The picker's choice: appended (and the picker closed) unless refused.
    Q_INVOKABLE void add(const QString& slackName);
    Q_INVOKABLE void remove(const QString& slackName);

signals:
    void slackNamesChanged();
    void pickerPresentedChanged();
    void showsPickerChanged();
    void edited(const QStringList& slackNames);

private:
    void apply(const QStringList& names);

    QStringList m_slackNames;
    bool m_pickerPresented = false;
};
