#pragma once

// The gallery's scenes of the weather card and page: the placeholder, a reading by day and
// by night, a refresh under way and the problems, over providers that never leave this
// machine (a stored reading, and a local server that never answers).
namespace WeatherScenes {

void add();

}
