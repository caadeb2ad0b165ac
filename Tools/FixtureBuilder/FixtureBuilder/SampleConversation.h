#pragma once

#include "FixtureBuilder/SampleHome.h"

#include <QString>

// A Messages conversation with real media for the sample run: a picture, a spoken voice
// message and a short video from "Mia Chen" (and real recordings for Anna Berg's voice
// message and Ben's WhatsApp voice note), made with ffmpeg and espeak-ng, added to the
// sample home's chat.db with the newest notification of that chat. Tests use the plain
// sample home; only the sample run adds this, since it needs the tools and a few seconds.
namespace SampleConversation {

inline const QString sender = QStringLiteral("+15552468100");

// Returns false (and adds nothing) when a tool is missing or fails.
bool write(const SampleHome& home);

}
