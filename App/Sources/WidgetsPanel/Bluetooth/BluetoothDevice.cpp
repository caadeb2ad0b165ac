#include "WidgetsPanel/Bluetooth/BluetoothDevice.h"

#include <QStringList>

QString BluetoothDevice::symbol(Kind kind)
{
    switch (kind) {
    case Kind::airPods:
        return QStringLiteral("airpods");
    case Kind::airPodsMax:
        return QStringLiteral("airpods.max");
    case Kind::headphones:
        return QStringLiteral("headphones");
    case Kind::speaker:
        return QStringLiteral("hifispeaker.fill");
    case Kind::mouse:
        return QStringLiteral("magicmouse.fill");
    case Kind::keyboard:
        return QStringLiteral("keyboard.fill");
    case Kind::trackpad:
        return QStringLiteral("rectangle.and.hand.point.up.left.fill");
    case Kind::controller:
        return QStringLiteral("gamecontroller.fill");
    case Kind::phone:
        return QStringLiteral("iphone");
    case Kind::tablet:
        return QStringLiteral("ipad");
    case Kind::computer:
        return QStringLiteral("laptopcomputer");
    case Kind::watch:
        return QStringLiteral("applewatch");
    case Kind::other:
        break;
    }
    return QStringLiteral("dot.radiowaves.left.and.right");
}

QString BluetoothDevice::normalisedAddress(const QString& address)
{
    return address.toLower().replace(QLatin1Char('-'), QLatin1Char(':'));
}

bool BluetoothDevice::isAddressID(const QString& id)
{
    return id.split(QLatin1Char(':'), Qt::SkipEmptyParts).size() == 6;
}

namespace BluetoothKinds {

namespace {

bool containsAny(const QString& text, std::initializer_list<const char*> words)
{
    for (const char* word : words) {
        if (text.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

}

std::optional<BluetoothDevice::Kind> forName(const QString& name)
{
    using Kind = BluetoothDevice::Kind;
    const QString lower = name.toLower();
    if (lower.contains(QLatin1String("airpods")))
        return lower.contains(QLatin1String("max")) ? Kind::airPodsMax : Kind::airPods;
    if (containsAny(lower, { "keyboard", "mx keys", "mx key ", "mx mechanical", "keychron" }))
        return Kind::keyboard;
    if (containsAny(lower, { "mouse", "mx master", "mx anywhere", "mx vertical", "trackball" }))
        return Kind::mouse;
    if (lower.contains(QLatin1String("trackpad")))
        return Kind::trackpad;
    if (containsAny(lower, { "speaker", "soundbar", "sonos", "homepod", "marshall", "boombox", "ue boom" }))
        return Kind::speaker;
    if (containsAny(lower, { "headphone", "beats", "bose", "sony wh-", "sony wf-", "soundcore", "jabra", "sennheiser",
                             "audio-technica", "skullcandy", "jbl", "buds" }))
        return Kind::headphones;
    if (containsAny(lower, { "controller", "dualshock", "dualsense", "xbox", "joy-con", "nintendo" }))
        return Kind::controller;
    if (lower.contains(QLatin1String("ipad")))
        return Kind::tablet;
    if (lower.contains(QLatin1String("iphone")))
        return Kind::phone;
    if (containsAny(lower, { "macbook", "imac", "mac mini", "mac studio", "mac pro" }))
        return Kind::computer;
    if (lower.contains(QLatin1String("watch")))
        return Kind::watch;
    return std::nullopt;
}

std::optional<BluetoothDevice::Kind> forClassOfDevice(quint32 classOfDevice, const QString& name)
{
    using Kind = BluetoothDevice::Kind;
    const QString lower = name.toLower();
    const quint32 major = (classOfDevice >> 8) & 0x1F;
    const quint32 minor = (classOfDevice >> 2) & 0x3F;
    Kind kind;
    switch (major) {
    case 1:
        kind = Kind::computer;
        break;
    case 2:
        kind = Kind::phone;
        break;
    case 4:
        if (minor == 4 || minor == 32)
            kind = Kind::speaker;
        else if (lower.contains(QLatin1String("airpods")))
            return lower.contains(QLatin1String("max")) ? Kind::airPodsMax : Kind::airPods;
        else
            kind = Kind::headphones;
        break;
    case 5:
        if (classOfDevice & 0x40)
            kind = Kind::keyboard;
        else if (classOfDevice & 0x80)
            kind = Kind::mouse;
        else
            return std::nullopt;
        break;
    case 7:
        kind = Kind::watch;
        break;
    default:
        return std::nullopt;
    }
    if (lower.contains(QLatin1String("ipad")))
        return Kind::tablet;
    if (lower.contains(QLatin1String("trackpad")))
        return Kind::trackpad;
    return kind;
}

std::optional<BluetoothDevice::Kind> forAppearance(quint16 appearance)
{
    using Kind = BluetoothDevice::Kind;
    if (appearance >= 64 && appearance <= 127)
        return Kind::phone;
    if (appearance >= 128 && appearance <= 191)
        return Kind::computer;
    if (appearance >= 192 && appearance <= 255)
        return Kind::watch;
    if (appearance >= 960 && appearance <= 1023) {
        switch (appearance & 0x3F) {
        case 1:
            return Kind::keyboard;
        case 2:
        case 9:
            return Kind::mouse;
        case 3:
        case 4:
            return Kind::controller;
        case 10:
            return Kind::trackpad;
        default:
            return std::nullopt;
        }
    }
    if (appearance >= 2368 && appearance <= 2431)
        return Kind::headphones;
    return std::nullopt;
}

BluetoothDevice::Kind forProfileEntry(const QString& name, const QString& minorType, const BluetoothDevice::Battery& battery)
{
    using Kind = BluetoothDevice::Kind;
    if (const auto kind = forName(name))
        return *kind;
    if (minorType.contains(QLatin1String("headphone")) || minorType.contains(QLatin1String("headset")))
        return Kind::headphones;
    if (minorType.contains(QLatin1String("speaker")))
        return Kind::speaker;
    if (minorType.contains(QLatin1String("mouse")))
        return Kind::mouse;
    if (minorType.contains(QLatin1String("keyboard")))
        return Kind::keyboard;
    return battery.left || battery.right ? Kind::airPods : Kind::other;
}

}
