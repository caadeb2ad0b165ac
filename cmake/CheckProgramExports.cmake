# Fails when the program exports its own functions to the dynamic linker. A library's link
# flags can ask for that (GModule's pkg-config file does, with --export-dynamic): the dynamic
# symbol table then holds every function of the program, about 100,000 entries and 12 MB that
# the loader reads at every start and that stay resident. What remains legitimately exported
# are a hundred or so template instances and unique globals the shared libraries bind to.
#   cmake -DPROGRAM=path/to/kestovan -P CheckProgramExports.cmake
set(limit 1000)
execute_process(COMMAND nm -D --defined-only "${PROGRAM}" OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "nm could not read ${PROGRAM}")
endif()
string(REGEX MATCHALL "\n" lines "${symbols}")
list(LENGTH lines count)
if(count GREATER limit)
  message(FATAL_ERROR "${PROGRAM} exports ${count} symbols (at most ${limit} expected): "
                      "a library's link options export the whole program again")
endif()
message(STATUS "${PROGRAM} exports ${count} symbols")
