/*
 * Turns selection changes into the panel's presented id, reveal value and absorbing flag. A first
 * selection starts from reveal 0 and emerges, while clearing the selection keeps the id until the
 * absorb animation has finished, so the views still have content to draw while shrinking.
 * Animation values return through setReveal(), and the end of a run goes through finishAnimation()
 * to the stored completions.
 */
#include "PanelUI/ReplyPanel/ReplyPanelPresenter.h"

#include <QPointer>
#include <QTimer>

ReplyPanelPresenter::ReplyPanelPresenter(QObject* parent)
    : ReplyPanelPresenter(std::make_unique<QtRevealAnimator>(), parent)
{
}

ReplyPanelPresenter::ReplyPanelPresenter(std::unique_ptr<RevealAnimator> animator, QObject* parent)
    : QObject(parent), m_animator(std::move(animator))
{
}

ReplyPanelPresenter::~ReplyPanelPresenter()
{
    // The animator's callbacks capture a bare `this`, and the animator is destroyed after the
    // members declared below it, so it is silenced first.
    m_animator->stop();
}

void ReplyPanelPresenter::selectionChangedTo(const QString& id)
{
    selectionChanged(id.isEmpty() ? std::nullopt : std::optional<QString>(id));
}

void ReplyPanelPresenter::selectionChanged(const std::optional<QString>& id)
{
    if (id) {
        // Must be read before the id is replaced, since it decides between swapping content and
        // emerging.
        const bool wasPresented = m_presentedItemID.has_value();
        setPresentedItemID(id);
        setAbsorbing(false);
        if (wasPresented) {
            // Switching cards while the panel is out swaps its content in place.
            if (m_reveal < 1)
                animateReveal(1, RevealAnimator::Curve::emerge);
            return;
        }
        setRevealNow(0);
        // Emerge a turn later, so the panel is first laid out collapsed in its caret.
        const QString emerging = *id;
        // A switch to another id before this fires has already started its own animation, and the
        // id check then makes this one do nothing.
        QTimer::singleShot(0, this, [this, emerging] {
            if (m_presentedItemID == emerging)
                animateReveal(1, RevealAnimator::Curve::emerge);
        });
        return;
    }
    if (!m_presentedItemID)
        return;
    // Set before the animation starts, so its values are drawn with the absorbing geometry.
    setAbsorbing(true);
    // 0.1, not 0: the absorbing geometry is already invisible there.
    animateReveal(0.1, RevealAnimator::Curve::absorb, [self = QPointer<ReplyPanelPresenter>(this)] {
        if (self)
            self->completeAbsorb();
    });
}

void ReplyPanelPresenter::completeAbsorb()
{
    // A selection made during the absorb has cleared the flag, so the late completion must not
    // hide the new item. Clearing the selection twice queues two completions, and the second stops
    // here.
    if (!m_isAbsorbing)
        return;
    setAbsorbing(false);
    setRevealNow(0);
    setPresentedItemID(std::nullopt);
}

void ReplyPanelPresenter::animateReveal(double target, RevealAnimator::Curve curve, std::function<void()> completion)
{
    if (completion)
        m_completions.push_back(std::move(completion));
    // Starts from the current value, so an absorb overtaken at 0.6 emerges from 0.6 without a
    // jump.
    m_animator->start(m_reveal, target, curve, [this](double value) { setReveal(value); },
                      [this] { finishAnimation(); });
}

void ReplyPanelPresenter::finishAnimation()
{
    // The list is emptied before the calls because completeAbsorb() clears m_completions through
    // setRevealNow(), which would otherwise invalidate this loop.
    const auto completions = std::exchange(m_completions, {});
    for (const auto& completion : completions)
        completion();
}

void ReplyPanelPresenter::setRevealNow(double reveal)
{
    m_animator->stop();
    m_completions.clear();
    setReveal(reveal);
}

void ReplyPanelPresenter::setReveal(double reveal)
{
    if (reveal == m_reveal)
        return;
    m_reveal = reveal;
    emit revealChanged();
}

void ReplyPanelPresenter::setPresentedItemID(const std::optional<QString>& id)
{
    if (id == m_presentedItemID)
        return;
    m_presentedItemID = id;
    emit presentedItemIDChanged();
}

void ReplyPanelPresenter::setAbsorbing(bool absorbing)
{
    if (absorbing == m_isAbsorbing)
        return;
    m_isAbsorbing = absorbing;
    emit isAbsorbingChanged();
}
