/*
 * Keeps an in-memory notification centre, as trees of accessibility elements per process, and
 * answers accessibility and window-server calls from those trees. Notifications live in a store
 * keyed by a growing delivery number, with side indices by id and by app; banners, panel rows and
 * stack members are elements built from that store, and m_shownBy links an id back to them.
 * Actions and mouse clicks end in react(), which changes store and tree under m_mutex and queues
 * events and posted notifications. flushSignals() emits these once the lock is released, so public
 * methods that change state call it last. install() makes the object the shared platform until
 * uninstall().
 */
#include "SimulatedNotificationCenter/SimulatedNotificationCenter.h"

#include "SimulatedNotificationCenter/SimulatedElement.h"
#include "Workspace/Workspace.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <limits>

namespace {

using Node = std::shared_ptr<SimulatedElement>;

// How long the real system lets a call wait when the caller set no timeout.
constexpr double defaultMessagingTimeout = 6.0;
// Shared by building and layout. On a 1440 by 900 display the panel starts at x = 1440 - 400 =
// 1040 and y = 24, below a menu bar one control high.
constexpr double panelWidth = 400;
constexpr double rowHeight = 80;
constexpr double controlHeight = 24;

// A subrole decides behaviour as well as what a caller reads: layout, the default reaction to a
// press and the counting of stack members compare against these strings.
const QString bannerSubrole = QStringLiteral("AXNotificationCenterBanner");
const QString alertSubrole = QStringLiteral("AXNotificationCenterAlert");
const QString bannerStackSubrole = QStringLiteral("AXNotificationCenterBannerStack");
const QString alertStackSubrole = QStringLiteral("AXNotificationCenterAlertStack");

bool isNotificationSubrole(const QString& subrole)
{
    return subrole == bannerSubrole || subrole == alertSubrole;
}

bool isStackSubrole(const QString& subrole)
{
    return subrole == bannerStackSubrole || subrole == alertStackSubrole;
}

// Decides which elements take typed keys, which send on AXConfirm and where sendReply() looks for
// the text.
bool isTextInput(const Node& node)
{
    const QString role = node->role();
    return role == u"AXTextField" || role == u"AXTextArea";
}

// An empty subrole is left out instead of stored, so reading AXSubrole gives noValue and not an
// empty string. The node has no parent until adopt() is called, and the caller holds its first
// owning reference.
Node makeNode(qint64 pid, const QString& role, const QString& subrole = {})
{
    auto node = std::make_shared<SimulatedElement>();
    node->pid = pid;
    node->attributes.insert(QStringLiteral("AXRole"), role);
    if (!subrole.isEmpty())
        node->attributes.insert(QStringLiteral("AXSubrole"), subrole);
    return node;
}

// An empty text leaves the attribute as it was: a missing one stays missing, and an older value is
// not cleared.
void setText(const Node& node, const QString& attribute, const QString& text)
{
    if (!text.isEmpty())
        node->attributes.insert(attribute, text);
}

// The parent's list owns the child while the link back is weak, which avoids a reference cycle.
// The child is not taken out of an earlier parent or out of a `hidden` list; callers that move a
// node do that themselves.
void adopt(const Node& parent, const Node& child)
{
    child->parent = parent;
    parent->children.append(child);
}

// A text has no actions, so hitTest() passes over it and a click on it reaches the row around it.
Node staticText(qint64 pid, const QString& text)
{
    auto node = makeNode(pid, QStringLiteral("AXStaticText"));
    node->attributes.insert(QStringLiteral("AXValue"), text);
    return node;
}

// AXPress is entered twice for a reason: performAction() refuses an action missing from `actions`,
// and reactionFor() then takes the reaction from `reactions` before it looks at roles or subroles.
Node button(qint64 pid, const QString& title, const QString& reaction, const QString& subrole = {})
{
    auto node = makeNode(pid, QStringLiteral("AXButton"), subrole);
    setText(node, QStringLiteral("AXTitle"), title);
    node->actions = { QStringLiteral("AXPress") };
    node->reactions.insert(QStringLiteral("AXPress"), reaction);
    return node;
}

// The label "Close" becomes "Name:Close", a line break and "Target:0x0". labelOfNamedAction()
// reverses this, so the two must change together.
QString namedAction(const QString& label)
{
    return QStringLiteral("Name:%1\nTarget:0x0").arg(label);
}

// Skips the five characters of "Name:" and stops at the first line break, so a name built from
// "Reply" gives "Reply" again. Without a line break the whole rest is the label.
QString labelOfNamedAction(const QString& action)
{
    QString label = action.mid(5);
    const qsizetype end = label.indexOf(u'\n');
    if (end >= 0)
        label.truncate(end);
    return label.trimmed();
}

// For an app called Chat with three members this gives "Chat, 3 notifications".
QString stackDescription(const QString& appName, qsizetype members)
{
    return QStringLiteral("%1, %2 notifications").arg(appName).arg(members);
}

// Visits a node before its children and leaves out what is in `hidden`, such as a closed menu. A
// visitor must not change a child list that an outer call is still iterating; collect the nodes
// first and change them after the walk.
template <typename F>
void walk(const Node& node, F&& visit)
{
    visit(node);
    for (const Node& child : node->children)
        walk(child, visit);
}

// Computes the height from the content, without reading frames that layout() may not have
// refreshed. A plain banner is 80 high; with its reply row of a field and two buttons it is 80 + 3
// * 24 = 152, and a stack expanded to three plain members is 80 + 3 * 80 = 320.
double heightOf(const Node& node)
{
    // A fixed frame wins over the content, as layout() will not resize such a node either.
    if (node->fixedFrame && node->frame)
        return node->frame->height();
    const QString subrole = node->subrole();
    if (isNotificationSubrole(subrole) || isStackSubrole(subrole)) {
        double height = rowHeight;
        // Texts and buttons have no children and share the top part, so they add nothing. This
        // test must stay the opposite of the one in layout(), or the rows below would overlap or
        // leave gaps.
        for (const Node& child : node->children)
            if (!child->children.isEmpty() || isNotificationSubrole(child->subrole()))
                height += heightOf(child);
        return height;
    }
    if (node->children.isEmpty())
        return controlHeight;
    double height = 0;
    for (const Node& child : node->children)
        height += heightOf(child);
    return height;
}

// Places children one under the other inside `rect`; the texts and buttons of a notification
// row share its top part, anything it grew (an expanded stack, a reply field) goes below.
void layout(const Node& node, const QRectF& rect)
{
    // A fixed node keeps its own frame, and its children are placed inside that frame instead of
    // the offered rectangle. This is how the contents of a moved window follow it.
    if (!node->fixedFrame)
        node->frame = rect;
    const QRectF inner = node->frame.value_or(rect);
    const bool isRow = isNotificationSubrole(node->subrole()) || isStackSubrole(node->subrole());
    double y = isRow ? inner.top() + rowHeight : inner.top();
    for (const Node& child : node->children) {
        // The leaves of a row get the same rectangle, inset by 8: in a banner 344 wide each is 328
        // wide and 24 high. They overlap, so a click there is decided by sibling order and by
        // which of them have actions.
        if (isRow && child->children.isEmpty() && !isNotificationSubrole(child->subrole())) {
            layout(child, QRectF(inner.left() + 8, inner.top() + 8, inner.width() - 16, controlHeight));
            continue;
        }
        const double height = heightOf(child);
        layout(child, QRectF(inner.left(), y, inner.width(), height));
        y += height;
    }
}

// The right and bottom edges are outside, unlike with QRectF::contains. Two rows that touch at y =
// 120 therefore never both claim that point: it belongs to the lower one.
bool containsPoint(const QRectF& rect, QPointF point)
{
    return point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top() && point.y() < rect.bottom();
}

// The deepest element under `point` that has actions, searching later siblings first (they
// are drawn on top).
Node hitTest(const Node& node, QPointF point)
{
    // Children are tried before the node's own frame is tested, so a child that reaches beyond its
    // parent can still be hit.
    for (auto it = node->children.crbegin(); it != node->children.crend(); ++it)
        if (Node hit = hitTest(*it, point))
            return hit;
    // A node without a frame or without actions is skipped, and the search goes on with its
    // siblings and then its parent.
    if (node->frame && containsPoint(*node->frame, point) && !node->actions.isEmpty())
        return node;
    return nullptr;
}

}

// ---------------------------------------------------------------------------------------------

struct SimulatedNotificationCenter::Process {
    // Bundle identifier, name and process number together make the entry that install() adds to
    // the list of running applications.
    QString bundleID;
    QString name;
    // Root of the process's element tree. Since parents own their children, this reference keeps
    // the attached elements alive.
    Node app;
};

