#pragma once

#include "WidgetsPanel/Store/WidgetKind.h"

#include <QObject>
#include <QStringList>
#include <QVariant>

class UserDefaults;

// The user's ordered choice of widgets ("widgetsPanel.widgetLayout", a list of raw values)
// and the panel's edit mode (never stored). Loading drops names of no kind and repeats; the
// cleaned list reaches the defaults only with the next change. Every change of the list is
// written, and observers hear of it only when the list differs.
class WidgetLayout final : public QObject {
    Q_OBJECT
    // For the views: raw values in panel order, and the kinds the gallery offers.
    Q_PROPERTY(QStringList widgets READ widgetNames NOTIFY widgetsChanged)
    Q_PROPERTY(QStringList available READ availableNames NOTIFY widgetsChanged)
    Q_PROPERTY(bool isEditing READ isEditing WRITE setEditing NOTIFY isEditingChanged)

public:
    static inline const QString key = QStringLiteral("widgetsPanel.widgetLayout");
    static QList<WidgetKind> defaultWidgets();
    // The kinds of a stored value: the defaults when it is absent or not a list; of a list,
    // the entries that name a kind in their order, each once (others are dropped and logged).
    static QList<WidgetKind> decode(const QVariant& stored);

    explicit WidgetLayout(UserDefaults& defaults, QObject* parent = nullptr);

    const QList<WidgetKind>& widgets() const { return m_widgets; }
    void setWidgets(const QList<WidgetKind>& widgets);
    bool isEditing() const { return m_isEditing; }
    void setEditing(bool editing);

    QList<WidgetKind> available() const;
    bool contains(WidgetKind kind) const { return m_widgets.contains(kind); }
    void add(WidgetKind kind);
    void remove(WidgetKind kind);
    void move(WidgetKind kind, WidgetKind target);
    void move(WidgetKind kind, int offset);
    bool canMove(WidgetKind kind, int offset) const;

    QStringList widgetNames() const;
    QStringList availableNames() const;
    // The views' calls, by raw value; an unknown name does nothing (false).
    Q_INVOKABLE void moveBy(const QString& kind, int offset);
    Q_INVOKABLE bool canMoveBy(const QString& kind, int offset) const;

signals:
    void widgetsChanged();
    void isEditingChanged();

private:
    UserDefaults& m_defaults;
    QList<WidgetKind> m_widgets;
    bool m_isEditing = false;
};
