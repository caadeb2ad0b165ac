#pragma once

// The two heights of a widget card: whatever its content, a card is exactly this high.
enum class WidgetCardSize { medium, large };

namespace WidgetCardSizes {
constexpr double height(WidgetCardSize size)
{
    return size == WidgetCardSize::medium ? 158 : 340;
}
constexpr double padding = 16;
constexpr double cornerRadius = 24;
}
