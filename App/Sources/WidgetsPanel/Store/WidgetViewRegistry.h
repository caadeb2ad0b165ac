#pragma once

#include "WidgetsPanel/Store/DetailContent.h"
#include "WidgetsPanel/Store/WidgetKind.h"

#include <QList>
#include <QUrl>

#include <optional>

// Where each widget's card view and each detail content's view come from. A widget's issue
// registers its QML views here (WidgetViewRegistry::registerCard / registerDetail, called
// from WidgetViewRegistry::installBuiltIns); until then a kind shows a placeholder card and
// a content a placeholder detail. A card view gets `store` (the WidgetStore: its providers
// and `detailPanel`) and `kind`; a detail view gets `store` and `content`, and closes with
// `store.detailPanel.close()`.
namespace WidgetViewRegistry {

// An empty view removes the registration, so the placeholder shows again.
void registerCard(WidgetKind kind, const QUrl& view);
void registerDetail(DetailContent content, const QUrl& view);
// The registered view, else the placeholder.
QUrl cardView(WidgetKind kind);
QUrl detailView(DetailContent content);
bool hasOwnCard(WidgetKind kind);
bool hasOwnDetail(DetailContent content);

// The detail a kind's placeholder card opens (music opens lyrics); none for batteries,
// Bluetooth and the world clock.
std::optional<DetailContent> placeholderDetail(WidgetKind kind);

// Every detail a kind's card can open (the music card opens lyrics and the audio output);
// the card chrome keeps the card's frame current for each.
QList<DetailContent> cardDetails(WidgetKind kind);

// The widgets built so far; called before the first panel loads (later calls do nothing).
void installBuiltIns();

}
