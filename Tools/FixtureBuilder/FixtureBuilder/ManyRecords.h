#pragma once

#include "FixtureBuilder/SampleHome.h"

// A sample home grown to many notifications, as a user who never clears them has: `count`
// more records in its Notification Center database, older than the home's own samples
// (during the day before them, in the week the panel lists). About a quarter are
// Mail's, about 1 in 256 the calendar's, the rest the news and tracker apps'; each has its own
// title and body. Throws std::runtime_error when the database cannot be written.
namespace ManyRecords {

struct Counts {
    int mail = 0;
    int calendar = 0;
    int others = 0;
};

Counts add(const SampleHome& home, int count);

}
