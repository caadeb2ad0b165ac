#pragma once

// The notification panel's gallery scenes: cards, a grouped card collapsed and expanded,
// the list and the placeholders, over scripted services and sample items.
namespace PanelScenes {
void add();
}
