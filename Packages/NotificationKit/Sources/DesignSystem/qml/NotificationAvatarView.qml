import QtQuick
import Kestovan.DesignSystem

// The leading picture of a notification, `size` square:
// 1. the sender's picture in a circle, with the posting app's icon as a badge;
// 2. else the subject app's icon with that badge;
// 3. else the posting app's icon alone.
// The badge is 0.45 x size, moved 0.08 x size right and down past the bottom-trailing
// corner. No border, ring or shadow.
Item {
    id: avatar

    property string bundleID
    property url senderImageURL
    property string subjectAppBundleID
    property real size: 40
    readonly property bool showsSenderPicture: picture.hasImage
    readonly property bool showsSubjectApp: !showsSenderPicture && subjectAppBundleID !== ""

    implicitWidth: size
    implicitHeight: size

    CircularImage {
        id: picture
        anchors.centerIn: parent
        width: avatar.size
        height: avatar.size
        source: avatar.senderImageURL
        visible: hasImage
    }

    AppIconView {
        anchors.centerIn: parent
        visible: !avatar.showsSenderPicture
        size: avatar.size
        bundleID: avatar.showsSubjectApp ? avatar.subjectAppBundleID : avatar.bundleID
    }

    AppIconView {
        id: badge
        objectName: "badge"
        visible: avatar.showsSenderPicture || avatar.showsSubjectApp
        size: 0.45 * avatar.size
        x: avatar.width - badge.width + 0.08 * avatar.size
        y: avatar.height - badge.height + 0.08 * avatar.size
        bundleID: avatar.bundleID
    }
}
