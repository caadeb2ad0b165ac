#include "WindowServer/WindowList.h"

namespace {
WindowList* windowListReplacement = nullptr;
}

WindowList& WindowList::shared()
{
    static LinuxWindowList thisDesktop;
    return windowListReplacement ? *windowListReplacement : thisDesktop;
}

void WindowList::setShared(WindowList* list)
{
    windowListReplacement = list;
}
