#pragma once

#include <glib.h>

#include <string>

// A GError a GLib call may set, freed with its holder.
struct GErrorHolder {
    GError* error = nullptr;
    GErrorHolder() = default;
    GErrorHolder(const GErrorHolder&) = delete;
    GErrorHolder& operator=(const GErrorHolder&) = delete;
    ~GErrorHolder()
    {
        if (error)
            g_error_free(error);
    }
    std::string text() const { return error ? error->message : "no error"; }
};
