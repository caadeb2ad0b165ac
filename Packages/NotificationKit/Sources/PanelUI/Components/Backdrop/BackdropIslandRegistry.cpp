#include "PanelUI/Components/Backdrop/BackdropIslandRegistry.h"

void BackdropIslandRegistry::report(const QString& key, const QRectF& frame, bool isInList)
{
    const BackdropIsland island{frame, isInList};
    const auto it = m_islands.constFind(key);
    if (it != m_islands.constEnd() && *it == island)
        return;
    if (it == m_islands.constEnd())
        m_order.append(key);
    m_islands.insert(key, island);
    emit changed();
}

void BackdropIslandRegistry::remove(const QString& key)
{
    if (!m_islands.remove(key))
        return;
    m_order.removeOne(key);
    emit changed();
}

void BackdropIslandRegistry::setListFrame(const QRectF& frame)
{
    const std::optional<QRectF> list = frame.isEmpty() ? std::nullopt : std::optional<QRectF>(frame);
    if (m_list == list)
        return;
    m_list = list;
    emit changed();
}

QList<BackdropIsland> BackdropIslandRegistry::islands() const
{
    QList<BackdropIsland> result;
    for (const QString& key : m_order)
        result.append(m_islands.value(key));
    return result;
}

QVariantList BackdropIslandRegistry::seamList() const
{
    const auto surface = bounds();
    return surface ? seamsFrom(surface->top()) : QVariantList();
}

QVariantList BackdropIslandRegistry::seamsFrom(double originY) const
{
    QVariantList result;
    for (const auto& seam : BackdropPinches::seams(islands(), m_list, originY, maxGap))
        result.append(QVariantMap{{QStringLiteral("upper"), seam.upper}, {QStringLiteral("lower"), seam.lower}});
    return result;
}
