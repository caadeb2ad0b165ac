#include "WidgetsPanel/QuickToggles/QuickToggle.h"

#include <QCoreApplication>
#include <QStringList>

namespace QuickToggles {

namespace {

struct QuickToggleInfo {
    QuickToggle toggle;
    const char* rawValue;
    const char* title;
    const char* explanation;
    const char* symbol;
    QRgb tint;
};

// The system's indigo, orange, brown, blue, teal, purple, gray and red.
const QuickToggleInfo quickToggleCatalogue[] = {
    {QuickToggle::darkMode, "darkMode", QT_TRANSLATE_NOOP("QuickToggles", "Dark Mode"),
     QT_TRANSLATE_NOOP("QuickToggles", "Switches your Mac between Light and Dark Mode."), "circle.lefthalf.filled", 0xff5856d6},
    {QuickToggle::trueTone, "trueTone", QT_TRANSLATE_NOOP("QuickToggles", "True Tone"),
     QT_TRANSLATE_NOOP("QuickToggles", "Adapts the colors of your display to the light around you. Only on Macs with True Tone."),
     "sun.max.trianglebadge.exclamationmark", 0xffff9500},
    {QuickToggle::keepAwake, "keepAwake", QT_TRANSLATE_NOOP("QuickToggles", "Keep Awake"),
     QT_TRANSLATE_NOOP("QuickToggles", "Keeps your Mac and its display awake while it’s on. Turns off when Kestovan quits."),
     "cup.and.saucer.fill", 0xffa2845e},
    {QuickToggle::hideDesktopIcons, "hideDesktopIcons", QT_TRANSLATE_NOOP("QuickToggles", "Hide Desktop"),
     QT_TRANSLATE_NOOP("QuickToggles", "Hides the files and folders on your desktop, for screen sharing or a clean screenshot. Finder restarts briefly."),
     "menubar.dock.rectangle", 0xff007aff},
    {QuickToggle::showHiddenFiles, "showHiddenFiles", QT_TRANSLATE_NOOP("QuickToggles", "Hidden Files"),
     QT_TRANSLATE_NOOP("QuickToggles", "Shows hidden files and folders in Finder. Finder restarts briefly."), "eye", 0xff30b0c7},
    {QuickToggle::screenSaver, "screenSaver", QT_TRANSLATE_NOOP("QuickToggles", "Screen Saver"),
     QT_TRANSLATE_NOOP("QuickToggles", "Starts your screen saver right away."), "sparkles.tv", 0xffaf52de},
    {QuickToggle::lockScreen, "lockScreen", QT_TRANSLATE_NOOP("QuickToggles", "Lock Screen"),
     QT_TRANSLATE_NOOP("QuickToggles", "Locks your Mac right away. You need your password or Touch ID to get back in."),
     "lock.fill", 0xff8e8e93},
    {QuickToggle::emptyTrash, "emptyTrash", QT_TRANSLATE_NOOP("QuickToggles", "Empty Trash"),
     QT_TRANSLATE_NOOP("QuickToggles", "Deletes everything in the Trash for good. Click twice to confirm."), "trash", 0xffff3b30},
};

const QuickToggleInfo& quickToggleInfo(QuickToggle toggle)
{
    return quickToggleCatalogue[int(toggle)];
}

}

const QList<QuickToggle>& allCases()
{
    static const QList<QuickToggle> cases = [] {
        QList<QuickToggle> list;
        for (const QuickToggleInfo& entry : quickToggleCatalogue)
            list.append(entry.toggle);
        return list;
    }();
    return cases;
}

QString rawValue(QuickToggle toggle)
{
    return QString::fromLatin1(quickToggleInfo(toggle).rawValue);
}

std::optional<QuickToggle> fromRawValue(const QString& raw)
{
    for (const QuickToggleInfo& entry : quickToggleCatalogue) {
        if (raw == QLatin1String(entry.rawValue))
            return entry.toggle;
    }
    return std::nullopt;
}

QString title(QuickToggle toggle)
{
    return QCoreApplication::translate("QuickToggles", quickToggleInfo(toggle).title);
}

QString explanation(QuickToggle toggle)
{
    return QCoreApplication::translate("QuickToggles", quickToggleInfo(toggle).explanation);
}

QString symbol(QuickToggle toggle)
{
    return QString::fromLatin1(quickToggleInfo(toggle).symbol);
}

QColor tint(QuickToggle toggle)
{
    return QColor::fromRgba(quickToggleInfo(toggle).tint);
}

bool isStateful(QuickToggle toggle)
{
    return int(toggle) <= int(QuickToggle::showHiddenFiles);
}

QStringList rawValues(QuickToggleSet set)
{
    QStringList names;
    for (QuickToggle toggle : allCases()) {
        if (set.test(size_t(toggle)))
            names.append(rawValue(toggle));
    }
    return names;
}

}