// The caller of createMouseTap() owns the tap and m_taps holds weak references, so letting go of
// the pointer removes the tap.
class SimulatedNotificationCenter::Tap final : public EventTap {
public:
    explicit Tap(TapFilter filter) : filter(std::move(filter)) {}
    void setEnabled(bool enabled) override { m_enabled.store(enabled); }
    bool isEnabled() const override { return m_enabled.load(); }
    // Returns true to swallow an event. disableTaps() also calls it, to report why the tap was
    // switched off, and ignores the answer there.
    TapFilter filter;

private:
    // Atomic because the tap's owner may switch it at a moment when passesTaps() is reading it;
    // these two methods do not take the centre's mutex.
    std::atomic<bool> m_enabled { true };
};

// Runs over the processes in the order of the container, which need not be m_processOrder. The
// caller must hold m_mutex.
template <typename F>
void SimulatedNotificationCenter::walkAll(F&& visit) const
{
    for (const auto& process : m_processes)
        walk(process->app, visit);
}

SimulatedNotificationCenter::SimulatedNotificationCenter(QObject* parent)
    : SimulatedNotificationCenter(Options(), parent)
{
}

SimulatedNotificationCenter::SimulatedNotificationCenter(Options options, QObject* parent)
    : AccessibilityPlatform(parent)
    , m_options(std::move(options))
{
    // Queued signal connections copy their arguments through the meta-type system, so the types
    // have to be registered before a signal crosses threads.
    qRegisterMetaType<SimulatedNotificationCenter::Event>();
    qRegisterMetaType<AXElementRef>();
    buildStandardTree();
}

// The shared slots point at this object without owning it, so they must be cleared before it goes.
// After an explicit uninstall() the flag is down, and slots that another instance may have taken
// since are left alone.
SimulatedNotificationCenter::~SimulatedNotificationCenter()
{
    if (m_installed)
        uninstall();
}

void SimulatedNotificationCenter::buildStandardTree()
{
    // Without this process processNode() finds nothing for the centre, and deliver() and opening
    // the panel do nothing. The delay is set on the application element alone, because
    // checkReachable() looks at the addressed node and not at its ancestors.
    if (m_options.hasNotificationCenter)
        addProcess(notificationCenterPid, notificationCenterBundleID, QStringLiteral("Notification Center"))->responseDelay
            = m_options.notificationCenterResponseDelay;
    // Added after the notification centre, which matters for clicks: where elements of two
    // processes lie under the pointer, the later process gets the hit.
    if (!m_options.clockHost.isEmpty())
        buildClockHost(m_options.clockHost);
}

SimulatedNotificationCenter::Node SimulatedNotificationCenter::addProcess(qint64 pid, const QString& bundleID, const QString& name)
{
    auto process = std::make_shared<Process>();
    process->bundleID = bundleID;
    process->name = name;
    process->app = makeNode(pid, QStringLiteral("AXApplication"));
    // Lets copyAttribute() answer AXWindows, which it refuses for other elements.
    process->app->isApplication = true;
    setText(process->app, QStringLiteral("AXTitle"), name);
    m_processes.insert(pid, process);
    // The order of these calls is kept for hit testing and for the running applications that
    // install() adds.
    m_processOrder.append(pid);
    return process->app;
}

void SimulatedNotificationCenter::buildClockHost(const QString& bundleID)
{
    const bool isAgent = bundleID == u"com.apple.MenuBarAgent";
    // A host other than the two compared here gets the pid of the system UI server.
    const qint64 pid = isAgent ? menuBarAgentPid : (bundleID == controlCenterBundleID ? controlCenterPid : systemUIServerPid);
    Node app = addProcess(pid, bundleID, isAgent ? QStringLiteral("MenuBarAgent") : QStringLiteral("Control Centre"));
    // Falls back to a 1440 by 900 display at the origin when no displays are configured; the panel
    // and the banners use the same fallback.
    const QRectF display = m_options.displays.value(0, QRectF(0, 0, 1440, 900));

    Node bar = makeNode(pid, QStringLiteral("AXMenuBar"));
    bar->frame = QRectF(display.left(), display.top(), display.width(), controlHeight);
    // Fixed frames are set here once. ensureLayout() lays out the panel and the banner windows,
    // not this bar.
    bar->fixedFrame = true;
    const struct { QString title; QString identifier; double width; } extras[] = {
        { QStringLiteral("Wi-Fi"), QStringLiteral("com.apple.menuextra.wifi"), 30 },
        { QStringLiteral("Battery"), QStringLiteral("com.apple.menuextra.battery"), 40 },
        { QStringLiteral("Wed 16 Dec 9:41"), QStringLiteral("com.apple.menuextra.clock"), 130 },
    };
    // The three widths add up to 30 + 40 + 130 = 200, so the last item ends flush with the
    // display. On a display 1440 wide the items start at 1240, 1270 and 1310; adding or widening
    // one means changing this offset too.
    double x = display.right() - 200;
    for (const auto& extra : extras) {
        const bool isClock = extra.identifier.endsWith(u"clock");
        Node item = makeNode(pid, QStringLiteral("AXMenuBarItem"));
        setText(item, QStringLiteral("AXTitle"), extra.title);
        setText(item, QStringLiteral("AXIdentifier"), extra.identifier);
        setText(item, QStringLiteral("AXDescription"), isClock ? QStringLiteral("Clock") : extra.title);
        item->actions = { QStringLiteral("AXPress") };
        // Pressing the clock opens or closes the panel. The other items just leave an otherPressed
        // event, so a caller that hits the wrong one can be noticed.
        item->reactions.insert(QStringLiteral("AXPress"), isClock ? QStringLiteral("togglePanel") : QStringLiteral("record"));
        // With clockHasFrame off the clock has no position to read and cannot be hit by a click,
        // yet AXPress on the element still works.
        if (!isClock || m_options.clockHasFrame)
            item->frame = QRectF(x, display.top(), extra.width, controlHeight);
        item->fixedFrame = true;
        x += extra.width;
        adopt(bar, item);
    }
    if (isAgent) {
        // The agent draws its items in a window of its own, found only by a deep search.
        Node window = makeNode(pid, QStringLiteral("AXWindow"));
        window->isWindow = true;
        window->frame = bar->frame;
        window->fixedFrame = true;
        adopt(window, bar);
        adopt(app, window);
    } else {
        // The bar is reachable in two ways, through this attribute and as a child of the
        // application; both lead to the same node.
        app->elementAttributes.insert(QStringLiteral("AXExtrasMenuBar"), bar);
        adopt(app, bar);
    }
}

void SimulatedNotificationCenter::install()
{
    // The shared slots keep non-owning pointers: whoever created this keeps it alive until
    // uninstall() (the destructor uninstalls).
    AccessibilityPlatform::setShared(std::shared_ptr<AccessibilityPlatform>(std::shared_ptr<AccessibilityPlatform>(), this));
    WindowServer::setShared(std::shared_ptr<WindowServer>(std::shared_ptr<WindowServer>(), this));
    // Entries already present are kept and the simulated processes go after them. Workspace is
    // read and written with m_mutex released, so code that reacts to the new list can call back
    // into this object.
    QList<RunningApplication> running = Workspace::shared().runningApplications();
    {
        QMutexLocker lock(&m_mutex);
        for (qint64 pid : std::as_const(m_processOrder)) {
            const auto& process = m_processes.value(pid);
            RunningApplication app;
            app.bundleIdentifier = process->bundleID;
            app.localizedName = process->name;
            app.processIdentifier = pid;
            running.append(app);
        }
        m_installed = true;
    }
    Workspace::shared().setRunningApplications(running);
}

void SimulatedNotificationCenter::uninstall()
{
    QList<RunningApplication> running = Workspace::shared().runningApplications();
    {
        QMutexLocker lock(&m_mutex);
        // Entries are matched by pid alone, so whatever carries the pid of a simulated process
        // leaves the list.
        running.removeIf([this](const RunningApplication& app) { return m_processes.contains(app.processIdentifier); });
        m_installed = false;
    }
    Workspace::shared().setRunningApplications(running);
    AccessibilityPlatform::setShared(nullptr);
    WindowServer::setShared(nullptr);
}

// --- The notifications -------------------------------------------------------------------------

