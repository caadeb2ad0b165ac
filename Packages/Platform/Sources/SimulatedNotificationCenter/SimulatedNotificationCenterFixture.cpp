// Builds a simulated Notification Center from a small JSON fixture. An element is an object:
//   {"role", "subrole", "title", "description", "value", "identifier": strings,
//    "frame": [x, y, width, height], "actions": [names], "settable": [attributes],
//    "on": {action: reaction}, "fail": {attribute or action: error code},
//    "delay": seconds the process takes to answer, "pid": number or "own",
//    "notification": id it shows, "app": a stack's app name,
//    "children": [elements], "members": [elements shown when expanded],
//    "menu": element shown by "AXShowMenu"}
// Reactions: open, close, named, revealReply, send, expand, showMenu, togglePanel, clearAll,
// record, fail, none, hang (the notification stops answering in time), collapse (the pressed
// control's row goes away, nothing sent).
#include "SimulatedNotificationCenter/SimulatedElement.h"
#include "SimulatedNotificationCenter/SimulatedNotificationCenter.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

using Node = std::shared_ptr<SimulatedElement>;

// Anything but an array of exactly four entries gives nothing: a value that is no array reads as
// an empty one, and [0, 0, 1440] has only three. An entry that is no number counts as 0.
std::optional<QRectF> readFrame(const QJsonValue& value)
{
    const QJsonArray array = value.toArray();
    if (array.size() != 4)
        return std::nullopt;
    return QRectF(array[0].toDouble(), array[1].toDouble(), array[2].toDouble(), array[3].toDouble());
}

// Builds one element and, by calling itself, everything below it. A problem is only noted in
// error; the walk goes on and a node is returned even then, so the caller must look at error
// before using the tree. The process id passes down: an element without its own takes its
// parent's, which is why the calls below hand on node->pid and not defaultPid.
Node readElement(const QJsonObject& object, qint64 defaultPid, QString& error)
{
    auto node = std::make_shared<SimulatedElement>();
    const QJsonValue pid = object.value(QStringLiteral("pid"));
    // A number reads as an empty string here, so only the text "own" matches. A pid that is
    // neither "own" nor a number falls back to the inherited one.
    if (pid.toString() == u"own")
        node->pid = QCoreApplication::applicationPid();
    else
        node->pid = pid.isDouble() ? qint64(pid.toDouble()) : defaultPid;
    // The fixture's key becomes the accessibility attribute's name: "role" gives "AXrole", and
    // raising the character at index 2 gives "AXRole".
    for (const char* key : { "role", "subrole", "title", "description", "value", "identifier" }) {
        const QJsonValue value = object.value(QLatin1String(key));
        // A key that is missing or no string leaves the attribute absent, while "" stores it with
        // an empty value, so a fixture can express both cases.
        if (value.isString()) {
            QString attribute = QStringLiteral("AX") + QLatin1String(key);
            attribute[2] = attribute[2].toUpper();
            node->attributes.insert(attribute, value.toString());
        }
    }
    // Asking for the key first keeps a frame left out, which is fine, apart from a malformed one,
    // which is an error.
    if (object.contains(QStringLiteral("frame"))) {
        node->frame = readFrame(object.value(QStringLiteral("frame")));
        if (!node->frame)
            error = QStringLiteral("a frame needs four numbers");
        node->fixedFrame = true;
    }
    for (const QJsonValue& action : object.value(QStringLiteral("actions")).toArray())
        node->actions.append(action.toString());
    for (const QJsonValue& attribute : object.value(QStringLiteral("settable")).toArray())
        node->settable.insert(attribute.toString());
    const QJsonObject on = object.value(QStringLiteral("on")).toObject();
    for (auto it = on.begin(); it != on.end(); ++it)
        node->reactions.insert(it.key(), it.value().toString());
    const QJsonObject fail = object.value(QStringLiteral("fail")).toObject();
    // The key may name an attribute or an action, as both share this one table. A code that is no
    // whole number is stored as 0.
    for (auto it = fail.begin(); it != fail.end(); ++it)
        node->failures.insert(it.key(), it.value().toInt());
    node->responseDelay = object.value(QStringLiteral("delay")).toDouble();
    node->notificationId = object.value(QStringLiteral("notification")).toString();
    node->appName = object.value(QStringLiteral("app")).toString();
    // An entry that is no object is read as an empty one, so it is not skipped but ends up
    // reported as an element without a role.
    for (const QJsonValue& child : object.value(QStringLiteral("children")).toArray()) {
        Node element = readElement(child.toObject(), node->pid, error);
        element->parent = node;
        node->children.append(element);
    }
    // Members get this node as their parent at once but go into hidden, not children, so they are
    // not among the node's children when the fixture is loaded.
    for (const QJsonValue& member : object.value(QStringLiteral("members")).toArray()) {
        Node element = readElement(member.toObject(), node->pid, error);
        element->parent = node;
        node->hidden.append(element);
    }
    // The menu shares the hidden list with the members and is appended after them, so it is the
    // last entry there.
    if (object.contains(QStringLiteral("menu"))) {
        Node menu = readElement(object.value(QStringLiteral("menu")).toObject(), node->pid, error);
        menu->parent = node;
        node->hidden.append(menu);
    }
    // A role is required unless the fixture scripts reading "AXRole" to fail; such an element may
    // leave it out. This check comes after the children have been read.
    if (node->role().isEmpty() && !node->failures.contains(QStringLiteral("AXRole")))
        error = QStringLiteral("an element without a role");
    return node;
}

