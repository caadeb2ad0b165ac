import QtQuick
import Kestovan.DesignSystem

// The icon of a meeting service by its name (`serviceName`, or null): the FaceTime app's
// icon, one of our meeting images, or the "video.fill" symbol in the foreground colour.
MeetingServiceIconImage {
    property int colorScheme: Appearance.colorScheme
    color: KestovanColor.primary(colorScheme)
}