SimulatedNotificationCenter::Node SimulatedNotificationCenter::makeBannerNode(const Notification& n)
{
    // One notification can be shown by several nodes at once, as a banner, a panel row or a stack
    // member, and each comes from here. They share the notificationId, through which
    // removeNotificationLocked() finds them again. The result still has to be adopted by its
    // container.
    const qint64 pid = notificationCenterPid;
    Node banner = makeNode(pid, QStringLiteral("AXGroup"), n.isAlert ? alertSubrole : bannerSubrole);
    banner->notificationId = n.id;
    // The description joins the start of each text, as a banner shows it: a whole joined copy
    // of a notification of megabytes would be held as long as the banner and again per stack.
    QStringList description;
    // Empty parts are skipped so that no separator stands alone: app "Chat", no title or subtitle
    // and body "Lunch?" give "Chat, Lunch?".
    for (const QString* text : { &n.appName, &n.title, &n.subtitle, &n.body })
        if (!text->isEmpty())
            description.append(text->left(describedTextLength));
    setText(banner, QStringLiteral("AXDescription"), description.join(QStringLiteral(", ")));
    // As the system lists them: close first, then reply, then the app's own actions.
    banner->actions = { QStringLiteral("AXPress"), QStringLiteral("AXShowMenu"), namedAction(QStringLiteral("Close")) };
    if (n.canReply)
        banner->actions.append(namedAction(QStringLiteral("Reply")));
    // Labels of the app's own actions are wrapped like the built-in ones. reactionFor() goes by
    // the label, so an app action called "Close" or "Reply" behaves as the built-in one.
    for (const QString& label : n.actions)
        banner->actions.append(namedAction(label));

    // Capitals are for display. Lookups by app go on using n.appName as delivered.
    adopt(banner, staticText(pid, n.appName.toUpper()));
    if (!n.title.isEmpty())
        adopt(banner, staticText(pid, n.title));
    if (!n.subtitle.isEmpty())
        adopt(banner, staticText(pid, n.subtitle));
    if (!n.body.isEmpty())
        adopt(banner, staticText(pid, n.body));
    // The button has no title, so its name is found in AXDescription alone.
    Node close = button(pid, QString(), QStringLiteral("close"), QStringLiteral("AXCloseButton"));
    setText(close, QStringLiteral("AXDescription"), QStringLiteral("Close"));
    adopt(banner, close);
    // Registers the finished node under its id. Without this, removing the notification would not
    // find the element and it would stay on show.
    track(banner);
    return banner;
}

SimulatedNotificationCenter::Node SimulatedNotificationCenter::makeStackNode(const QString& appName)
{
    // The app must have at least one stored delivery: the newest is read from the end of this set
    // without a check for an empty one. rebuildPanelList() calls this for apps with two or more.
    const std::set<quint64>& deliveries = m_deliveriesByApp[appName];
    // A single alert among the app's notifications is enough to make the whole stack an alert
    // stack.
    const bool anyAlert = m_alertsByApp.value(appName) > 0;
    Node stack = makeNode(notificationCenterPid, QStringLiteral("AXGroup"), anyAlert ? alertStackSubrole : bannerStackSubrole);
    stack->appName = appName;
    setText(stack, QStringLiteral("AXDescription"), stackDescription(appName, qsizetype(deliveries.size())));
    stack->actions = { QStringLiteral("AXPress"), QStringLiteral("AXShowMenu") };
    // Collapsed, a stack shows its newest notification.
    const Notification& top = m_notifications.at(*deliveries.crbegin());
    adopt(stack, staticText(notificationCenterPid, appName.toUpper()));
    if (!top.title.isEmpty())
        adopt(stack, staticText(notificationCenterPid, top.title));
    if (!top.body.isEmpty())
        adopt(stack, staticText(notificationCenterPid, top.body));
    // Its members are made when it expands: an app's thousands of notifications cost nothing
    // while the panel only lists them.
    stack->membersPending = true;
    // Lets updatePanelStack() find the stack by app name without a walk. The reference is weak, so
    // the tree alone decides how long the stack lives.
    m_panelStacks.insert(appName, stack);
    return stack;
}

void SimulatedNotificationCenter::makeStackMembers(const Node& stack)
{
    // Cleared before the lookup, so a second expansion does not build the members again even if
    // the app had none. The members go straight into the children, which is what an expanded stack
    // looks like.
    stack->membersPending = false;
    const auto found = m_deliveriesByApp.constFind(stack->appName);
    if (found == m_deliveriesByApp.cend())
        return;
    for (auto it = found->crbegin(); it != found->crend(); ++it) // newest first
        adopt(stack, makeBannerNode(m_notifications.at(*it)));
}

// Records every element of the subtree that carries a notification id, hidden ones included. A
// node already listed is not added twice, so tracking a subtree again does no harm.
void SimulatedNotificationCenter::track(const Node& node)
{
    if (!node->notificationId.isEmpty()) {
        QList<Node>& shown = m_shownBy[node->notificationId];
        if (!shown.contains(node))
            shown.append(node);
    }
    for (const Node& child : std::as_const(node->children))
        track(child);
    for (const Node& child : std::as_const(node->hidden))
        track(child);
}

// Ends a subtree, hidden parts included: handles on it now get invalidUIElement even while
// something still holds the nodes. m_shownBy owns its nodes, so they are dropped there as well,
// and an id with nothing left on show loses its entry. The parent's child list is left to the
// caller.
void SimulatedNotificationCenter::markDead(const Node& node)
{
    node->alive = false;
    if (!node->notificationId.isEmpty()) {
        if (const auto it = m_shownBy.find(node->notificationId); it != m_shownBy.end()) {
            it->removeOne(node);
            if (it->isEmpty())
                m_shownBy.erase(it);
        }
    }
    for (const Node& child : std::as_const(node->children))
        markDead(child);
    for (const Node& child : std::as_const(node->hidden))
        markDead(child);
}

// Delivering an id again replaces the old notification. It gets a fresh, higher number and so
// counts as the newest, both in its stack and in the order of the apps.
void SimulatedNotificationCenter::store(const Notification& notification)
{
    forget(notification.id);
    const quint64 delivery = m_nextDelivery++;
    m_notifications.emplace(delivery, notification);
    m_deliveryOf.insert(notification.id, delivery);
    m_deliveriesByApp[notification.appName].insert(delivery);
    if (notification.isAlert)
        ++m_alertsByApp[notification.appName];
}

// Takes a notification out of the store and its indices and returns false for an unknown id.
// Elements on show are not touched; removeNotificationLocked() deals with those.
bool SimulatedNotificationCenter::forget(const QString& id)
{
    const auto found = m_deliveryOf.constFind(id);
    if (found == m_deliveryOf.cend())
        return false;
    // Number and app name are copied before the erases, which invalidate the iterators they come
    // from.
    const quint64 delivery = found.value();
    m_deliveryOf.erase(found);
    const auto it = m_notifications.find(delivery);
    const QString appName = it->second.appName;
    // The count goes down for alerts only, and the entry disappears at zero.
    if (it->second.isAlert && --m_alertsByApp[appName] == 0)
        m_alertsByApp.remove(appName);
    m_notifications.erase(it);
    if (const auto app = m_deliveriesByApp.find(appName); app != m_deliveriesByApp.end()) {
        app->erase(delivery);
        // An app without deliveries must not keep an empty set: rebuildPanelList() reads the last
        // element of each set unchecked.
        if (app->empty())
            m_deliveriesByApp.erase(app);
    }
    return true;
}

// Looks up without inserting; operator[] would leave an empty set behind for an unknown app.
qsizetype SimulatedNotificationCenter::deliveryCount(const QString& appName) const
{
    const auto found = m_deliveriesByApp.constFind(appName);
    return found == m_deliveriesByApp.cend() ? 0 : qsizetype(found->size());
}

// Brings an app's panel stack in line with the store, so forget() must have run before. Nothing
// happens for an app shown as a single row. A stack that drops to one member stays a stack until
// the list is next rebuilt.
void SimulatedNotificationCenter::updatePanelStack(const QString& appName)
{
    const auto found = m_panelStacks.constFind(appName);
    if (found == m_panelStacks.cend())
        return;
    const Node stack = found->lock();
    // The weak entry can outlive its stack, for instance after the stack was detached on its own;
    // such an entry is dropped here.
    if (!stack || !stack->alive) {
        m_panelStacks.remove(appName);
        return;
    }
    const qsizetype members = deliveryCount(appName);
    if (members == 0) {
        m_panelStacks.remove(appName);
        detach(stack);
    } else {
        stack->attributes.insert(QStringLiteral("AXDescription"), stackDescription(appName, members));
    }
}

