/*
 * Dismisses notifications through the accessibility tree, either one element or the whole open
 * panel. Both ways compare labels folded by one shared function, so a label counts only as a
 * whole. Closing an element tries its named close actions, then the remove action, then a close
 * button, and stops at the first that succeeds. Clearing the panel searches its notification lists
 * for clear buttons and turns to options menus only when there are none, waiting after opening
 * each one before it reads the items.
 */
#include "AccessibilityKit/BannerCloser.h"

#include "AccessibilityKit/AutomationDelay.h"
#include "AccessibilityKit/NotificationCenterSurface.h"

#include <QSet>

namespace {

// Lower-cased, composed and trimmed, so labels compare as whole words in any letter case.
QString comparable(const QString& label)
{
    // Composing first makes a letter followed by a combining mark equal to the single accented
    // letter, so " STÄNG " becomes "stäng" however its Ä was encoded.
    return label.normalized(QString::NormalizationForm_C).trimmed().toLower();
}

QSet<QString> comparableSet(std::initializer_list<const char*> labels)
{
    // The labels are folded exactly like the text looked up later; an entry kept as "Close" would
    // never equal the folded "close".
    QSet<QString> set;
    for (const char* label : labels)
        set.insert(comparable(QString::fromUtf8(label)));
    return set;
}

QString labelOf(const AXElement& element)
{
    // An empty title counts as no title, so a button that carries its label only in the
    // description is still recognised.
    if (const auto title = element.title(); title && !title->isEmpty())
        return *title;
    return element.elementDescription().value_or(QString());
}

bool isNotificationOrStack(const AXElement& element)
{
    const auto subrole = element.subrole();
    return subrole && (NotificationCenterSurface::isBannerSubrole(*subrole) || NotificationCenterSurface::isStackSubrole(*subrole));
}

}

bool BannerCloser::isCloseAction(const QString& actionName)
{
    // Built once, on the first call. The lookup is by equality, so "CLOSE" is found but "Close
    // Tab" is not.
    static const QSet<QString> closeLabels = comparableSet({
        "Close", "Dismiss", "Clear", "Schließen", "Fermer", "Cerrar", "Chiudi", "Fechar", "Sluiten",
        "Stäng", "Luk", "Lukk", "Sulje", "Zamknij", "Закрыть", "Закрити", "閉じる", "关闭", "關閉",
        "닫기", "Kapat", "Zavřít", "Bezárás", "Închide", "Κλείσιμο", "סגור", "إغلاق", "ปิด", "Tutup", "Đóng",
    });
    return NotificationCenterSurface::isNamedAction(actionName)
        && closeLabels.contains(comparable(NotificationCenterSurface::namedActionLabel(actionName)));
}

bool BannerCloser::close(const AXElement& element)
{
    const QStringList actions = element.actionNames();
    // A close action that fails to run does not end the attempt: the next matching action is
    // tried, then the ways below.
    for (const QString& action : actions)
        if (isCloseAction(action) && element.perform(action))
            return true;
    if (actions.contains(NotificationCenterSurface::removeAction) && element.perform(NotificationCenterSurface::removeAction))
        return true;
    const auto closeButton = element.firstDescendant(closeButtonDepth, [](const AXElement& candidate) {
        return candidate.role() == QStringLiteral("AXButton") && candidate.subrole() == NotificationCenterSurface::closeButtonSubrole;
    });
    return closeButton && closeButton->perform(NotificationCenterSurface::pressAction);
}

bool ClearAllFlow::isClearLabel(const QString& label)
{
    // Long and short forms are both listed because neither matches the other: "Clear" in the set
    // does not cover "Clear All".
    static const QSet<QString> clearLabels = comparableSet({
        "Clear All", "Clear", "Alle löschen", "Löschen", "Tout effacer", "Effacer", "Borrar todo", "Borrar",
        "Eliminar todo", "Cancella tutto", "Cancella", "Limpar tudo", "Apagar tudo", "Alles wissen", "Wissen",
        "Rensa alla", "Rensa", "Ryd alle", "Ryd", "Slett alle", "Tyhjennä kaikki", "Tyhjennä", "Wyczyść wszystko",
        "Wyczyść", "Очистить все", "Очистить", "Очистити все", "Очистити", "すべて消去", "消去", "全部清除", "清除",
        "모두 지우기", "지우기", "مسح الكل", "مسح", "Tümünü temizle", "Temizle", "Vymazat vše", "Vymazat",
        "Smazat vše", "Összes törlése", "Șterge tot", "Εκκαθάριση όλων", "Εκκαθάριση", "נקה הכל", "ล้างทั้งหมด",
        "Hapus semua", "Xóa tất cả",
    });
    return clearLabels.contains(comparable(label));
}