// Nothing is reported for missing or mistyped fields: strings come out empty, flags false and the
// list of actions empty.
SimulatedNotificationCenter::Notification readNotification(const QJsonObject& object)
{
    SimulatedNotificationCenter::Notification n;
    n.id = object.value(QStringLiteral("id")).toString();
    n.appName = object.value(QStringLiteral("app")).toString();
    n.title = object.value(QStringLiteral("title")).toString();
    n.subtitle = object.value(QStringLiteral("subtitle")).toString();
    n.body = object.value(QStringLiteral("body")).toString();
    for (const QJsonValue& action : object.value(QStringLiteral("actions")).toArray())
        n.actions.append(action.toString());
    n.canReply = object.value(QStringLiteral("canReply")).toBool();
    n.isAlert = object.value(QStringLiteral("alert")).toBool();
    return n;
}

}

// Reads the options first, because the simulation is constructed with them, and then lets
// loadFixture fill it from the same root object. The result is null when the text is no JSON
// object or an element is malformed; error may be null when the caller does not want the reason.
std::shared_ptr<SimulatedNotificationCenter> SimulatedNotificationCenter::fromJson(const QByteArray& json, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (!document.isObject()) {
        if (error)
            *error = parseError.errorString();
        return nullptr;
    }
    const QJsonObject root = document.object();
    const QJsonObject options = root.value(QStringLiteral("options")).toObject();
    Options o;
    o.hasNotificationCenter = options.value(QStringLiteral("notificationCenter")).toBool(true);
    // Passing the field's own value as the fallback keeps the default of Options when the fixture
    // does not name a host.
    o.clockHost = options.value(QStringLiteral("clockHost")).toString(o.clockHost);
    // A fixture that describes its own hosts has no clock host by option, even if "clockHost" was
    // given. This has to stay after the line that reads the option, or that value would come back.
    if (root.contains(QStringLiteral("hosts")))
        o.clockHost.clear();
    o.clockHasFrame = options.value(QStringLiteral("clockHasFrame")).toBool(true);
    o.trusted = options.value(QStringLiteral("trusted")).toBool(true);
    o.limitedToChosenApps = options.value(QStringLiteral("limitedToChosenApps")).toBool(false);
    o.notificationCenterResponseDelay = options.value(QStringLiteral("notificationCenterResponseDelay")).toDouble();
    o.clearControl = options.value(QStringLiteral("clearControl")).toString(o.clearControl);
    o.replyFieldSettable = options.value(QStringLiteral("replyFieldSettable")).toBool(true);
    o.postsNotifications = options.value(QStringLiteral("postsNotifications")).toBool(true);
    // A given list replaces the default displays and does not add to them, so an empty list leaves
    // none. A display without four numbers is skipped without an error, unlike an element's frame.
    if (options.contains(QStringLiteral("displays"))) {
        o.displays.clear();
        for (const QJsonValue& display : options.value(QStringLiteral("displays")).toArray())
            if (const auto frame = readFrame(display))
                o.displays.append(*frame);
    }
    auto simulation = std::make_shared<SimulatedNotificationCenter>(o);
    // A malformed element discards the whole simulation, so a caller never gets one that is partly
    // filled.
    const QString failure = simulation->loadFixture(root);
    if (!failure.isEmpty()) {
        if (error)
            *error = failure;
        return nullptr;
    }
    return simulation;
}

