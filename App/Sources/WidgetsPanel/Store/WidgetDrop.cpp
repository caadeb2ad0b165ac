#include "WidgetsPanel/Store/WidgetDrop.h"

#include "WidgetsPanel/Store/WidgetLayout.h"

namespace WidgetDrop {

bool perform(WidgetLayout& layout, const QStringList& items, WidgetKind target)
{
    if (items.isEmpty())
        return false;
    const auto dropped = WidgetKinds::fromRawValue(items.first());
    if (!dropped || *dropped == target)
        return false;
    layout.move(*dropped, target);
    return true;
}

}
