# cmake -DWRITE_HOME=... -DSAMPLE_SYSTEM=... -DSAMPLE_PLAYER=... -DNOWPLAYING=... -DWORK_DIR=... -P CheckCommandLines.cmake
# Each small tool takes an argument that begins with "-" for an option, never for a folder or
# a name: --help prints its usage and ends with status 0, an option it does not know (or one
# without its value) prints the usage and ends with status 2, and neither writes anything.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

# No session bus is reached, whatever the machine runs.
set(quiet_environment "DBUS_SESSION_BUS_ADDRESS=unix:path=${WORK_DIR}/no-bus" "QT_QPA_PLATFORM=offscreen")

# tool|expected status|what the usage names|arguments, separated by commas
set(cases
  "${WRITE_HOME}|0|usage: write-sample-home|--help"
  "${WRITE_HOME}|0|usage: write-sample-home|-h"
  "${WRITE_HOME}|2|usage: write-sample-home|--frobnicate,made-home"
  "${WRITE_HOME}|2|usage: write-sample-home|--with-media,--helps"
  "${WRITE_HOME}|2|usage: write-sample-home|"
  "${WRITE_HOME}|2|usage: write-sample-home|one-home,another-home"
  "${SAMPLE_SYSTEM}|0|usage: sample-system|--help"
  "${SAMPLE_SYSTEM}|2|usage: sample-system|--home,--frobnicate,microphone,denied"
  "${SAMPLE_PLAYER}|0|usage: kestovan-sample-player|--help"
  "${SAMPLE_PLAYER}|2|usage: kestovan-sample-player|--covers,--paused"
  "${SAMPLE_PLAYER}|2|usage: kestovan-sample-player|--frobnicate"
  "${SAMPLE_PLAYER}|2|usage: kestovan-sample-player|--name"
  "${NOWPLAYING}|0|usage: kestovan-nowplaying|--help"
  "${NOWPLAYING}|2|usage: kestovan-nowplaying|stream,--frobnicate"
  "${NOWPLAYING}|2|usage: kestovan-nowplaying|stream,--debounce=soon"
)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 tool)
  list(GET fields 1 expected)
  list(GET fields 2 usage)
  # No arguments at all: the list ends at the usage.
  set(arguments "")
  list(LENGTH fields count)
  if(count GREATER 3)
    list(GET fields 3 argument_text)
    string(REPLACE "," ";" arguments "${argument_text}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${quiet_environment} "${tool}" ${arguments}
                  WORKING_DIRECTORY "${WORK_DIR}" OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result TIMEOUT 60)
  get_filename_component(name "${tool}" NAME)
  if(NOT result STREQUAL "${expected}")
    message(FATAL_ERROR "${name} ${arguments}: expected status ${expected}, got ${result}: ${out}${err}")
  endif()
  # The usage goes where it was asked for: to the output for --help, else with the error.
  if(expected EQUAL 0)
    set(said "${out}")
  else()
    set(said "${err}")
  endif()
  string(FIND "${said}" "${usage}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${name} ${arguments}: no usage line: ${out}${err}")
  endif()
  file(GLOB left RELATIVE "${WORK_DIR}" "${WORK_DIR}/*")
  if(left)
    message(FATAL_ERROR "${name} ${arguments}: wrote ${left}")
  endif()
endforeach()

# A folder whose name begins with "-" is still a folder after "--".
execute_process(COMMAND "${WRITE_HOME}" -- --help WORKING_DIRECTORY "${WORK_DIR}" OUTPUT_VARIABLE database
                ERROR_VARIABLE err RESULT_VARIABLE result TIMEOUT 120)
if(NOT result EQUAL 0 OR NOT EXISTS "${WORK_DIR}/--help/Users/me")
  message(FATAL_ERROR "write-sample-home -- --help: expected a home in the folder --help, got ${result}: ${err}")
endif()
