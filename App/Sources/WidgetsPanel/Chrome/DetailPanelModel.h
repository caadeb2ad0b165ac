#pragma once

#include "Panel/FrameTicker.h"
#include "WidgetsPanel/Store/DetailContent.h"

#include <QHash>
#include <QObject>
#include <QRectF>

#include <functional>
#include <memory>
#include <optional>

// The detail panel's state: the content asked for (none while closed or closing), the one
// drawn (kept through the closing shrink), the reveal progress and where the caret points.
// Cards report their frames (panel content coordinates, top-left origin) and toggle their
// content; the detail window follows through onContentChange and onCardMove. The reveal
// runs on a frame ticker only while it moves.
class DetailPanelModel final : public QObject {
    Q_OBJECT
    // Raw values for the views; "" for none.
    Q_PROPERTY(QString content READ contentName NOTIFY contentChanged)
    Q_PROPERTY(QString displayedContent READ displayedContentName NOTIFY displayedContentChanged)
    Q_PROPERTY(double reveal READ reveal NOTIFY revealChanged)
    Q_PROPERTY(bool isAbsorbing READ isAbsorbing NOTIFY revealChanged)
    Q_PROPERTY(double caretCenterY READ caretCenterY NOTIFY caretCenterYChanged)
    // Whether the last caret move glides (0.28 s, with the window) or jumps.
    Q_PROPERTY(bool caretGlides READ caretGlides NOTIFY caretCenterYChanged)
    // Whether the content shown was asked for by a key (Space or Return on a card, a menu's
    // entry chosen by Return): its view then puts the keyboard on its first stop.
    Q_PROPERTY(bool openedByKey READ openedByKey NOTIFY contentChanged)

public:
    using Content = std::optional<DetailContent>;

    explicit DetailPanelModel(FrameTickerFactory tickers = displayTickers(), QObject* parent = nullptr);
    ~DetailPanelModel() override;

    Content content() const { return m_content; }
    Content displayedContent() const { return m_displayedContent; }
    double reveal() const { return m_reveal; }
    bool isAbsorbing() const { return m_isAbsorbing; }
    double caretCenterY() const { return m_caretCenterY; }
    bool openedByKey() const { return m_openedByKey; }
    bool caretGlides() const { return m_caretGlides; }
    void setCaretCenterY(double y, bool glides = false);
    std::optional<QRectF> cardFrame(DetailContent content) const;

    void setContent(Content content);
    void setCardFrame(const QRectF& frame, DetailContent content);
    void emerge();
    void absorb(std::function<void()> completion);
    bool isAnimating() const { return m_ticker->isRunning(); }
    // Puts the reveal at `reveal` at once (previews and render checks).
    void showRevealed(double reveal, bool absorbing);

    std::function<void(Content oldContent, Content newContent)> onContentChange;
    std::function<void()> onCardMove;
    // Whether a key press is being handled as the content changes (by the windows that show
    // the cards and the detail); none: never.
    std::function<bool()> isHandlingKeyPress;

    QString contentName() const;
    QString displayedContentName() const;
    // The cards' calls by raw value: open `content` unless it is shown, else close.
    Q_INVOKABLE void toggle(const QString& content);
    Q_INVOKABLE void close() { setContent(std::nullopt); }
    Q_INVOKABLE void reportCardFrame(const QRectF& frame, const QString& content);

signals:
    void contentChanged();
    void displayedContentChanged();
    void revealChanged();
    void caretCenterYChanged();

private:
    enum class Motion { none, emerging, absorbing };
    void startMotion(Motion motion, double target);
    void step();
    void setDisplayedContent(Content content);
    void setReveal(double reveal);

    std::unique_ptr<FrameTicker> m_ticker;
    Content m_content;
    Content m_displayedContent;
    double m_reveal = 0;
    bool m_isAbsorbing = false;
    double m_caretCenterY = 80;
    bool m_caretGlides = false;
    bool m_openedByKey = false;
    QHash<int, QRectF> m_cardFrames;

    Motion m_motion = Motion::none;
    double m_from = 0;
    double m_target = 0;
    double m_startTime = 0;
    std::function<void()> m_absorbCompletion;
};
