#pragma once

#include <QLatin1String>

// Identifiers of the connectors that act on connected apps' messages.
namespace ConnectorID {
inline constexpr QLatin1String slack{"slack"};
}
