#include "WidgetsPanel/Chrome/WidgetsPanelQml.h"

#include "DesignSystem/DesignSystemModule.h"
#include "PanelUI/QmlSupport/PanelUIModule.h"
#include "DesignSystem/Palette/HexColor.h"
#include "WidgetsPanel/Panel/WidgetsPanelGeometry.h"
#include "WidgetsPanel/Time/PeriodicTimeline.h"
#include "WidgetsPanel/Calendar/CalendarPanelModel.h"
#include "WidgetsPanel/Calendar/CalendarWidgetModel.h"
#include "WidgetsPanel/DayProgress/DayProgressModel.h"
#include "WidgetsPanel/DayProgress/DayProgressPanelModel.h"
#include "WidgetsPanel/WorldClock/WorldClockModel.h"
#include "WidgetsPanel/Time/WidgetTime.h"
#include "WidgetsPanel/Chrome/DateFormats.h"
#include "WidgetsPanel/Chrome/DetailReveal.h"
#include "WidgetsPanel/Chrome/KeyedRows.h"
#include "WidgetsPanel/Chrome/LeftPointerBubble.h"
#include "WidgetsPanel/Store/WidgetCardSize.h"
#include "WidgetsPanel/Store/WidgetDrop.h"
#include "WidgetsPanel/Store/WidgetLayout.h"
#include "WidgetsPanel/Store/WidgetViewRegistry.h"
#include "WidgetsPanel/Chrome/WidgetsBackdropOutline.h"

#include <QDate>
#include <QLocale>
#include <QQmlEngine>

#include <utility>

namespace WidgetsPanelQml {

void registerTypes()
{
    static const bool registered = [] {
        PanelUIModule::registerTypes();
        const char* uri = "Kestovan.WidgetsPanel";
        qmlRegisterType<LeftPointerBubble>(uri, 1, 0, "LeftPointerBubble");
        qmlRegisterType<WidgetsBackdropOutline>(uri, 1, 0, "WidgetsBackdropOutline");
        qmlRegisterType<KeyedRows>(uri, 1, 0, "KeyedRows");
        qmlRegisterType<PeriodicTimeline>(uri, 1, 0, "Timeline");
        qmlRegisterType<CalendarWidgetModel>(uri, 1, 0, "CalendarWidgetModel");
        qmlRegisterType<CalendarPanelModel>(uri, 1, 0, "CalendarPanelModel");
        qmlRegisterType<WorldClockModel>(uri, 1, 0, "WorldClockModel");
        qmlRegisterType<DayProgressModel>(uri, 1, 0, "DayProgressModel");
        qmlRegisterType<DayProgressPanelModel>(uri, 1, 0, "DayProgressPanelModel");
        qmlRegisterUncreatableType<WidgetTime>(uri, 1, 0, "WidgetTime", QStringLiteral("Views read store.time"));
        qmlRegisterSingletonType<WidgetViews>(uri, 1, 0, "WidgetViews",
                                              [](QQmlEngine*, QJSEngine*) -> QObject* { return new WidgetViews; });
        WidgetViewRegistry::installBuiltIns();
        return true;
    }();
    Q_UNUSED(registered);
}

void install(QQmlEngine& engine)
{
    registerTypes();
    // The widgets' views share the settings kit's controls (the segment picker).
    PanelUIModule::install(engine);
}

QUrl rootView()
{
    return QUrl(QStringLiteral("qrc:/kestovan/shell/WidgetsPanel/Chrome/WidgetsPanelRootView.qml"));
}

QUrl detailView()
{
    return QUrl(QStringLiteral("qrc:/kestovan/shell/WidgetsPanel/Chrome/DetailPanelView.qml"));
}

}

QColor WidgetViews::focusLight()
{
    static const QColor color = HexColor::color(u"#E8E8F2");
    return color;
}

QColor WidgetViews::focusLightForeground()
{
    static const QColor color = HexColor::color(u"#000000");
    return color;
}

QColor WidgetViews::focusDark()
{
    static const QColor color = HexColor::color(u"#454552");
    return color;
}

QString WidgetViews::title(const QString& kind) const
{
    const auto parsed = WidgetKinds::fromRawValue(kind);
    return parsed ? WidgetKinds::title(*parsed) : QString();
}

QString WidgetViews::summary(const QString& kind) const
{
    const auto parsed = WidgetKinds::fromRawValue(kind);
    return parsed ? WidgetKinds::summary(*parsed) : QString();
}

QString WidgetViews::symbol(const QString& kind) const
{
    const auto parsed = WidgetKinds::fromRawValue(kind);
    return parsed ? WidgetKinds::symbol(*parsed) : QString();
}

