#include "NotificationStore/Database/RecordQuery.h"

#define KESTOVAN_RECORD_COLUMNS \
    "SELECT r.data, r.delivered_date, r.presented,\n" \
    "       (SELECT a.identifier FROM app a WHERE a.app_id = r.app_id),\n" \
    "       r.rowid\n" \
    "FROM record r"

// Every date a query compares is one below the limit (RecordQuery::dateLimit) as well: SQLite
// orders text and bytes above every number, so a lower bound alone lets them through, and
// arithmetic on text reads whatever number it starts with.
#define KESTOVAN_DATE_LIMIT "1.0e11"
#define KESTOVAN_USABLE_DATE(column) " AND " column " < " KESTOVAN_DATE_LIMIT
#define KESTOVAN_USABLE_DATE_OF_ANY_AGE(column) " AND " column " > -" KESTOVAN_DATE_LIMIT KESTOVAN_USABLE_DATE(column)

// The rows are picked by their row id and date alone, and no query sorts its answer: a sort
// carries whole rows, so one record of megabytes would be copied into the sorter and out of
// it again. The reader puts the rows it gets newest first (NotificationDatabaseSession).
const char* const RecordQuery::datesOfWindow = "SELECT rowid, delivered_date FROM record WHERE rowid >= ?2 AND delivered_date > ?1";

const char* const RecordQuery::byRowid = KESTOVAN_RECORD_COLUMNS " WHERE r.rowid = ?1";

const char* const RecordQuery::afterCursor =
    KESTOVAN_RECORD_COLUMNS
    " WHERE r.rowid IN (SELECT rowid FROM record"
    " WHERE (delivered_date > ?1 OR (ABS(delivered_date - ?1) < 1.0e-4 AND rowid > ?2))"
    " AND delivered_date > ?3" KESTOVAN_USABLE_DATE("delivered_date") " AND rowid > ?5"
    " ORDER BY delivered_date DESC, rowid DESC LIMIT ?4)";

const char* const RecordQuery::ofAppUpToCursor =
    KESTOVAN_RECORD_COLUMNS
    " WHERE r.app_id IN (SELECT app_id FROM app WHERE identifier = ?1)"
    " AND (r.delivered_date < ?2 OR (ABS(r.delivered_date - ?2) < 1.0e-4 AND r.rowid <= ?3))"
    KESTOVAN_USABLE_DATE_OF_ANY_AGE("r.delivered_date");

const char* const RecordQuery::before =
    KESTOVAN_RECORD_COLUMNS
    " WHERE r.rowid IN (SELECT rowid FROM record WHERE rowid >= ?3 AND delivered_date > ?1" KESTOVAN_USABLE_DATE("delivered_date")
    " AND (delivered_date < ?4 - 1.0e-4 OR (ABS(delivered_date - ?4) < 1.0e-4 AND rowid < ?5))"
    " ORDER BY delivered_date DESC, rowid DESC LIMIT ?2)";

const char* const RecordQuery::liveIDs =
    "SELECT a.identifier, r.rowid, r.delivered_date\n"
    "FROM record r JOIN app a ON a.app_id = r.app_id\n"
    "WHERE r.rowid >= ?2 AND r.delivered_date > ?1" KESTOVAN_USABLE_DATE("r.delivered_date") " ORDER BY r.delivered_date";

const char* const RecordQuery::row =
    "SELECT a.identifier, r.delivered_date FROM record r LEFT JOIN app a ON a.app_id = r.app_id WHERE r.rowid = ?1";

const char* const RecordQuery::newestRow = "SELECT rowid, delivered_date FROM record ORDER BY rowid DESC LIMIT 1";
const char* const RecordQuery::newestOfRunFrom =
    "SELECT MAX(delivered_date), COUNT(*) FROM (SELECT delivered_date FROM record WHERE rowid >= ?1"
    KESTOVAN_USABLE_DATE_OF_ANY_AGE("delivered_date") " ORDER BY rowid LIMIT ?2)";
const char* const RecordQuery::oldestRowid = "SELECT MIN(rowid) FROM record";
const char* const RecordQuery::firstNewerRowBetween =
    "SELECT rowid FROM record WHERE rowid >= ?1 AND rowid < ?2 AND delivered_date > ?3" KESTOVAN_USABLE_DATE("delivered_date")
    " ORDER BY rowid LIMIT 1";
const char* const RecordQuery::unusableDatesAbove =
    "SELECT COUNT(*) FROM record WHERE rowid > ?1 AND delivered_date >= " KESTOVAN_DATE_LIMIT;

const char* const RecordQuery::dataVersion = "PRAGMA data_version";

#undef KESTOVAN_USABLE_DATE_OF_ANY_AGE
#undef KESTOVAN_USABLE_DATE
#undef KESTOVAN_DATE_LIMIT
#undef KESTOVAN_RECORD_COLUMNS
