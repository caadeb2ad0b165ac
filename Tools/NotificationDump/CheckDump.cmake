# cmake -DDUMP=... -DWRITE_HOME=... -DWORK_DIR=... -P CheckDump.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(COMMAND "${WRITE_HOME}" "${WORK_DIR}/home" OUTPUT_VARIABLE database OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "write-sample-home failed: ${result}")
endif()

execute_process(COMMAND "${DUMP}" --home "${WORK_DIR}/home" "${database}" OUTPUT_VARIABLE json RESULT_VARIABLE result
                ERROR_QUIET TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the dump of the sample home failed: ${result}")
endif()
string(JSON count LENGTH "${json}")
if(NOT count EQUAL 198)
  message(FATAL_ERROR "expected the sample home's 198 items, got ${count}")
endif()
string(JSON handle GET "${json}" 0 senderHandle)
if(NOT handle STREQUAL "+15551234567")
  message(FATAL_ERROR "the newest item is not the Messages sample: ${handle}")
endif()

file(WRITE "${WORK_DIR}/garbage.db" "not a database")
file(WRITE "${WORK_DIR}/empty.db" "")
foreach(bad garbage.db empty.db missing.db)
  execute_process(COMMAND "${DUMP}" "${WORK_DIR}/${bad}" OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result
                  TIMEOUT 60)
  if(result EQUAL 0 OR NOT err MATCHES "notification-dump: ")
    message(FATAL_ERROR "${bad}: expected a message and a failing status, got ${result}: ${err}")
  endif()
endforeach()
