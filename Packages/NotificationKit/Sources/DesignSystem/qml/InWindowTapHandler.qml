import QtQuick
import Kestovan.DesignSystem

// A TapHandler that takes no events while its item is out of the window, for items a view
// can drop while the pointer holds them (list rows, group headers, filter chips): see
// PointerHandlerWindowGuard. Keep its default gesture policy (a passive grab): a handler that
// took the press for itself (WithinBounds and the like) is still let go of on the release,
// disabled or not, and warns the same way.
TapHandler {
    id: handler
    readonly property PointerHandlerWindowGuard guard: PointerHandlerWindowGuard { handler: handler }
}
