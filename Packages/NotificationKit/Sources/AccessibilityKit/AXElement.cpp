/*
 * Turns single calls on the shared accessibility platform into reads, writes and tree searches
 * that return plain values. A typed attribute read copies the attribute into a variant and hands
 * it on only when the call succeeded and the variant holds the expected type, so a wrong type
 * looks like a failed read. The recursive searches and the text dump all go down through
 * children() and so inherit its filter against the program's own elements. Nothing is cached here:
 * each visit to a node asks the platform again, and the tree may change between two calls.
 */
#include "AccessibilityKit/AXElement.h"

#include <QCoreApplication>

namespace {

std::shared_ptr<AccessibilityPlatform> platform()
{
    return AccessibilityPlatform::shared();
}

qint64 ownPid()
{
    return QCoreApplication::applicationPid();
}

}

AXElement AXElement::application(qint64 pid)
{
    return AXElement(platform()->applicationElement(pid));
}

std::optional<QString> AXElement::string(const QString& attribute, AXError* error) const
{
    AXAttributeValue value;
    const AXError result = platform()->copyAttribute(m_raw, attribute, value);
    // Written before the type is checked: the caller can see success together with an empty result
    // when the attribute was read but holds no string, for instance a bool in AXValue.
    if (error)
        *error = result;
    if (result != AXError::success)
        return std::nullopt;
    if (const QString* text = std::get_if<QString>(&value))
        return *text;
    return std::nullopt;
}

std::optional<bool> AXElement::flag(const QString& attribute) const
{
    AXAttributeValue value;
    if (platform()->copyAttribute(m_raw, attribute, value) != AXError::success)
        return std::nullopt;
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag;
    return std::nullopt;
}

std::optional<AXElement> AXElement::element(const QString& attribute) const
{
    AXAttributeValue value;
    if (platform()->copyAttribute(m_raw, attribute, value) != AXError::success)
        return std::nullopt;
    // An empty reference inside the variant counts as no element, so callers never get an
    // AXElement around nothing from here.
    if (const AXElementRef* element = std::get_if<AXElementRef>(&value); element && *element)
        return AXElement(*element);
    return std::nullopt;
}

QList<AXElement> AXElement::elements(const QString& attribute) const
{
    const auto ax = platform();
    AXAttributeValue value;
    if (ax->copyAttribute(m_raw, attribute, value) != AXError::success)
        return {};
    const auto* list = std::get_if<QList<AXElementRef>>(&value);
    if (!list)
        return {};
    const qint64 own = ownPid();
    qint64 readerPid = 0;
    // A failed lookup leaves this false, so the filter below applies. With own pid 500, reading an
    // element of pid 700 whose children belong to 700 and 500 gives only the first; reading an
    // element of pid 500 gives both.
    const bool readerIsOwn = ax->processIdentifier(m_raw, readerPid) == AXError::success && readerPid == own;
    QList<AXElement> result;
    result.reserve(list->size());
    for (const AXElementRef& raw : *list) {
        qint64 pid = 0;
        // Our own elements stay out of another process's lists; an element whose process
        // cannot be told stays in.
        if (!readerIsOwn && ax->processIdentifier(raw, pid) == AXError::success && pid == own)
            continue;
        result.append(AXElement(raw));
    }
    return result;
}

QList<AXElement> AXElement::children() const
{
    return elements(QStringLiteral("AXChildren"));
}

QList<AXElement> AXElement::windows() const
{
    return elements(QStringLiteral("AXWindows"));
}

std::optional<qint64> AXElement::pid() const
{
    qint64 pid = 0;
    if (platform()->processIdentifier(m_raw, pid) != AXError::success)
        return std::nullopt;
    return pid;
}

QStringList AXElement::actionNames() const
{
    QStringList names;
    if (platform()->copyActionNames(m_raw, names) != AXError::success)
        return {};
    return names;
}

bool AXElement::isValueSettable() const
{
    bool settable = false;
    // `settable` counts only after a successful call; a query that fails reads as not settable.
    return platform()->isAttributeSettable(m_raw, QStringLiteral("AXValue"), settable) == AXError::success && settable;
}

std::optional<QRectF> AXElement::frame() const
{
    const auto ax = platform();
    AXAttributeValue position;
    AXAttributeValue size;
    if (ax->copyAttribute(m_raw, QStringLiteral("AXPosition"), position) != AXError::success
        || ax->copyAttribute(m_raw, QStringLiteral("AXSize"), size) != AXError::success)
        return std::nullopt;
    const QPointF* origin = std::get_if<QPointF>(&position);
    const QSizeF* extent = std::get_if<QSizeF>(&size);
    // ActionFlow::perform clicks the centre of this rectangle, so an element without area must
    // give nothing rather than a point.
    if (!origin || !extent || extent->width() <= 0 || extent->height() <= 0)
        return std::nullopt;
    return QRectF(*origin, *extent);
}

