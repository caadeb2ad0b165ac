import QtQuick
import Kestovan.DesignSystem

// A TapHandler that takes no events while its item is out of the window, for items a view
// can drop while the pointer holds them (list rows, group headers, filter chips): see
// PointerHandlerWindowGuard.
TapHandler {
    id: handler
    readonly property PointerHandlerWindowGuard guard: PointerHandlerWindowGuard { handler: handler }
}
