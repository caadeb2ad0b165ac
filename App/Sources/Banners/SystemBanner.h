#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One banner the system put on screen, as the interceptor read it before hiding it.
struct SystemBanner {
    QString text;                    // the banner's visible text: its identity for matching
    bool isStack = false;            // a stack of one app's banners
    bool isAlert = false;            // an alert (or alert stack): it stays until answered
    QString appName;                 // the posting app's name; may be empty
    QString title;                   // first text line; empty without text lines
    std::optional<QString> subtitle; // second line, only with three or more lines
    std::optional<QString> body;     // last line, only with two or more lines
    QStringList buttonTitles;        // the banner's own buttons, in order

    friend bool operator==(const SystemBanner&, const SystemBanner&) = default;
};
