#pragma once

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QVariantList>

// What the quick toggles' card and detail read, as the QML singleton `QuickTogglesViews`:
// the catalogue, the card's rows and every colour and text a tile shows in each state.
// Toggles are named by their raw values.
class QuickTogglesViews final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Registers the singleton and the card and detail views.
    static void install();

    // [{id, title, explanation, symbol, tint, isStateful}] in display order.
    Q_INVOKABLE QVariantList catalogue() const;
    // The card's two rows of four raw values.
    Q_INVOKABLE QVariantList rows() const;
    // The disc: red while confirming; the tint when on; else the primary colour at 0.14
    // hovered, 0.08 otherwise.
    Q_INVOKABLE QColor circleFill(const QString& toggle, bool isActive, bool isConfirming, bool isHovered,
                                  int colorScheme) const;
    // The symbol and caption colours, white on a filled disc.
    Q_INVOKABLE QColor symbolColor(bool isActive, bool isConfirming, int colorScheme) const;
    Q_INVOKABLE QColor captionColor(bool isConfirming, int colorScheme) const;
    Q_INVOKABLE QString tileSymbol(const QString& toggle, bool isConfirming) const;
    Q_INVOKABLE QString caption(const QString& toggle, bool isConfirming) const;
    // What a switch this desktop cannot act on says, on its tile and in the detail.
    Q_INVOKABLE QString unavailableCaption() const;
    // Whether `toggle` shows as on (only switches can): the tile's selected trait, the "On" badge.
    Q_INVOKABLE bool isOn(const QString& toggle, const QStringList& activeToggles) const;
    Q_INVOKABLE QColor tint(const QString& toggle) const;
    Q_INVOKABLE bool isStateful(const QString& toggle) const;
};
