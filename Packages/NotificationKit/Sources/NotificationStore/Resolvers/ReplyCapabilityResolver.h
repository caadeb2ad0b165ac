#pragma once

#include "NotificationModels/AppMessageReference.h"
#include "NotificationModels/ReplyCapability.h"

#include <QString>

#include <optional>

// How a notification from the database can be answered. Never `urlScheme`.
namespace ReplyCapabilityResolver {

ReplyCapability resolve(const QString& bundleID, bool hasReplyAction, const std::optional<QString>& senderHandle,
                        const std::optional<AppMessageReference>& appReference);

}