void SimulatedNotificationCenter::rebuildPanelList()
{
    // There is a list only while the panel is open.
    if (!m_panelList)
        return;
    // The list is drawn anew (every element of the old one is gone), but an app's stack that
    // was expanded stays expanded, as on the system.
    QSet<QString> expandedApps;
    for (const Node& child : std::as_const(m_panelList->children)) {
        // Expanded means that the members have been made and none is still hidden. This must be
        // read before markDead() and the clearing below take the old stacks away.
        if (isStackSubrole(child->subrole()) && !child->membersPending && child->hidden.isEmpty())
            expandedApps.insert(child->appName);
        // Clearing the children is not enough, because m_shownBy owns the rows too and would keep
        // them alive and answering.
        markDead(child);
    }
    m_panelList->children.clear();
    m_panelStacks.clear();
    m_panelLaidOut = false;
    // An empty list has no clear control either.
    if (m_notifications.empty())
        return;

    if (m_options.clearControl == u"menu") {
        Node menuButton = makeNode(notificationCenterPid, QStringLiteral("AXMenuButton"));
        setText(menuButton, QStringLiteral("AXDescription"), QStringLiteral("Options"));
        menuButton->actions = { QStringLiteral("AXPress"), QStringLiteral("AXShowMenu") };
        // AXShowMenu needs no entry here: reactionFor() derives showMenu from the hidden menu
        // below.
        menuButton->reactions.insert(QStringLiteral("AXPress"), QStringLiteral("showMenu"));
        Node menu = makeNode(notificationCenterPid, QStringLiteral("AXMenu"));
        Node clear = makeNode(notificationCenterPid, QStringLiteral("AXMenuItem"));
        setText(clear, QStringLiteral("AXTitle"), QStringLiteral("Clear All"));
        clear->actions = { QStringLiteral("AXPress") };
        clear->reactions.insert(QStringLiteral("AXPress"), QStringLiteral("clearAll"));
        adopt(menu, clear);
        Node settings = makeNode(notificationCenterPid, QStringLiteral("AXMenuItem"));
        setText(settings, QStringLiteral("AXTitle"), QStringLiteral("Notification Settings"));
        settings->actions = { QStringLiteral("AXPress") };
        settings->reactions.insert(QStringLiteral("AXPress"), QStringLiteral("record"));
        adopt(menu, settings);
        // Linked by hand instead of with adopt(), which would list the menu among the children. It
        // waits in `hidden` until showMenu moves it over, so a caller cannot find the clear item
        // before opening the menu.
        menu->parent = menuButton;
        menuButton->hidden.append(menu);
        adopt(m_panelList, menuButton);
    } else {
        adopt(m_panelList, button(notificationCenterPid, QStringLiteral("Clear All"), QStringLiteral("clearAll")));
    }

    // One row per app, newest app first; two or more notifications of an app form a stack.
    QList<std::pair<quint64, QString>> apps; // each app's newest delivery
    // The sets are ordered, so the last number is the app's newest delivery.
    for (auto it = m_deliveriesByApp.cbegin(); it != m_deliveriesByApp.cend(); ++it)
        apps.append({ *it->crbegin(), it.key() });
    // An app with deliveries 1 and 4 is ranked by 4 and so comes before an app with delivery 3.
    std::sort(apps.begin(), apps.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [newest, app] : std::as_const(apps)) {
        // With a single delivery, `newest` is that one, so the banner can be built from it
        // directly.
        if (deliveryCount(app) == 1) {
            adopt(m_panelList, makeBannerNode(m_notifications.at(newest)));
        } else {
            Node stack = makeStackNode(app);
            if (expandedApps.contains(app))
                makeStackMembers(stack);
            adopt(m_panelList, stack);
        }
    }
}

// Marks both layouts as out of date and computes nothing itself; ensureLayout() does the work at
// the next read of a frame or the next click.
void SimulatedNotificationCenter::layoutWindows()
{
    // A change lays nothing out: the panel of a long list would be laid out again for every
    // notification a clear takes away. A frame read lays out its own window.
    m_bannersLaidOut = false;
    m_panelLaidOut = false;
}

// Brings the frames for `node` up to date if a change made them stale. A null node stands for all
// windows, as a hit test needs; otherwise the climb to the enclosing window picks either the panel
// or the banners. The caller must hold m_mutex.
void SimulatedNotificationCenter::ensureLayout(const Node& node) const
{
    Node window = node;
    while (window && !window->isWindow)
        window = window->parent.lock();
    const bool all = !node;
    // The flag goes up even when no panel is open; openPanelLocked() lowers it again through
    // layoutWindows().
    if ((all || (window && window == m_panelWindow)) && !m_panelLaidOut) {
        m_panelLaidOut = true;
        if (m_panelWindow)
            layout(m_panelWindow, m_panelWindow->frame.value_or(QRectF()));
    }
    // Banner windows are laid out together, since the place of one depends on how many come before
    // it.
    if ((all || !window || window != m_panelWindow) && !m_bannersLaidOut) {
        m_bannersLaidOut = true;
        const QRectF display = m_options.displays.value(0, QRectF(0, 0, 1440, 900));
        int index = 0;
        for (const QString& id : std::as_const(m_bannerOrder)) {
            // Relies on every id in m_bannerOrder having a window in m_bannerWindows. Code that
            // changes one of the two must change the other under the same lock.
            const Node banner = m_bannerWindows.value(id);
            // Banners are stacked downwards in steps of 80 + 10: on a 1440 by 900 display they
            // start at x = 1080 and y = 40, 130, 220 and so on. A window the caller has moved
            // keeps its place, but its slot still counts, so the others do not shift up.
            if (!banner->fixedFrame)
                banner->frame = QRectF(display.right() - 360, display.top() + 40 + index * (rowHeight + 10), 344, rowHeight);
            layout(banner, *banner->frame);
            ++index;
        }
    }
}

// Takes down the banner window of an id and returns false if there is none. The notification stays
// in the store, so it can still be listed in the panel.
bool SimulatedNotificationCenter::dropBannerWindow(const QString& id)
{
    const Node window = m_bannerWindows.take(id);
    if (!window)
        return false;
    m_bannerOrder.removeOne(id);
    detach(window);
    // Posted after the window is dead: an observer can compare the element, but calls on it answer
    // invalidUIElement.
    post(notificationCenterPid, window, QStringLiteral("AXUIElementDestroyed"));
    return true;
}

void SimulatedNotificationCenter::deliver(const Notification& notification, bool showBanner)
{
    {
        QMutexLocker lock(&m_mutex);
        const Node app = processNode(notificationCenterPid);
        if (!app)
            return;
        // Comes before the elements are built, because the panel rows are made from the store.
        store(notification);
        if (showBanner) {
            // An incoming banner: a window of its own holding a one-item list.
            Node window = makeNode(notificationCenterPid, QStringLiteral("AXWindow"));
            window->isWindow = true;
            // Lets a caller move the banner out of the way through setAttribute().
            window->settable.insert(QStringLiteral("AXPosition"));
            Node list = makeNode(notificationCenterPid, QStringLiteral("AXGroup"));
            setText(list, QStringLiteral("AXIdentifier"), QStringLiteral("AXNotificationListItems"));
            adopt(window, list);
            Node banner = makeBannerNode(notification);
            adopt(list, banner);
            // The same id is on show already. Its old window goes before the limit is applied, so
            // it does not push out another banner, and no destroyed notification is posted for it.
            if (const Node previous = m_bannerWindows.take(notification.id)) {
                m_bannerOrder.removeOne(notification.id);
                detach(previous);
            }
            // Makes room for one more, oldest banner first, so that at most maximumShownBanners
            // remain after the append below.
            while (m_bannerOrder.size() >= maximumShownBanners)
                dropBannerWindow(m_bannerOrder.first());
            m_bannerWindows.insert(notification.id, window);
            m_bannerOrder.append(notification.id);
            adopt(app, window);
            layoutWindows();
            // This only queues the notification; nothing is emitted while the lock is held.
            post(notificationCenterPid, window, QStringLiteral("AXWindowCreated"));
            post(notificationCenterPid, banner, QStringLiteral("AXCreated"));
        }
        if (m_panelOpen) {
            // The list is rebuilt as a whole, so handles on its earlier rows stop working with
            // each delivery while the panel is open.
            rebuildPanelList();
            layoutWindows();
            post(notificationCenterPid, m_panelList, QStringLiteral("AXLayoutChanged"));
        }
    }
    // Must stay outside the block above: flushSignals() takes m_mutex itself.
    flushSignals();
}

// Only the banner goes, as when it times out on screen; the notification remains stored and in the
// panel.
void SimulatedNotificationCenter::retractBanner(const QString& id)
{
    {
        QMutexLocker lock(&m_mutex);
        if (dropBannerWindow(id))
            layoutWindows();
    }
    flushSignals();
}

void SimulatedNotificationCenter::remove(const QString& id)
{
    {
        QMutexLocker lock(&m_mutex);
        // No kind is passed, so the notification disappears without an entry in the event history.
        removeNotificationLocked(id, std::nullopt);
    }
    flushSignals();
}

