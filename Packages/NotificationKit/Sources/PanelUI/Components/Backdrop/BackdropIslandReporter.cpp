#include "PanelUI/Components/Backdrop/BackdropIslandReporter.h"

#include "PanelUI/Components/Backdrop/BackdropIslandRegistry.h"

BackdropIslandReporter::BackdropIslandReporter(QQuickItem* parent)
    : CardFrameReader(parent)
{
    connect(this, &CardFrameReader::frameChanged, this, &BackdropIslandReporter::publish);
}

BackdropIslandReporter::~BackdropIslandReporter()
{
    withdraw();
}

void BackdropIslandReporter::setRegistry(BackdropIslandRegistry* registry)
{
    if (m_registry == registry)
        return;
    withdraw();
    m_registry = registry;
    emit changed();
    publish();
}

void BackdropIslandReporter::setKey(const QString& key)
{
    if (m_key == key)
        return;
    withdraw();
    m_key = key;
    emit changed();
    publish();
}

void BackdropIslandReporter::setIsInList(bool isInList)
{
    if (m_isInList == isInList)
        return;
    m_isInList = isInList;
    emit changed();
    publish();
}

void BackdropIslandReporter::setIsListFrame(bool isListFrame)
{
    if (m_isListFrame == isListFrame)
        return;
    withdraw();
    m_isListFrame = isListFrame;
    emit changed();
    publish();
}

void BackdropIslandReporter::itemChange(ItemChange change, const ItemChangeData& value)
{
    CardFrameReader::itemChange(change, value);
    if (change == ItemVisibleHasChanged || change == ItemSceneChange)
        publish();
}

void BackdropIslandReporter::publish()
{
    if (!m_registry || (!m_isListFrame && m_key.isEmpty()))
        return;
    // Only what is on screen shapes the surface: a hidden card is no island.
    if (!isVisible() || !window() || frame().isEmpty()) {
        withdraw();
        return;
    }
    if (m_isListFrame)
        m_registry->setListFrame(frame());
    else
        m_registry->report(m_key, frame(), m_isInList);
    m_published = true;
}

void BackdropIslandReporter::withdraw()
{
    if (!m_published || !m_registry)
        return;
    m_published = false;
    if (m_isListFrame)
        m_registry->setListFrame(QRectF());
    else
        m_registry->remove(m_key);
}