// Fills the simulation in a fixed order: windows, hosts and applications first, then the
// notifications, then the panel, and last the event lists are emptied. Returns an empty string on
// success, otherwise a description of a malformed element.
QString SimulatedNotificationCenter::loadFixture(const QJsonObject& root)
{
    QString ignored; // the first malformed element
    {
        // The lock covers building the process tree and the system version, and its block ends
        // before deliver and setPanelOpen are called.
        QMutexLocker lock(&m_mutex);
        const Node nc = processNode(notificationCenterPid);
        for (const QJsonValue& value : root.value(QStringLiteral("notificationCenterWindows")).toArray()) {
            // Without a Notification Center process there is nothing to attach windows to, so the
            // fixture's windows are ignored and not treated as an error.
            if (!nc)
                break;
            Node window = readElement(value.toObject(), notificationCenterPid, ignored);
            window->isWindow = true;
            window->parent = nc;
            nc->children.append(window);
            track(window);
        }
        // Numbers processes that name no pid, counting on from the hosts into the applications.
        qint64 nextPid = 600;
        for (const QJsonValue& value : root.value(QStringLiteral("hosts")).toArray()) {
            const QJsonObject host = value.toObject();
            // The fallback is evaluated even when the host gives its own pid, so each host uses up
            // a number: three hosts of which the second says 42 get 600, 42 and 602.
            const qint64 pid = qint64(host.value(QStringLiteral("pid")).toDouble(double(nextPid++)));
            Node app = addProcess(pid, host.value(QStringLiteral("bundleID")).toString(), host.value(QStringLiteral("name")).toString());
            for (const QString& attribute : { QStringLiteral("AXExtrasMenuBar"), QStringLiteral("AXMenuBar") }) {
                const QString key = attribute == u"AXMenuBar" ? QStringLiteral("menuBar") : QStringLiteral("extrasMenuBar");
                if (!host.contains(key))
                    continue;
                Node bar = readElement(host.value(key).toObject(), pid, ignored);
                bar->parent = app;
                // The bar is reachable in two ways, as a child of the application and through the
                // attribute that names it; both lead to the same node. Unlike the windows below,
                // it is neither marked as a window nor tracked.
                app->children.append(bar);
                app->elementAttributes.insert(attribute, bar);
            }
            for (const QJsonValue& window : host.value(QStringLiteral("windows")).toArray()) {
                Node node = readElement(window.toObject(), pid, ignored);
                node->isWindow = true;
                node->parent = app;
                app->children.append(node);
                track(node);
            }
        }
        for (const QJsonValue& value : root.value(QStringLiteral("applications")).toArray()) {
            const QJsonObject app = value.toObject();
            const QJsonValue pid = app.value(QStringLiteral("pid"));
            // An application marked "own" takes this process's id and uses up no number, since the
            // other branch is not evaluated. After two hosts, an "own" application followed by one
            // without a pid gives the latter 602.
            addProcess(pid.toString() == u"own" ? QCoreApplication::applicationPid() : qint64(pid.toDouble(double(nextPid++))),
                       app.value(QStringLiteral("bundleID")).toString(), app.value(QStringLiteral("name")).toString());
        }
        if (root.contains(QStringLiteral("systemVersion")))
            m_systemVersion = QVersionNumber::fromString(root.value(QStringLiteral("systemVersion")).toString());
    }
    // A notification shows as a banner unless it says "banner": false.
    for (const QJsonValue& value : root.value(QStringLiteral("notifications")).toArray())
        deliver(readNotification(value.toObject()), value.toObject().value(QStringLiteral("banner")).toBool(true));
    // Opened only after the deliveries, so the notifications of the fixture are already there when
    // the panel opens.
    if (root.value(QStringLiteral("panelOpen")).toBool())
        setPanelOpen(true);
    {
        // Whatever loading has put into the two event lists is dropped, so that they start empty
        // for the user of the simulation. This must remain the last step.
        QMutexLocker lock(&m_mutex);
        m_events.clear();
        m_pendingEvents.clear();
    }
    return ignored;
}