// Takes a notification out of the store and off every element that shows it, and keeps the stacks'
// counts right. The caller must hold m_mutex and flush afterwards. Without a `kind` no event is
// recorded.
void SimulatedNotificationCenter::removeNotificationLocked(const QString& id, std::optional<Event::Kind> kind, const QString& detail)
{
    const auto found = m_deliveryOf.constFind(id);
    // The app name has to be read before forget() erases the entry it is stored in.
    const QString appName = found != m_deliveryOf.cend() ? m_notifications.at(found.value()).appName : QString();
    const bool known = forget(id);
    // This also strikes the banner element from m_shownBy, so the list read next holds just what
    // is shown elsewhere.
    dropBannerWindow(id);
    // Detach every element that shows it; a stack left without members goes too.
    const QList<Node> doomed = m_shownBy.value(id);
    for (const Node& node : doomed) {
        const Node parent = node->parent.lock();
        detach(node);
        // A member of the panel's current stack for its app: updatePanelStack() takes the count
        // from the store, once, after the loop.
        if (parent && m_panelStacks.value(parent->appName).lock() == parent)
            continue; // counted below
        if (parent && isStackSubrole(parent->subrole())) {
            // detach() removed the node from the children; a collapsed member sits in `hidden` and
            // has to be taken out separately.
            parent->hidden.removeAll(node);
            // A stack's children also include its texts, so the members are picked out by subrole.
            const auto members = std::count_if(parent->children.cbegin(), parent->children.cend(),
                                               [](const Node& c) { return isNotificationSubrole(c->subrole()); })
                + parent->hidden.size();
            if (members == 0)
                detach(parent);
            else
                parent->attributes.insert(QStringLiteral("AXDescription"), stackDescription(parent->appName, members));
        }
    }
    if (known)
        updatePanelStack(appName);
    // With the last notification the clear control goes too, which matches what rebuildPanelList()
    // makes of an empty store.
    if (m_panelList && m_notifications.empty()) {
        for (const Node& child : std::as_const(m_panelList->children))
            markDead(child);
        m_panelList->children.clear();
        m_panelStacks.clear();
    }
    layoutWindows();
    // An event is recorded only if something was really there, so closing the same id a second
    // time leaves no second event.
    if (kind && (known || !doomed.isEmpty()))
        record({ *kind, id, detail });
}

// Takes a node out of its parent's children and ends its subtree. The parent's list may be the
// last owner, so callers pass a reference they hold themselves for as long as they need the node.
void SimulatedNotificationCenter::detach(const Node& node)
{
    if (const Node parent = node->parent.lock())
        parent->children.removeOne(node);
    markDead(node);
}

QStringList SimulatedNotificationCenter::notificationIds() const
{
    QMutexLocker lock(&m_mutex);
    QStringList ids;
    ids.reserve(qsizetype(m_notifications.size()));
    for (const auto& [delivery, n] : m_notifications)
        ids.append(n.id);
    return ids;
}

std::optional<SimulatedNotificationCenter::Notification> SimulatedNotificationCenter::notification(const QString& id) const
{
    QMutexLocker lock(&m_mutex);
    const auto found = m_deliveryOf.constFind(id);
    if (found == m_deliveryOf.cend())
        return std::nullopt;
    return m_notifications.at(found.value());
}

qsizetype SimulatedNotificationCenter::notificationCount() const
{
    QMutexLocker lock(&m_mutex);
    return qsizetype(m_notifications.size());
}

// Ordered from the longest-shown banner to the newest, the order in which deliver() pushes them
// out.
QStringList SimulatedNotificationCenter::bannerIds() const
{
    QMutexLocker lock(&m_mutex);
    return m_bannerOrder;
}

bool SimulatedNotificationCenter::isPanelOpen() const
{
    QMutexLocker lock(&m_mutex);
    return m_panelOpen;
}

void SimulatedNotificationCenter::setPanelOpen(bool open)
{
    {
        QMutexLocker lock(&m_mutex);
        openPanelLocked(open);
    }
    flushSignals();
}

// Opens or closes the panel; asking for the present state does nothing and records nothing. The
// caller must hold m_mutex.
void SimulatedNotificationCenter::openPanelLocked(bool open)
{
    const Node app = processNode(notificationCenterPid);
    if (!app || open == m_panelOpen)
        return;
    m_panelOpen = open;
    if (!open) {
        // The window is detached and posted while the member still holds it, and the members are
        // reset after that.
        detach(m_panelWindow);
        post(notificationCenterPid, m_panelWindow, QStringLiteral("AXUIElementDestroyed"));
        m_panelWindow.reset();
        m_panelList.reset();
        m_panelStacks.clear();
        record({ Event::Kind::panelClosed, {}, {} });
        return;
    }
    const QRectF display = m_options.displays.value(0, QRectF(0, 0, 1440, 900));
    m_panelWindow = makeNode(notificationCenterPid, QStringLiteral("AXWindow"));
    m_panelWindow->isWindow = true;
    setText(m_panelWindow, QStringLiteral("AXTitle"), QStringLiteral("Notification Centre"));
    // For a display of 1440 by 900 at the origin this is x = 1040, y = 24, 400 wide and 876 high.
    m_panelWindow->frame = QRectF(display.right() - panelWidth, display.top() + controlHeight, panelWidth, display.height() - controlHeight);
    // Keeps the window at this size whatever its rows add up to; rows beyond its bottom edge still
    // get frames.
    m_panelWindow->fixedFrame = true;
    m_panelWindow->settable.insert(QStringLiteral("AXPosition"));

    Node scroll = makeNode(notificationCenterPid, QStringLiteral("AXScrollArea"));
    adopt(m_panelWindow, scroll);
    m_panelList = makeNode(notificationCenterPid, QStringLiteral("AXGroup"));
    setText(m_panelList, QStringLiteral("AXIdentifier"), QStringLiteral("AXNotificationListItems"));
    adopt(scroll, m_panelList);
    // Needs m_panelList to be set. A list that is null would be taken for a closed panel and stay
    // without rows.
    rebuildPanelList();

    // Widgets below the notifications: controls a careless clear-all would press.
    Node widgets = makeNode(notificationCenterPid, QStringLiteral("AXGroup"));
    setText(widgets, QStringLiteral("AXDescription"), QStringLiteral("Widgets"));
    Node reminders = makeNode(notificationCenterPid, QStringLiteral("AXGroup"));
    setText(reminders, QStringLiteral("AXDescription"), QStringLiteral("Reminders"));
    // Its press ends as an otherPressed event with this title, so events() shows when a caller
    // cleared the wrong thing.
    adopt(reminders, button(notificationCenterPid, QStringLiteral("Clear Completed"), QStringLiteral("record")));
    adopt(widgets, reminders);
    Node alarms = makeNode(notificationCenterPid, QStringLiteral("AXGroup"));
    setText(alarms, QStringLiteral("AXDescription"), QStringLiteral("Alarms"));
    adopt(alarms, button(notificationCenterPid, QStringLiteral("Silence"), QStringLiteral("record")));
    adopt(widgets, alarms);
    Node edit = button(notificationCenterPid, QStringLiteral("Edit Widgets"), QStringLiteral("record"));
    setText(edit, QStringLiteral("AXIdentifier"), QStringLiteral("widget-editor-button"));
    adopt(widgets, edit);
    // The widgets are a sibling of the list, not part of it, so rebuilding or clearing the
    // notifications leaves them in place.
    adopt(scroll, widgets);

    adopt(app, m_panelWindow);
    layoutWindows();
    record({ Event::Kind::panelOpened, {}, {} });
    post(notificationCenterPid, m_panelWindow, QStringLiteral("AXWindowCreated"));
}

std::optional<QRectF> SimulatedNotificationCenter::panelWindowFrame() const
{
    QMutexLocker lock(&m_mutex);
    if (!m_panelWindow)
        return std::nullopt;
    ensureLayout(m_panelWindow);
    return m_panelWindow->frame;
}

// Gives the frame of the first clock item found that has one, and nothing when the clock is built
// without a frame or there is no clock host.
std::optional<QRectF> SimulatedNotificationCenter::clockFrame() const
{
    QMutexLocker lock(&m_mutex);
    std::optional<QRectF> frame;
    walkAll([&](const Node& node) {
        if (node->text(QStringLiteral("AXIdentifier")) == u"com.apple.menuextra.clock" && !frame)
            frame = node->frame;
    });
    return frame;
}

QList<SimulatedNotificationCenter::Event> SimulatedNotificationCenter::events() const
{
    QMutexLocker lock(&m_mutex);
    return m_events;
}

void SimulatedNotificationCenter::clearEvents()
{
    QMutexLocker lock(&m_mutex);
    m_events.clear();
}

// Keeps the event twice: m_events is the history that events() returns until clearEvents(), while
// m_pendingEvents waits to be emitted once. The caller must hold m_mutex.
void SimulatedNotificationCenter::record(Event event)
{
    m_events.append(event);
    m_pendingEvents.append(event);
}

// Queues an accessibility notification, and drops it unless observe() was called for the same pid
// and name. Like record(), it runs under m_mutex and leaves the emitting to flushSignals().
void SimulatedNotificationCenter::post(qint64 pid, const Node& node, const QString& notification)
{
    if (m_observed.contains(QStringLiteral("%1/%2").arg(pid).arg(notification)))
        m_pendingNotifications.append({ pid, std::make_shared<SimulatedElementHandle>(node), notification });
}

// Takes both queues over under the lock and emits without it, so a slot may call back into this
// object. Since the queues are swapped out first, a flush from within a slot does not emit the
// same entries again. Posted notifications go out before events, whatever order they were queued
// in.
void SimulatedNotificationCenter::flushSignals()
{
    QList<Event> events;
    QList<Posted> notifications;
    {
        QMutexLocker lock(&m_mutex);
        events.swap(m_pendingEvents);
        notifications.swap(m_pendingNotifications);
    }
    for (const Posted& posted : std::as_const(notifications))
        emit notificationPosted(posted.pid, posted.element, posted.name);
    for (const Event& event : std::as_const(events))
        emit eventOccurred(event);
}

