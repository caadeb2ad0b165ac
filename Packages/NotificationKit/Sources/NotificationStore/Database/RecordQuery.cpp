#include "NotificationStore/Database/RecordQuery.h"

#define KESTOVAN_RECORD_COLUMNS \
    "SELECT r.data, r.delivered_date, r.presented,\n" \
    "       (SELECT a.identifier FROM app a WHERE a.app_id = r.app_id),\n" \
    "       r.rowid\n" \
    "FROM record r"

const char* const RecordQuery::window =
    KESTOVAN_RECORD_COLUMNS " WHERE r.delivered_date > ?1 ORDER BY r.delivered_date DESC, r.rowid DESC LIMIT ?2";

const char* const RecordQuery::afterCursor =
    KESTOVAN_RECORD_COLUMNS
    "\nWHERE (r.delivered_date > ?1 OR (ABS(r.delivered_date - ?1) < 1.0e-4 AND r.rowid > ?2))\n"
    // The window's bound joined with one the cursor condition implies, as one bound the
    // date index can seek to instead of scanning the whole window.
    "  AND r.delivered_date > MAX(?3, ?1 - 1.0e-4)\n"
    "ORDER BY r.delivered_date DESC, r.rowid DESC"
    " LIMIT ?4";

const char* const RecordQuery::liveIDs =
    "SELECT a.identifier, r.rowid, r.delivered_date\n"
    "FROM record r JOIN app a ON a.app_id = r.app_id\n"
    "WHERE r.delivered_date > ?1 ORDER BY r.delivered_date";

const char* const RecordQuery::dataVersion = "PRAGMA data_version";

#undef KESTOVAN_RECORD_COLUMNS
