#include "WidgetsPanel/Chrome/DetailPanelModel.h"

#include "WidgetsPanel/Chrome/DetailReveal.h"

#include <QPointer>
#include <QTimer>

namespace {

constexpr const char* contentNames[] = { "lyrics",      "audioOutput", "calendar", "screenTime", "system",
                                          "dayProgress", "weather",     "note",     "pomodoro",   "quickToggles" };

}

namespace DetailContents {

QString rawValue(DetailContent content)
{
    return QString::fromLatin1(contentNames[static_cast<int>(content)]);
}

std::optional<DetailContent> fromRawValue(const QString& raw)
{
    for (int i = 0; i < int(std::size(contentNames)); ++i)
        if (raw == QLatin1String(contentNames[i]))
            return static_cast<DetailContent>(i);
    return std::nullopt;
}

}

DetailPanelModel::DetailPanelModel(FrameTickerFactory tickers, QObject* parent)
    : QObject(parent), m_ticker(tickers())
{
    connect(m_ticker.get(), &FrameTicker::tick, this, &DetailPanelModel::step);
}

DetailPanelModel::~DetailPanelModel() = default;

void DetailPanelModel::setCaretCenterY(double y, bool glides)
{
    if (y == m_caretCenterY)
        return;
    m_caretCenterY = y;
    m_caretGlides = glides;
    emit caretCenterYChanged();
}

std::optional<QRectF> DetailPanelModel::cardFrame(DetailContent content) const
{
    const auto found = m_cardFrames.constFind(int(content));
    return found == m_cardFrames.constEnd() ? std::nullopt : std::optional(*found);
}

void DetailPanelModel::setContent(Content content)
{
    if (content == m_content)
        return;
    const Content old = m_content;
    m_content = content;
    m_openedByKey = content && isHandlingKeyPress && isHandlingKeyPress();
    emit contentChanged();
    // The drawn content switches at once, without the view's fade.
    if (content)
        setDisplayedContent(content);
    if (onContentChange)
        onContentChange(old, content);
}

void DetailPanelModel::setCardFrame(const QRectF& frame, DetailContent content)
{
    const auto stored = cardFrame(content);
    if (stored && *stored == frame)
        return;
    m_cardFrames.insert(int(content), frame);
    if (m_content == content && onCardMove)
        onCardMove();
}

void DetailPanelModel::emerge()
{
    m_isAbsorbing = false;
    // A panel left fully shown starts from nothing; one interrupted halfway goes on from there.
    if (m_reveal >= 1)
        m_reveal = 0;
    emit revealChanged();
    QPointer<DetailPanelModel> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self && self->m_content)
            self->startMotion(Motion::emerging, 1);
    });
}

void DetailPanelModel::absorb(std::function<void()> completion)
{
    m_isAbsorbing = true;
    emit revealChanged();
    m_absorbCompletion = std::move(completion);
    startMotion(Motion::absorbing, DetailReveal::absorbTarget);
}

void DetailPanelModel::startMotion(Motion motion, double target)
{
    // A new motion replaces the running one; a replaced absorb never completes.
    if (motion != Motion::absorbing)
        m_absorbCompletion = {};
    m_motion = motion;
    m_from = m_reveal;
    m_target = target;
    m_startTime = m_ticker->now();
    m_ticker->start();
}

void DetailPanelModel::step()
{
    const double elapsed = m_ticker->now() - m_startTime;
    if (m_motion == Motion::emerging) {
        if (elapsed >= DetailReveal::emergeSettleSeconds) {
            m_ticker->stop();
            m_motion = Motion::none;
            setReveal(m_target);
        } else {
            setReveal(DetailReveal::emergeValue(m_from, m_target, elapsed));
        }
        return;
    }
    if (m_motion != Motion::absorbing)
        return;
    if (elapsed < DetailReveal::absorbSeconds) {
        setReveal(m_from + (m_target - m_from) * DetailReveal::absorbCurve().valueForProgress(elapsed / DetailReveal::absorbSeconds));
        return;
    }
    m_ticker->stop();
    m_motion = Motion::none;
    setReveal(m_target);
    std::function<void()> completion = std::move(m_absorbCompletion);
    m_absorbCompletion = {};
    // Opened again meanwhile: the close is void.
    if (m_content)
        return;
    m_isAbsorbing = false;
    setReveal(0);
    setDisplayedContent(std::nullopt);
    if (completion)
        completion();
}

void DetailPanelModel::showRevealed(double reveal, bool absorbing)
{
    m_ticker->stop();
    m_motion = Motion::none;
    m_isAbsorbing = absorbing;
    setReveal(reveal);
}

void DetailPanelModel::setDisplayedContent(Content content)
{
    if (content == m_displayedContent)
        return;
    m_displayedContent = content;
    emit displayedContentChanged();
}

void DetailPanelModel::setReveal(double reveal)
{
    m_reveal = reveal;
    emit revealChanged();
}

QString DetailPanelModel::contentName() const
{
    return m_content ? DetailContents::rawValue(*m_content) : QString();
}

QString DetailPanelModel::displayedContentName() const
{
    return m_displayedContent ? DetailContents::rawValue(*m_displayedContent) : QString();
}

void DetailPanelModel::toggle(const QString& content)
{
    const auto parsed = DetailContents::fromRawValue(content);
    if (!parsed)
        return;
    setContent(m_content == parsed ? std::nullopt : parsed);
}

void DetailPanelModel::reportCardFrame(const QRectF& frame, const QString& content)
{
    if (const auto parsed = DetailContents::fromRawValue(content))
        setCardFrame(frame, *parsed);
}
