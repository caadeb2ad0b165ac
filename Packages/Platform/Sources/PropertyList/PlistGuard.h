#pragma once

#include <QByteArray>

// libplist recurses while it builds and frees a tree, expands shared binary objects into
// copies, and aborts on a dictionary key holding a NUL; hostile input could overflow the
// stack, exhaust memory or end the process there. These checks look at the raw bytes
// first, without recursion, so only well-shaped input reaches it.
namespace PlistGuard {

// A binary property list whose trailer, offsets and references are in range, with no
// cycle, no UTF-16 key holding a NUL, at most `maximumDepth` containers deep and at most
// `maximumNodes` values once shared objects are expanded.
bool binaryIsSafe(const QByteArray& bytes, int maximumDepth, qint64 maximumNodes);

// XML whose <array>/<dict> elements nest at most `maximumDepth` deep (comments, CDATA
// and declarations skipped as the parser skips them), with no character reference to NUL.
bool xmlIsSafe(const QByteArray& bytes, int maximumDepth);

}
