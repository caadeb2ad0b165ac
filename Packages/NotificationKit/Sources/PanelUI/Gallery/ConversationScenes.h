#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

// The conversation panel's gallery scene: a Messages thread with a picture, a voice
// message, a pending reply and a reaction, over a scripted thread and media files written
// into `folder`.
namespace ConversationScenes {

void add();
// The scene's initial properties; the models are owned by `owner`.
QVariantMap threadScene(const QString& folder, QObject* owner);

}
