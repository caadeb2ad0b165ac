#pragma once

#include "PanelUI/ReplyPanel/RevealAnimator.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Which item's conversation panel is on screen and how far it has emerged. Driven only by
// selectionChanged() from the panel's selected item id; each property notifies only real
// changes. `reveal` is the animated value the views draw with.
class ReplyPanelPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString presentedItemID READ presentedItemIDText NOTIFY presentedItemIDChanged)
    Q_PROPERTY(bool hasPresentedItem READ hasPresentedItem NOTIFY presentedItemIDChanged)
    Q_PROPERTY(double reveal READ reveal NOTIFY revealChanged)
    Q_PROPERTY(bool isAbsorbing READ isAbsorbing NOTIFY isAbsorbingChanged)

public:
    explicit ReplyPanelPresenter(QObject* parent = nullptr);
    ReplyPanelPresenter(std::unique_ptr<RevealAnimator> animator, QObject* parent = nullptr);
    ~ReplyPanelPresenter() override;

    const std::optional<QString>& presentedItemID() const { return m_presentedItemID; }
    bool hasPresentedItem() const { return m_presentedItemID.has_value(); }
    double reveal() const { return m_reveal; }
    bool isAbsorbing() const { return m_isAbsorbing; }

    // A new id emerges (on the next event-loop turn when nothing was presented); none absorbs.
    void selectionChanged(const std::optional<QString>& id);
    // The same for QML, where an empty text means none.
    Q_INVOKABLE void selectionChangedTo(const QString& id);

signals:
    void presentedItemIDChanged();
    void revealChanged();
    void isAbsorbingChanged();

private:
    QString presentedItemIDText() const { return m_presentedItemID.value_or(QString()); }
    void setPresentedItemID(const std::optional<QString>& id);
    void setAbsorbing(bool absorbing);
    void setReveal(double reveal);
    // Without animation: stops a running one and forgets its completions.
    void setRevealNow(double reveal);
    // A completion of a replaced animation is kept and runs when the animation that replaced
    // it finishes, so an absorb that an emerge overtook still gets its say (guarded by
    // isAbsorbing).
    void animateReveal(double target, RevealAnimator::Curve curve, std::function<void()> completion = {});
    void finishAnimation();
    void completeAbsorb();

    std::unique_ptr<RevealAnimator> m_animator;
    std::vector<std::function<void()>> m_completions;
    std::optional<QString> m_presentedItemID;
    double m_reveal = 0;
    bool m_isAbsorbing = false;
};
