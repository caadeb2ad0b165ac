#pragma once

// The reply composer's gallery scenes: the composer in text, dictation, emoji and voice
// states, and the Slack actions row, pickers, connect hint and avatars, over scripted
// services.
namespace ReplyScenes {
void add();
}
