/*
 * Maps the panel layouts and edge handle positions to their stored strings and back. In both
 * namespaces rawValue is the one table of names, and fromRawValue searches allCases through the
 * shared parse helper, so the two directions cannot disagree. A new enumerator must be added to
 * both allCases and rawValue, or its stored name will not be read back.
 */
#include "PanelUI/Preferences/NotificationDesignMode.h"

namespace {

// Compares the text with the name of each case in list order; an empty optional means that no name
// matched.
template <typename Enum>
std::optional<Enum> parse(const QList<Enum>& cases, QString (*raw)(Enum), const QString& text)
{
    for (Enum candidate : cases) {
        if (raw(candidate) == text)
            return candidate;
    }
    return std::nullopt;
}

}

namespace NotificationDesignModes {

const QList<NotificationDesignMode>& allCases()
{
    // Built on the first call and kept for the life of the process, so the returned reference
    // stays valid.
    static const QList<NotificationDesignMode> cases = {NotificationDesignMode::panel, NotificationDesignMode::panelClassic,
                                                        NotificationDesignMode::floating, NotificationDesignMode::floatingPlain};
    return cases;
}

QString rawValue(NotificationDesignMode mode)
{
    switch (mode) {
    case NotificationDesignMode::panel: return QStringLiteral("panel");
    case NotificationDesignMode::panelClassic: return QStringLiteral("panelClassic");
    case NotificationDesignMode::floating: return QStringLiteral("floating");
    case NotificationDesignMode::floatingPlain: return QStringLiteral("floatingPlain");
    }
    // Reached only by a value outside the enumerators, which yields a null string.
    return {};
}

std::optional<NotificationDesignMode> fromRawValue(const QString& raw)
{
    return parse(allCases(), &rawValue, raw);
}

bool usesCardShape(NotificationDesignMode mode)
{
    // The plain and classic variants are the two without the card shape.
    return mode == NotificationDesignMode::panel || mode == NotificationDesignMode::floating;
}

bool usesFloatingLayout(NotificationDesignMode mode)
{
    return mode == NotificationDesignMode::floating || mode == NotificationDesignMode::floatingPlain;
}

}

namespace EdgeHandlePositions {

const QList<EdgeHandlePosition>& allCases()
{
    static const QList<EdgeHandlePosition> cases = {EdgeHandlePosition::top, EdgeHandlePosition::middle,
                                                    EdgeHandlePosition::bottom};
    return cases;
}

QString rawValue(EdgeHandlePosition position)
{
    switch (position) {
    case EdgeHandlePosition::top: return QStringLiteral("top");
    case EdgeHandlePosition::middle: return QStringLiteral("middle");
    case EdgeHandlePosition::bottom: return QStringLiteral("bottom");
    }
    // As for the design modes, only a value outside the enumerators gets here.
    return {};
}

std::optional<EdgeHandlePosition> fromRawValue(const QString& raw)
{
    return parse(allCases(), &rawValue, raw);
}

}