bool ClearAllFlow::isClearControl(const AXElement& element)
{
    // An element without a role differs from both values and is rejected before its label is read.
    const auto role = element.role();
    if (role != QStringLiteral("AXButton") && role != QStringLiteral("AXMenuItem"))
        return false;
    return isClearLabel(labelOf(element));
}

bool ClearAllFlow::isClearMenuButton(const AXElement& element)
{
    return element.role() == QStringLiteral("AXMenuButton") && element.actionNames().contains(NotificationCenterSurface::showMenuAction);
}

bool ClearAllFlow::pressClearMenuItem(const AXElement& button)
{
    // The menu is looked for among the button's children, so it must already be open. The first
    // matching item decides the result: if its press fails, no later item is tried.
    for (const AXElement& menu : button.children()) {
        if (menu.role() != QStringLiteral("AXMenu"))
            continue;
        for (const AXElement& item : menu.children())
            if (item.role() == QStringLiteral("AXMenuItem") && isClearLabel(labelOf(item)))
                return item.perform(NotificationCenterSurface::pressAction);
    }
    return false;
}

QCoro::Task<ClearAllFlow::Result> ClearAllFlow::clear(NotificationCenterUI nc)
{
    const auto failed = [](const char* why) { return Result { false, QString::fromUtf8(why) }; };
    const auto panel = nc.openPanel(false);
    if (!panel)
        co_return failed("its panel was not open");
    // The lists of notifications in the panel's window; controls elsewhere (widgets) are not ours.
    const QList<AXElement> lists = panel->window.descendants(NotificationCenterUI::searchDepth, [](const AXElement& element) {
        return element.identifier() == NotificationCenterSurface::listIdentifier;
    });
    if (lists.isEmpty())
        co_return failed("its panel showed no list of notifications");
    // Set by collect() as a side effect and read only after it has run, to tell an empty list from
    // one that has notifications but no clear control.
    bool holdsNotifications = false;
    const auto collect = [&lists, &holdsNotifications](const AXElement::Predicate& where) {
        QList<AXElement> found;
        for (const AXElement& list : lists)
            for (const AXElement& child : list.children()) {
                // Notifications and stacks are noted but not searched, which keeps a "Clear"
                // button belonging to a single banner out of the result.
                if (isNotificationOrStack(child))
                    holdsNotifications = true;
                else
                    found.append(child.descendants(NotificationCenterUI::searchDepth, where, isNotificationOrStack));
            }
        return found;
    };

    // isClearControl() accepts menu items too, so the role is tested again to keep this pass to
    // buttons.
    const QList<AXElement> buttons = collect([](const AXElement& element) {
        return element.role() == QStringLiteral("AXButton") && isClearControl(element);
    });
    if (!buttons.isEmpty()) {
        bool pressed = false;
        // perform() stands before the || so that each button is pressed even after one has
        // succeeded. With the results true and then false, `pressed` stays true.
        for (const AXElement& button : buttons)
            pressed = button.perform(NotificationCenterSurface::pressAction) || pressed;
        // Once buttons were found the menus are not tried, even if no press worked.
        co_return pressed ? Result { true, {} } : failed("pressing its Clear All button failed");
    }

    const QList<AXElement> menuButtons = collect(isClearMenuButton);
    if (menuButtons.isEmpty())
        co_return failed(holdsNotifications ? "its panel showed no Clear All control beside its notifications"
                                            : "its panel held no notifications to clear");
    bool cleared = false;
    bool anyMenuOpened = false;
    for (const AXElement& menuButton : menuButtons) {
        if (!menuButton.perform(NotificationCenterSurface::showMenuAction))
            continue;
        anyMenuOpened = true;
        // The menu's items are read only after this pause, which gives the menu time to appear
        // under its button.
        co_await AutomationDelay::wait(0.3);
        cleared = pressClearMenuItem(menuButton) || cleared;
    }
    if (cleared)
        co_return Result { true, {} };
    co_return failed(anyMenuOpened ? "its options menu offered no Clear All to press" : "its options menu did not open");
}