// --- Reactions ---------------------------------------------------------------------------------

SimulatedNotificationCenter::Node SimulatedNotificationCenter::owningNotification(const Node& node) const
{
    // The search starts at the node itself and climbs, so a press inside a stack member finds that
    // member. For the stack's own texts and for panel controls it ends with null.
    for (Node current = node; current; current = current->parent.lock())
        if (isNotificationSubrole(current->subrole()) || !current->notificationId.isEmpty())
            return current;
    return nullptr;
}

// Turns an action into the name of a reaction. An entry in the node's `reactions` wins, so a
// single element can be made to fail or hang; otherwise the action and the subrole decide, and
// what nothing claims is recorded.
QString SimulatedNotificationCenter::reactionFor(const Node& node, const QString& action) const
{
    const auto explicitReaction = node->reactions.constFind(action);
    if (explicitReaction != node->reactions.cend())
        return explicitReaction.value();
    const QString subrole = node->subrole();
    if (action.startsWith(u"Name:")) {
        const QString label = labelOfNamedAction(action);
        if (label == u"Close")
            return QStringLiteral("close");
        if (label == u"Reply")
            return QStringLiteral("revealReply");
        return QStringLiteral("named");
    }
    if (action == u"AXRemoveAction")
        return QStringLiteral("close");
    // What a stack hides are members, not a menu, so it is excluded here. Once a button's menu is
    // open, its `hidden` is empty and a further request is just recorded.
    if (action == u"AXShowMenu")
        return node->hidden.isEmpty() || isStackSubrole(subrole) ? QStringLiteral("record") : QStringLiteral("showMenu");
    if (action == u"AXConfirm" && isTextInput(node))
        return QStringLiteral("send");
    if (action == u"AXPress") {
        if (isStackSubrole(subrole))
            return QStringLiteral("expand");
        if (isNotificationSubrole(subrole))
            return QStringLiteral("open");
        if (subrole == u"AXCloseButton")
            return QStringLiteral("close");
    }
    return QStringLiteral("record");
}

// Carries out an action on a node. The caller holds m_mutex, has checked that the action may be
// performed, and flushes afterwards. The caller's reference keeps the node alive even when the
// reaction removes it from the tree.
AXError SimulatedNotificationCenter::react(const Node& node, const QString& action)
{
    const QString reaction = reactionFor(node, action);
    if (reaction == u"fail")
        return AXError::cannotComplete;
    // Reports success and changes nothing, like a control that ignores its press.
    if (reaction == u"none")
        return AXError::success;
    if (reaction == u"togglePanel") {
        openPanelLocked(!m_panelOpen);
        return AXError::success;
    }
    if (reaction == u"expand") {
        // Members are made on the first expansion, directly as children. The loop after this
        // handles members that were kept in `hidden` instead.
        if (node->membersPending)
            makeStackMembers(node);
        for (const Node& member : std::as_const(node->hidden))
            adopt(node, member);
        node->hidden.clear();
        layoutWindows();
        post(node->pid, node, QStringLiteral("AXLayoutChanged"));
        return AXError::success;
    }
    if (reaction == u"showMenu") {
        for (const Node& menu : std::as_const(node->hidden))
            adopt(node, menu);
        // The menu now belongs to the children. Left in `hidden` too, it would be adopted a second
        // time on the next request.
        node->hidden.clear();
        layoutWindows();
        return AXError::success;
    }
    if (reaction == u"clearAll") {
        // The panel's rows go at once, not one notification at a time; each notification then
        // goes with whatever else shows it (its banner).
        if (m_panelList) {
            // With the rows gone and struck from m_shownBy, the removals below find nothing to
            // detach in the panel, which keeps clearing a long list cheap.
            for (const Node& child : std::as_const(m_panelList->children))
                markDead(child);
            m_panelList->children.clear();
            m_panelStacks.clear();
        }
        // Copied first, because each removal changes m_deliveryOf.
        const QList<QString> ids = m_deliveryOf.keys();
        for (const QString& id : ids)
            removeNotificationLocked(id, std::nullopt);
        // One event stands for the whole clear, with the number of notifications as its detail;
        // the single removals above record none.
        record({ Event::Kind::cleared, {}, QString::number(ids.size()) });
        return AXError::success;
    }
    if (reaction == u"send") {
        sendReply(node);
        return AXError::success;
    }
    // Null when the pressed element is outside a notification, as with the widgets; the reactions
    // below that need one then do nothing.
    const Node notification = owningNotification(node);
    const auto finish = [&](Event::Kind kind, const QString& detail) {
        if (!notification)
            return;
        // An element without an id is not in the store, so it is only detached and its event
        // carries an empty id.
        if (!notification->notificationId.isEmpty()) {
            removeNotificationLocked(notification->notificationId, kind, detail);
        } else {
            detach(notification);
            record({ kind, {}, detail });
        }
    };
    if (reaction == u"open") {
        finish(Event::Kind::opened, {});
    } else if (reaction == u"close") {
        finish(Event::Kind::closed, {});
    } else if (reaction == u"named") {
        finish(Event::Kind::actionPressed, labelOfNamedAction(action));
    } else if (reaction == u"revealReply") {
        if (notification)
            revealReply(notification);
    } else if (reaction == u"hang") {
        // The process stops answering for this notification: every call on it times out.
        if (notification)
            walk(notification, [](const Node& n) { n->responseDelay = std::numeric_limits<double>::infinity(); });
    } else if (reaction == u"collapse") {
        // The reply field's row folds away and nothing is sent.
        if (const Node row = node->parent.lock(); row && row != notification) {
            // The row is the parent of the pressed control. It must not be the notification
            // itself, or folding the row would take the whole banner away.
            detach(row);
            m_focused.reset();
            layoutWindows();
        }
    } else {
        // Controls such as the menu extras have a title, while widget groups and close buttons are
        // named by their description.
        QString label = node->text(QStringLiteral("AXTitle"));
        if (label.isEmpty())
            label = node->text(QStringLiteral("AXDescription"));
        record({ Event::Kind::otherPressed, notification ? notification->notificationId : QString(), label });
    }
    return AXError::success;
}

// Adds the reply row to a notification and puts the focus in its field. If the row is already
// there, only the focus moves, so text typed so far is kept.
void SimulatedNotificationCenter::revealReply(const Node& notification)
{
    for (const Node& child : std::as_const(notification->children))
        if (child->text(QStringLiteral("AXIdentifier")) == u"reply") {
            // The field is the row's first child; the adopt() calls below have to keep it first.
            m_focused = child->children.value(0);
            return;
        }
    const qint64 pid = notification->pid;
    Node container = makeNode(pid, QStringLiteral("AXGroup"));
    setText(container, QStringLiteral("AXIdentifier"), QStringLiteral("reply"));
    Node field = makeNode(pid, QStringLiteral("AXTextField"));
    // Inserted directly because setText() skips empty texts: the field should read as empty, not
    // as having no value.
    field->attributes.insert(QStringLiteral("AXValue"), QString());
    setText(field, QStringLiteral("AXDescription"), QStringLiteral("Reply"));
    field->actions = { QStringLiteral("AXConfirm") };
    field->settable.insert(QStringLiteral("AXFocused"));
    // When the option is off, setAttribute() refuses the text and it has to arrive as key events,
    // which deliverKey() appends to the focused field.
    if (m_options.replyFieldSettable)
        field->settable.insert(QStringLiteral("AXValue"));
    adopt(container, field);
    adopt(container, button(pid, QStringLiteral("Emoji"), QStringLiteral("record")));
    adopt(container, button(pid, QStringLiteral("Send"), QStringLiteral("send")));
    // The row has children, so the layout puts it below the notification's top part: the height
    // grows from 80 to 152.
    adopt(notification, container);
    m_focused = field;
    layoutWindows();
    post(pid, container, QStringLiteral("AXCreated"));
}

// Starts from the field or from the Send button, climbs to the notification and sends the first
// text input that is not empty. The notification goes away with the reply.
void SimulatedNotificationCenter::sendReply(const Node& anyInside)
{
    const Node notification = owningNotification(anyInside);
    if (!notification)
        return;
    QString text;
    walk(notification, [&](const Node& node) {
        if (isTextInput(node) && text.isEmpty())
            text = node->text(QStringLiteral("AXValue"));
    });
    if (text.isEmpty())
        return; // nothing to send: the field stays open
    if (!notification->notificationId.isEmpty()) {
        removeNotificationLocked(notification->notificationId, Event::Kind::replied, text);
    } else {
        detach(notification);
        record({ Event::Kind::replied, {}, text });
    }
    // Reached after a sent reply only; with nothing to send the focus stays, so typing can go on.
    m_focused.reset();
}

// --- AccessibilityPlatform ---------------------------------------------------------------------

