#pragma once

#include "PanelUI/Components/Backdrop/BackdropIslandRegistry.h"
#include "PanelUI/Components/CardFrameReader.h"

#include <QPointer>

// Puts the item it fills on the floating backdrop (or the docked column's pinches) as an
// island: its frame in the panel root goes to the registry under `key` while it is shown,
// and leaves the registry when it is hidden or goes away. With `isListFrame` it reports
// the list's frame instead of an island.
class BackdropIslandReporter : public CardFrameReader {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BackdropIslandRegistry* registry READ registry WRITE setRegistry NOTIFY changed)
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY changed)
    Q_PROPERTY(bool isInList READ isInList WRITE setIsInList NOTIFY changed)
    Q_PROPERTY(bool isListFrame READ isListFrame WRITE setIsListFrame NOTIFY changed)

public:
    explicit BackdropIslandReporter(QQuickItem* parent = nullptr);
    ~BackdropIslandReporter() override;

    BackdropIslandRegistry* registry() const { return m_registry; }
    void setRegistry(BackdropIslandRegistry* registry);
    QString key() const { return m_key; }
    void setKey(const QString& key);
    bool isInList() const { return m_isInList; }
    void setIsInList(bool isInList);
    bool isListFrame() const { return m_isListFrame; }
    void setIsListFrame(bool isListFrame);

signals:
    void changed();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void publish();
    void withdraw();

    QPointer<BackdropIslandRegistry> m_registry;
    QString m_key;
    bool m_isInList = false;
    bool m_isListFrame = false;
    bool m_published = false;
};
