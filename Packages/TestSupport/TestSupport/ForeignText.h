#pragma once

#include <QString>

// Notification text written to look like markup: shown as written, it reads literally;
// read as rich text, it turns bold, red, big and into a live link.
namespace ForeignText {

inline const QString title = QStringLiteral(R"(<b>Bold</b> <font color="red">Red</font> <a href="https://example.com">link</a> &amp;)");
inline const QString body = QStringLiteral("<h1>Big</h1><i>italic</i> https://example.com");
inline const QString appName = QStringLiteral("<u>Mail</u>");

}
