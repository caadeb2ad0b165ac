#include "WidgetsPanel/Bluetooth/DevicesViews.h"

#include "WidgetsPanel/Bluetooth/BluetoothTexts.h"
#include "WidgetsPanel/Store/WidgetViewRegistry.h"

#include <QQmlEngine>
#include <QVariantMap>

void BluetoothViews::install()
{
    qmlRegisterSingletonType<BluetoothViews>("Kestovan.WidgetsPanel", 1, 0, "BluetoothViews",
                                             [](QQmlEngine*, QJSEngine*) -> QObject* { return new BluetoothViews; });
    WidgetViewRegistry::registerCard(WidgetKind::batteries,
                                     QUrl(QStringLiteral("qrc:/kestovan/shell/WidgetsPanel/Batteries/BatteriesWidget.qml")));
    WidgetViewRegistry::registerCard(WidgetKind::bluetooth,
                                     QUrl(QStringLiteral("qrc:/kestovan/shell/WidgetsPanel/Bluetooth/BluetoothWidget.qml")));
}

QVariant BluetoothViews::message(const QString& access, bool poweredOn, bool showsSamples, int deviceCount) const
{
    const auto message = BluetoothTexts::message(access, poweredOn, showsSamples, deviceCount);
    if (!message)
        return QVariant::fromValue(nullptr);
    return QVariantMap{ { QStringLiteral("text"), message->text }, { QStringLiteral("button"), message->button } };
}
