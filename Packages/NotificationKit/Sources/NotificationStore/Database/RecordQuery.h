#pragma once

// The queries the reader runs on the "record" table. Every value is bound by number.
//
// The system's table has no index on the delivery date, only its row id ("rec_id"), which
// grows with every insert. So the window (the rows of the last seven days) is found as a
// tail of row ids, and new rows as the row ids above the newest one read; the conditions
// on dates then keep the order and the window exact within those rows.
//
// A row's date counts only when it is a number below `dateLimit` either side of 2001: a date
// stored as text or bytes, NULL, infinite or beyond the limit is none, and no query reads such
// a row, so it moves no window, cursor or start and hides no other row.
namespace RecordQuery {

// Seconds either side of 2001 (some 3,000 years) within which a date is one; up to there a
// double still tells instants 1.0e-4 s apart, as the queries' "same instant" needs.
constexpr double dateLimit = 1.0e11;

// Row id and date of every row of the window (?1 lower date bound) among the row ids from ?2
// on, and of the rows there whose date is none yet compares above the bound (the reader
// counts those and leaves them out), in no particular order: the reader keeps the newest of
// them itself, which costs far less than a sort by SQLite of every row of the window.
extern const char* const datesOfWindow;

// One row by its row id (?1).
extern const char* const byRowid;

// Rows after the cursor (?1 cursor date, ?2 cursor row id, ?3 lower date bound, ?4 row limit)
// among the row ids above ?5, in no particular order: of a burst larger than the limit only
// the newest rows are shown, so they are the ones read.
extern const char* const afterCursor;

// Every row of one app (?1 its identifier) delivered no later than the cursor (?2 its date,
// ?3 its row id), whatever its age, in no particular order and without a row limit.
extern const char* const ofAppUpToCursor;

// The newest rows of the window (?1 lower date bound, ?2 row limit) among the row ids from
// ?3 on, delivered before the row of date ?4 and row id ?5 (of its instant, a smaller row
// id), in no particular order.
extern const char* const before;

// Bundle id, row id and date of every row of the window with an app (?1 lower date bound)
// among the row ids from ?2 on, oldest first and without a row limit.
extern const char* const liveIDs;

// Bundle id and date of the row with row id ?1.
extern const char* const row;

// Row id and date of the newest row by row id (none in an empty table).
extern const char* const newestRow;
// The latest date among the first ?2 rows with a date whose row id is ?1 or more, and how many
// there are (NULL and 0 when there is none).
extern const char* const newestOfRunFrom;
// The smallest row id (NULL in an empty table).
extern const char* const oldestRowid;
// The first row id from ?1 up to (not including) ?2 of a row delivered after ?3; none when
// every row there is older.
extern const char* const firstNewerRowBetween;

// How many rows with row ids above ?1 have a date that is none yet compares above any bound.
extern const char* const unusableDatesAbove;

// A number that changes whenever another connection commits to the database file.
extern const char* const dataVersion;

}
