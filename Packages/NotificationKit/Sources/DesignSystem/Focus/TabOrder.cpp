#include "DesignSystem/Focus/TabOrder.h"

#include <QByteArray>
#include <QQuickItem>
#include <QVariant>

#include <optional>

TabOrder::TabOrder(QObject* parent) : QObject(parent) {}

namespace {

std::optional<int> tabIndexOf(const QQuickItem* item, const QByteArray& property)
{
    bool isNumber = false;
    const QVariant value = item->property(property.constData());
    const int index = value.isValid() ? value.toInt(&isNumber) : 0;
    return isNumber ? std::optional<int>(index) : std::nullopt;
}

}

void TabOrder::placeByIndex(QQuickItem* item, const QString& indexProperty)
{
    if (!item || !item->parentItem())
        return;
    const QByteArray property = indexProperty.toUtf8();
    const std::optional<int> own = tabIndexOf(item, property);
    if (!own)
        return;
    // The nearest sibling before it in index order, else the nearest after it.
    QQuickItem* before = nullptr;
    QQuickItem* after = nullptr;
    int beforeIndex = 0;
    int afterIndex = 0;
    for (QQuickItem* sibling : item->parentItem()->childItems()) {
        if (sibling == item)
            continue;
        const std::optional<int> index = tabIndexOf(sibling, property);
        if (!index)
            continue;
        if (*index < *own && (!before || *index > beforeIndex)) {
            before = sibling;
            beforeIndex = *index;
        } else if (*index > *own && (!after || *index < afterIndex)) {
            after = sibling;
            afterIndex = *index;
        }
    }
    if (before)
        item->stackAfter(before);
    else if (after)
        item->stackBefore(after);
}
