#pragma once

#include "AccessibilityKit/AXElement.h"
#include "AccessibilityKit/NotificationCenterUI.h"

#include <QCoro/QCoroTask>

#include <QString>

// Closes one notification element. Only what closes is used: a named action whose label is a
// close word ("Close", "Schließen", ...), the remove action, or the close button. An app's own
// actions ("Delete", "Archive", "Mark as Completed") are never run to get rid of a banner.
namespace BannerCloser {

bool close(const AXElement& element);
// Whether a named action's label says close, as a whole label in any letter case.
bool isCloseAction(const QString& actionName);

constexpr int closeButtonDepth = 8;

}

// Clears every notification of the open panel through the panel's own clear control: a button
// (or a menu item) labelled as a whole "Clear All", "Clear" or the same in another language,
// inside the panel's list of notifications and outside any single notification or stack.
// Widgets and other buttons whose labels merely contain such a word are never pressed.
namespace ClearAllFlow {

// What a clear came to: whether a clear control was pressed, and otherwise why not, in words
// for the log ("its panel held no notifications to clear").
struct Result {
    bool cleared = false;
    QString failure;
    explicit operator bool() const { return cleared; }
};

QCoro::Task<Result> clear(NotificationCenterUI nc);
// A button or menu item whose whole label (title, else description) is a clear label.
bool isClearControl(const AXElement& element);
bool isClearLabel(const QString& label);
bool isClearMenuButton(const AXElement& element);
// Presses the menu item of the button's open menu whose label is a clear label.
bool pressClearMenuItem(const AXElement& button);

}
