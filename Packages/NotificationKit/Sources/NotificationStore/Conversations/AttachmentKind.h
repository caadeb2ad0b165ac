#pragma once

#include <QString>

#include <optional>

// What an attachment of a message is, from its type identifier, MIME type or file name.
enum class AttachmentKind { image, audio, video, otherFile };

// The first of the uniform type identifier, the MIME type and the file extension that
// tells image, audio or video apart decides; otherFile when none does. Nothing for the
// rich-link payloads Messages attaches to links ("pluginPayloadAttachment" files).
std::optional<AttachmentKind> attachmentKind(const std::optional<QString>& uti, const std::optional<QString>& mimeType,
                                             const std::optional<QString>& filename);
