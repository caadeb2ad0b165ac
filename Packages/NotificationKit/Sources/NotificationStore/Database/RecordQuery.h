#pragma once

// The queries the reader runs on the "record" table. Every value is bound by number.
namespace RecordQuery {

// The newest rows of the age window (?1 lower date bound, ?2 row limit), newest first.
extern const char* const window;

// Rows after the cursor (?1 cursor date, ?2 cursor row id, ?3 lower date bound, ?4 row limit),
// newest first: of a burst larger than the limit only the newest rows are shown, so they are
// the ones read.
extern const char* const afterCursor;

// Bundle id, row id and date of every row in the window with an app (?1 lower date bound),
// oldest first and without a row limit: the ids still present must cover every row the feed may hold or have dismissed.
extern const char* const liveIDs;

// A number that changes whenever another connection commits to the database file.
extern const char* const dataVersion;

}
