#pragma once

#include "WidgetsPanel/Store/WidgetKind.h"

#include <QStringList>

class WidgetLayout;

// A drop of plain-text items on a card in edit mode: the first item must be a kind's raw
// value other than the card's own; the dropped kind then takes the card's place.
namespace WidgetDrop {
// Whether the drop is accepted (the move done).
bool perform(WidgetLayout& layout, const QStringList& items, WidgetKind target);
}