QColor WidgetViews::tint(const QString& kind) const
{
    const auto parsed = WidgetKinds::fromRawValue(kind);
    return parsed ? WidgetKinds::tint(*parsed) : QColor();
}

QUrl WidgetViews::cardView(const QString& kind) const
{
    const auto parsed = WidgetKinds::fromRawValue(kind);
    return parsed ? WidgetViewRegistry::cardView(*parsed) : QUrl();
}

QUrl WidgetViews::detailView(const QString& content) const
{
    const auto parsed = DetailContents::fromRawValue(content);
    return parsed ? WidgetViewRegistry::detailView(*parsed) : QUrl();
}

QString WidgetViews::placeholderDetail(const QString& kind) const
{
    const auto parsed = WidgetKinds::fromRawValue(kind);
    const auto content = parsed ? WidgetViewRegistry::placeholderDetail(*parsed) : std::nullopt;
    return content ? DetailContents::rawValue(*content) : QString();
}

QStringList WidgetViews::cardDetails(const QString& kind) const
{
    QStringList raw;
    if (const auto parsed = WidgetKinds::fromRawValue(kind)) {
        for (const DetailContent content : WidgetViewRegistry::cardDetails(*parsed))
            raw.append(DetailContents::rawValue(content));
    }
    return raw;
}

double WidgetViews::cardHeight(const QString& size) const
{
    return WidgetCardSizes::height(size == QLatin1String("large") ? WidgetCardSize::large : WidgetCardSize::medium);
}

QVariantMap WidgetViews::revealGeometry(double progress, bool absorbing) const
{
    const DetailReveal::Geometry g = DetailReveal::geometry(progress, absorbing);
    return { { QStringLiteral("scaleX"), g.scale.width() },       { QStringLiteral("scaleY"), g.scale.height() },
             { QStringLiteral("offsetX"), g.offsetX },             { QStringLiteral("outlineOpacity"), g.outlineOpacity },
             { QStringLiteral("contentOpacity"), g.contentOpacity }, { QStringLiteral("opacity"), g.opacity } };
}

double WidgetViews::caretAnchor(double caretCenterY, double height) const
{
    return WidgetsPanelGeometry::caretAnchor(caretCenterY, height);
}

bool WidgetViews::drop(QObject* layout, const QString& text, const QString& target) const
{
    auto* widgets = qobject_cast<WidgetLayout*>(layout);
    const auto targetKind = WidgetKinds::fromRawValue(target);
    if (!widgets || !targetKind)
        return false;
    return WidgetDrop::perform(*widgets, text.isNull() ? QStringList() : QStringList{ text }, *targetKind);
}

bool WidgetViews::isMenuKey(int key, Qt::KeyboardModifiers modifiers)
{
    const auto pressed = modifiers & ~Qt::KeypadModifier;
    return (key == Qt::Key_Menu && pressed == Qt::NoModifier) || (key == Qt::Key_F10 && pressed == Qt::ShiftModifier);
}

int WidgetViews::moveStep(int key, int modifiers) const
{
    const auto pressed = Qt::KeyboardModifiers(modifiers) & ~Qt::KeypadModifier;
    if (pressed != Qt::ControlModifier && pressed != Qt::AltModifier)
        return 0;
    if (key == Qt::Key_Up)
        return -1;
    return key == Qt::Key_Down ? 1 : 0;
}

QString WidgetViews::detailTitle(const QString& content) const
{
    if (content == QLatin1String("lyrics"))
        return tr("Lyrics");
    if (content == QLatin1String("audioOutput"))
        return tr("Audio Output");
    return title(content);
}

namespace {

// The widgets' calendar (the system's when a view has no time yet) and the local date.
std::pair<QLocale, QDate> localDay(QObject* time, double instant)
{
    const auto* widgetTime = qobject_cast<WidgetTime*>(time);
    const SystemCalendar& calendar = widgetTime ? widgetTime->calendar() : SystemCalendar::current();
    return { calendar.locale(), calendar.dayOf(Date { instant }) };
}

}

QString WidgetViews::weekdayName(QObject* time, double instant) const
{
    const auto [locale, day] = localDay(time, instant);
    return locale.dayName(day.dayOfWeek(), QLocale::LongFormat);
}

QString WidgetViews::dayAndMonth(QObject* time, double instant) const
{
    const auto* widgetTime = qobject_cast<WidgetTime*>(time);
    const SystemCalendar& calendar = widgetTime ? widgetTime->calendar() : SystemCalendar::current();
    // The locale's own order and punctuation: "December 19", "19. Dezember", "12月19日".
    return DateFormats::skeleton(Date { instant }, QStringLiteral("dMMMM"), calendar);
}