SimulatedNotificationCenter::Node SimulatedNotificationCenter::processNode(qint64 pid) const
{
    const auto process = m_processes.value(pid);
    return process ? process->app : nullptr;
}

AXElementRef SimulatedNotificationCenter::applicationElement(qint64 pid)
{
    QMutexLocker lock(&m_mutex);
    Node app = processNode(pid);
    if (!app) {
        // A handle on a process that does not exist: every call on it fails.
        app = makeNode(pid, QStringLiteral("AXApplication"));
        // The handle refers to this node weakly, so once the function returns the node is gone;
        // dead or gone, calls give invalidUIElement.
        app->alive = false;
    }
    return std::make_shared<SimulatedElementHandle>(app);
}

// Resolves a handle for most accessibility calls. The result is null exactly when `error` is not
// success, so callers may test the node alone. A null element or a handle of another platform is
// an illegal argument.
SimulatedNotificationCenter::Node SimulatedNotificationCenter::nodeOf(const AXElementRef& element, AXError& error) const
{
    const auto* handle = dynamic_cast<const SimulatedElementHandle*>(element.get());
    if (!handle) {
        error = AXError::illegalArgument;
        return nullptr;
    }
    Node node = handle->element.lock();
    error = checkReachable(element, node);
    return error == AXError::success ? node : nullptr;
}

// The order decides which error a caller sees: a dead element first, then access that is denied,
// then a process that is too slow.
AXError SimulatedNotificationCenter::checkReachable(const AXElementRef& element, const Node& node) const
{
    if (!node || !node->alive)
        return AXError::invalidUIElement;
    // Models access granted for chosen apps: elements of the notification centre are refused while
    // the menu bar still answers.
    if (m_options.limitedToChosenApps && node->pid == notificationCenterPid)
        return AXError::apiDisabled;
    // The cast is unchecked because nodeOf() has already tested the type.
    const double timeout = static_cast<const SimulatedElementHandle*>(element.get())->timeout;
    // Nothing really waits: a delay above the timeout fails at once. A delay of 8 fails with no
    // timeout set, as 8 > 6, and passes with a timeout of 10; an infinite delay fails with every
    // finite timeout.
    if (node->responseDelay > 0 && node->responseDelay > (timeout > 0 ? timeout : defaultMessagingTimeout))
        return AXError::cannotComplete;
    return AXError::success;
}

AXError SimulatedNotificationCenter::copyAttribute(const AXElementRef& element, const QString& attribute, AXAttributeValue& out)
{
    QMutexLocker lock(&m_mutex);
    AXError error;
    const Node node = nodeOf(element, error);
    if (!node)
        return error;
    // Tested before the computed attributes, so a configured failure can hit AXChildren or
    // AXPosition as well.
    if (const auto failure = node->failures.constFind(attribute); failure != node->failures.cend())
        return AXError(failure.value());
    // Each read makes new handles. Timeouts are kept per handle, so one set on an element does not
    // carry over to the children read from it.
    const auto handles = [](const QList<Node>& nodes) {
        QList<AXElementRef> list;
        for (const Node& n : nodes)
            list.append(std::make_shared<SimulatedElementHandle>(n));
        return list;
    };
    if (attribute == u"AXChildren") {
        out = handles(node->children);
        return AXError::success;
    }
    if (attribute == u"AXWindows") {
        if (!node->isApplication)
            return AXError::attributeUnsupported;
        QList<Node> windows;
        for (const Node& child : node->children)
            if (child->isWindow)
                windows.append(child);
        out = handles(windows);
        return AXError::success;
    }
    if (attribute == u"AXParent") {
        const Node parent = node->parent.lock();
        if (!parent)
            return AXError::noValue;
        out = AXElementRef(std::make_shared<SimulatedElementHandle>(parent));
        return AXError::success;
    }
    if (attribute == u"AXFocused") {
        // Focus is held in one place, m_focused, and compared here, so two elements cannot both
        // claim it.
        out = m_focused.lock() == node;
        return AXError::success;
    }
    if (attribute == u"AXPosition" || attribute == u"AXSize") {
        // Changes only mark the layout as stale, so the frame is refreshed before it is read.
        ensureLayout(node);
        if (!node->frame)
            return AXError::noValue;
        if (attribute == u"AXPosition")
            out = node->frame->topLeft();
        else
            out = node->frame->size();
        return AXError::success;
    }
    if (const auto it = node->elementAttributes.constFind(attribute); it != node->elementAttributes.cend()) {
        out = AXElementRef(std::make_shared<SimulatedElementHandle>(it.value()));
        return AXError::success;
    }
    const auto it = node->attributes.constFind(attribute);
    if (it == node->attributes.cend())
        return AXError::noValue;
    out = it.value();
    return AXError::success;
}

AXError SimulatedNotificationCenter::isAttributeSettable(const AXElementRef& element, const QString& attribute, bool& out)
{
    QMutexLocker lock(&m_mutex);
    AXError error;
    const Node node = nodeOf(element, error);
    if (!node)
        return error;
    out = node->settable.contains(attribute);
    return AXError::success;
}

AXError SimulatedNotificationCenter::setAttribute(const AXElementRef& element, const QString& attribute, const AXAttributeValue& value)
{
    {
        QMutexLocker lock(&m_mutex);
        AXError error;
        const Node node = nodeOf(element, error);
        if (!node)
            return error;
        // A configured failure comes first and so hides whether the attribute is settable.
        if (const auto failure = node->failures.constFind(attribute); failure != node->failures.cend())
            return AXError(failure.value());
        if (!node->settable.contains(attribute))
            return AXError::attributeUnsupported;
        if (attribute == u"AXFocused") {
            const bool* focused = std::get_if<bool>(&value);
            if (!focused)
                return AXError::illegalArgument;
            // Giving up the focus works only for its present holder; for another element the
            // request succeeds and changes nothing.
            if (*focused)
                m_focused = node;
            else if (m_focused.lock() == node)
                m_focused.reset();
        } else if (attribute == u"AXPosition") {
            // A fresh window may have no frame yet, and the move below needs one.
            ensureLayout(node);
            const QPointF* point = std::get_if<QPointF>(&value);
            if (!point || !node->frame)
                return AXError::illegalArgument;
            node->frame->moveTopLeft(*point);
            // A window that was moved stays where it was put.
            if (node->isWindow)
                node->fixedFrame = true;
            // The contents still have their old frames and follow the window at the next layout.
            layoutWindows();
            if (node->isWindow)
                post(node->pid, node, QStringLiteral("AXWindowMoved"));
        } else {
            const QString* text = std::get_if<QString>(&value);
            if (!text)
                return AXError::illegalArgument;
            node->attributes.insert(attribute, *text);
        }
    }
    // The error returns above skip this, as they leave before this call has queued anything.
    flushSignals();
    return AXError::success;
}

AXError SimulatedNotificationCenter::copyActionNames(const AXElementRef& element, QStringList& out)
{
    QMutexLocker lock(&m_mutex);
    AXError error;
    const Node node = nodeOf(element, error);
    if (!node)
        return error;
    out = node->actions;
    return AXError::success;
}

AXError SimulatedNotificationCenter::performAction(const AXElementRef& element, const QString& action)
{
    AXError result;
    {
        QMutexLocker lock(&m_mutex);
        AXError error;
        const Node node = nodeOf(element, error);
        if (!node)
            return error;
        // An action the element does not list is refused before configured failures are
        // considered.
        if (!node->actions.contains(action))
            return AXError::actionUnsupported;
        if (const auto failure = node->failures.constFind(action); failure != node->failures.cend())
            return AXError(failure.value());
        // The result is kept until the signals are out, so slots have already run when the caller
        // sees it.
        result = react(node, action);
    }
    flushSignals();
    return result;
}

// Does not go through nodeOf(): the pid of a live element is available even when its process is
// slow or access to it is limited.
AXError SimulatedNotificationCenter::processIdentifier(const AXElementRef& element, qint64& out)
{
    QMutexLocker lock(&m_mutex);
    const auto* handle = dynamic_cast<const SimulatedElementHandle*>(element.get());
    if (!handle)
        return AXError::illegalArgument;
    const Node node = handle->element.lock();
    if (!node || !node->alive)
        return AXError::invalidUIElement;
    out = node->pid;
    return AXError::success;
}

AXError SimulatedNotificationCenter::setMessagingTimeout(const AXElementRef& element, double seconds)
{
    auto* handle = dynamic_cast<SimulatedElementHandle*>(element.get());
    if (!handle || seconds < 0)
        return AXError::illegalArgument;
    // Zero brings the default timeout back, because checkReachable() uses a value only if it is
    // above zero.
    handle->timeout = seconds;
    return AXError::success;
}

// Compares what the handles refer to. Reading an element twice gives two handles, so comparing the
// pointers would take one element for two.
bool SimulatedNotificationCenter::isSameElement(const AXElementRef& a, const AXElementRef& b)
{
    const auto* first = dynamic_cast<const SimulatedElementHandle*>(a.get());
    const auto* second = dynamic_cast<const SimulatedElementHandle*>(b.get());
    return first && second && first->isSameElement(*second);
}