AXError AXElement::readError(const QString& attribute) const
{
    AXAttributeValue value;
    // The value is dropped and its type is not looked at: anything readable is a success. isGone()
    // and AccessibilityPermission::computeState() depend on getting the exact error here, which
    // the optional reads hide.
    return platform()->copyAttribute(m_raw, attribute, value);
}

bool AXElement::perform(const QString& action) const
{
    return platform()->performAction(m_raw, action) == AXError::success;
}

bool AXElement::setValue(const QString& text) const
{
    return platform()->setAttribute(m_raw, QStringLiteral("AXValue"), text) == AXError::success;
}

bool AXElement::setPosition(QPointF position) const
{
    return platform()->setAttribute(m_raw, QStringLiteral("AXPosition"), position) == AXError::success;
}

bool AXElement::focus() const
{
    return platform()->setAttribute(m_raw, QStringLiteral("AXFocused"), true) == AXError::success;
}

void AXElement::setMessagingTimeout(double seconds) const
{
    platform()->setMessagingTimeout(m_raw, seconds);
}

std::optional<AXElement> AXElement::firstDescendant(int maxDepth, const Predicate& where, const Predicate& entering) const
{
    // Tested before the depth is, so a `maxDepth` of 0 still tests this element, and 1 adds its
    // direct children. `entering` is not asked about the element the search starts from.
    if (where(*this))
        return *this;
    if (maxDepth <= 0)
        return std::nullopt;
    for (const AXElement& child : children()) {
        if (entering && !entering(child))
            continue;
        // The first hit returns through all levels at once, so later siblings are not searched and
        // cost no further calls to the other process.
        if (auto found = child.firstDescendant(maxDepth - 1, where, entering))
            return found;
    }
    return std::nullopt;
}

QList<AXElement> AXElement::descendants(int maxDepth, const Predicate& where, const Predicate& prune) const
{
    // The match comes before `prune`, so an element for which both are true is still returned.
    if (where(*this))
        return { *this };
    // `prune` only keeps the search out of the children; the element itself was tested above.
    // `entering` in firstDescendant() is stricter and skips the child's own test too.
    if (maxDepth < 1 || (prune && prune(*this)))
        return {};
    QList<AXElement> found;
    for (const AXElement& child : children())
        found.append(child.descendants(maxDepth - 1, where, prune));
    return found;
}

QStringList AXElement::texts(int maxDepth) const
{
    QStringList result;
    // Equal texts are kept: an element whose title and description are both "Reply" adds it twice.
    // With a `maxDepth` of 0 only this element's own texts are returned.
    for (const auto& text : { title(), value(), elementDescription() })
        if (text && !text->isEmpty())
            result.append(*text);
    if (maxDepth > 0)
        for (const AXElement& child : children())
            result.append(child.texts(maxDepth - 1));
    return result;
}

bool AXElement::operator==(const AXElement& other) const
{
    // Equal references settle it without a platform call. Different references can still stand for
    // one element, which only the platform can tell.
    return m_raw == other.m_raw || platform()->isSameElement(m_raw, other.m_raw);
}

namespace {

void describeInto(const AXElement& element, int depth, int maxDepth, QStringList& lines)
{
    // Here `maxDepth` counts levels, unlike in the searches: 1 describes the root alone and 0
    // gives an empty text.
    if (depth >= maxDepth)
        return;
    const QString role = element.role().value_or(QStringLiteral("?"));
    // Returning before the children are read leaves out the whole menu subtree, not just this
    // line.
    if (role == u"AXMenuBar" || role == u"AXMenuBarItem")
        return;
    // Two spaces per level, then only the parts that are present. A button at depth 2 with title
    // OK and action AXPress, and nothing else, becomes four spaces and [AXButton] t="OK"
    // a=["AXPress"].
    QStringList parts { QString(depth * 2, u' ') + u'[' + role + u']' };
    if (const auto subrole = element.subrole(); subrole && !subrole->isEmpty())
        parts.append(QStringLiteral("sub=") + *subrole);
    if (const auto title = element.title(); title && !title->isEmpty())
        parts.append(QStringLiteral("t=\"%1\"").arg(title->left(80)));
    if (const auto description = element.elementDescription(); description && !description->isEmpty())
        parts.append(QStringLiteral("d=\"%1\"").arg(description->left(80)));
    if (const QStringList actions = element.actionNames(); !actions.isEmpty()) {
        QStringList quoted;
        for (const QString& action : actions)
            quoted.append(u'"' + action + u'"');
        parts.append(QStringLiteral("a=[%1]").arg(quoted.join(QStringLiteral(", "))));
    }
    lines.append(parts.join(u' '));
    for (const AXElement& child : element.children())
        describeInto(child, depth + 1, maxDepth, lines);
}

}

QString AXTreeDump::describe(const AXElement& element, int maxDepth)
{
    QStringList lines;
    describeInto(element, 0, maxDepth, lines);
    return lines.join(u'\n');
}
