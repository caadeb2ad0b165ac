#pragma once

#include "Connectors/Slack/SlackAPIError.h"

// The outcome of a Slack action: only `done` took effect.
struct SlackActionResult {
    enum class Kind {
        done,
        notConnected, // nothing was sent: no usable workspace, a saved item or no timestamp
        failed,       // the call was made and failed as `error` says
    };
    Kind kind = Kind::notConnected;
    SlackAPIError error;

    static SlackActionResult done() { return {Kind::done, {}}; }
    static SlackActionResult notConnected() { return {Kind::notConnected, {}}; }
    static SlackActionResult failed(SlackAPIError error) { return {Kind::failed, std::move(error)}; }

    friend bool operator==(const SlackActionResult& a, const SlackActionResult& b)
    {
        return a.kind == b.kind && (a.kind != Kind::failed || a.error == b.error);
    }
};