bool SimulatedNotificationCenter::isProcessTrusted(bool prompt)
{
    QMutexLocker lock(&m_mutex);
    // Counts a prompt only while the program is not trusted, since a trusted one would not be
    // asked.
    if (prompt && !m_options.trusted)
        ++m_trustPrompts;
    return m_options.trusted;
}

int SimulatedNotificationCenter::trustPrompts() const
{
    QMutexLocker lock(&m_mutex);
    return m_trustPrompts;
}

std::optional<QVersionNumber> SimulatedNotificationCenter::systemVersion() const
{
    QMutexLocker lock(&m_mutex);
    return m_systemVersion;
}

// Applies from the next call on. Taps created earlier are not removed when trust is withdrawn.
void SimulatedNotificationCenter::setTrust(bool trusted, bool limitedToChosenApps)
{
    QMutexLocker lock(&m_mutex);
    m_options.trusted = trusted;
    m_options.limitedToChosenApps = limitedToChosenApps;
}

void SimulatedNotificationCenter::setSystemVersion(const QVersionNumber& version)
{
    QMutexLocker lock(&m_mutex);
    m_systemVersion = version;
}

// Refuses unknown processes, and every request when the simulation is set not to post
// notifications, so callers have to cope by polling. The key has to be formed exactly as in
// post().
bool SimulatedNotificationCenter::observe(qint64 pid, const QString& notification)
{
    QMutexLocker lock(&m_mutex);
    if (!m_processes.contains(pid) || !m_options.postsNotifications)
        return false;
    m_observed.insert(QStringLiteral("%1/%2").arg(pid).arg(notification));
    return true;
}

// --- WindowServer ------------------------------------------------------------------------------

bool SimulatedNotificationCenter::passesTaps(const InputEvent& event)
{
    QList<std::shared_ptr<Tap>> taps;
    {
        QMutexLocker lock(&m_mutex);
        // Taps whose owner let go are cleared out here; this is the only place that shortens the
        // list.
        m_taps.removeIf([](const std::weak_ptr<Tap>& tap) { return tap.expired(); });
        for (const auto& weak : std::as_const(m_taps))
            if (auto tap = weak.lock(); tap && tap->isEnabled())
                taps.append(tap);
    }
    // Filters run without the lock: they may call back into the simulation.
    for (const auto& tap : std::as_const(taps))
        if (tap->filter(event))
            return false;
    // Reached when no enabled tap swallowed the event. The taps are asked newest first and the
    // first to swallow it ends the round.
    return true;
}

// Feeds an input event into the simulation. Mouse buttons pass the taps first, while keys go
// straight in. A click acts on release: the press remembers its target and the release performs
// AXPress.
bool SimulatedNotificationCenter::post(const InputEvent& event)
{
    const bool isMouse = event.type == InputEvent::Type::leftMouseDown || event.type == InputEvent::Type::leftMouseUp;
    if (isMouse && !passesTaps(event))
        return true; // posted; a tap swallowed it
    {
        QMutexLocker lock(&m_mutex);
        // Holds what got past the taps; swallowed events are not listed.
        m_delivered.append(event);
        // Hit testing needs current frames in all windows. The release needs them as well, since
        // the layout may have changed after the press.
        if (event.type == InputEvent::Type::leftMouseDown || event.type == InputEvent::Type::leftMouseUp)
            ensureLayout();
        if (event.type == InputEvent::Type::leftMouseDown) {
            m_pointer = event.location;
            Node target;
            for (qint64 pid : std::as_const(m_processOrder))
                if (Node hit = hitTest(m_processes.value(pid)->app, event.location))
                    target = hit;
            // Kept weakly, so an element removed between press and release is simply not pressed.
            m_mouseDownTarget = target;
        } else if (event.type == InputEvent::Type::leftMouseUp) {
            m_pointer = event.location;
            const Node target = m_mouseDownTarget.lock();
            // Forgotten before reacting, so a second release without a new press does nothing.
            m_mouseDownTarget.reset();
            // The release must fall on the element that was pressed, so dragging off a button
            // cancels the click. An AXPress set to fail makes the click do nothing.
            if (target && target->alive && target->frame && containsPoint(*target->frame, event.location)
                && target->actions.contains(QStringLiteral("AXPress")) && !target->failures.contains(QStringLiteral("AXPress")))
                react(target, QStringLiteral("AXPress"));
        } else {
            deliverKey(event);
        }
    }
    flushSignals();
    return true;
}

// Handles a key press while post() holds m_mutex. Key releases and other event types are ignored.
void SimulatedNotificationCenter::deliverKey(const InputEvent& event)
{
    if (event.type != InputEvent::Type::keyDown)
        return;
    const Node focused = m_focused.lock();
    if (!focused || !focused->alive) {
        // Typing with nothing focused is recorded, so text that a caller sends to the wrong place
        // shows up. A key without text appears by its code: Return gives "<key 36>".
        record({ Event::Kind::strayInput, {}, event.unicodeText.isEmpty() ? QStringLiteral("<key %1>").arg(event.virtualKey) : event.unicodeText });
        return;
    }
    if (event.virtualKey == 36) { // Return
        sendReply(focused);
        return;
    }
    if (event.virtualKey == 53) { // Escape: closes any open menu
        // Menus are collected first: taking one out of its owner's children during the walk
        // would change the list the walk is iterating.
        QList<Node> menus;
        walkAll([&menus](const Node& node) {
            if (node->role() == u"AXMenu")
                menus.append(node);
        });
        for (const Node& menu : menus) {
            if (const Node owner = menu->parent.lock()) {
                // Back in `hidden`, the menu can be opened again by the next showMenu.
                owner->children.removeAll(menu);
                owner->hidden.append(menu);
            }
        }
        return;
    }
    // Text is added at the end; there is no cursor or selection.
    if (isTextInput(focused))
        focused->attributes.insert(QStringLiteral("AXValue"), focused->text(QStringLiteral("AXValue")) + event.unicodeText);
}

std::optional<QPointF> SimulatedNotificationCenter::pointerLocation() const
{
    QMutexLocker lock(&m_mutex);
    return m_pointer;
}

// Moves the pointer without an input event, so taps do not see it and nothing is pressed.
void SimulatedNotificationCenter::warpPointer(QPointF location)
{
    QMutexLocker lock(&m_mutex);
    m_pointer = location;
}

// Returns a tap that lasts as long as the caller keeps the pointer, or null without trust.
std::shared_ptr<EventTap> SimulatedNotificationCenter::createMouseTap(TapFilter filter)
{
    QMutexLocker lock(&m_mutex);
    if (!m_options.trusted)
        return nullptr; // the system refuses taps to untrusted programs
    auto tap = std::make_shared<Tap>(std::move(filter));
    m_taps.prepend(tap); // ahead of the taps installed before
    return tap;
}

QList<QRectF> SimulatedNotificationCenter::activeDisplayBounds() const
{
    QMutexLocker lock(&m_mutex);
    return m_options.displays;
}

// Plays a user's click through post(), so taps can see and swallow it. The pointer is set first
// because post() does not move it for a swallowed event, although the user's hand did.
void SimulatedNotificationCenter::userClick(QPointF location, quint64 flags)
{
    {
        QMutexLocker lock(&m_mutex);
        m_pointer = location;
    }
    InputEvent down;
    down.type = InputEvent::Type::leftMouseDown;
    down.location = location;
    down.flags = flags;
    post(down);
    InputEvent up = down;
    up.type = InputEvent::Type::leftMouseUp;
    post(up);
}

void SimulatedNotificationCenter::disableTaps(InputEvent::Type reason)
{
    QList<std::shared_ptr<Tap>> taps;
    {
        QMutexLocker lock(&m_mutex);
        // Strong copies keep the taps alive while their filters run below without the lock.
        // Disabled taps are included and get the notice too.
        for (const auto& weak : std::as_const(m_taps))
            if (auto tap = weak.lock())
                taps.append(tap);
    }
    InputEvent event;
    event.type = reason;
    for (const auto& tap : std::as_const(taps)) {
        // Switched off before the filter hears about it, so a filter that enables its tap again in
        // response has the last word.
        tap->setEnabled(false);
        tap->filter(event);
    }
}

// Counts taps still owned by someone, disabled ones included; expired entries may remain in the
// list until the next mouse event.
int SimulatedNotificationCenter::installedTapCount() const
{
    QMutexLocker lock(&m_mutex);
    return int(std::count_if(m_taps.cbegin(), m_taps.cend(), [](const std::weak_ptr<Tap>& tap) { return !tap.expired(); }));
}

QList<InputEvent> SimulatedNotificationCenter::deliveredEvents() const
{
    QMutexLocker lock(&m_mutex);
    return m_delivered;
}
