# Shared helpers for every Kestovan target.

set(KESTOVAN_CMAKE_DIR "${CMAKE_CURRENT_LIST_DIR}")

# Warnings (and, in CI, warnings as errors) for code we write ourselves; with
# KESTOVAN_UNITY_BUILD (CI's build), each target compiles its files in batches of eight, so
# the headers they share are parsed once per batch instead of once per file. Names private
# to a file (anonymous namespaces, statics) must therefore differ between the files of a
# target: a logging category is named after its file (`replyFlowLog`), not `log`.
function(kestovan_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(KESTOVAN_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(KESTOVAN_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    # GCC takes a file included into a batch for a header, and warns when a type it declares
    # in an anonymous namespace (a test fixture, say) is used by a type of wider linkage.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# Precompiled headers (KESTOVAN_PRECOMPILED_HEADERS, on by default; CI's unity build turns
# them off, since a batch parses its shared headers once anyway): the Qt, standard and,
# for test programs, GoogleTest headers nearly every file includes are compiled once per
# target (cmake/Precompiled/). A file whose own headers must come before any Qt header
# (GLib's, which use "signals" as a name) sets SKIP_PRECOMPILE_HEADERS.
#   kestovan_precompile_headers(<target> [TESTS])
function(kestovan_precompile_headers target)
  if(NOT KESTOVAN_PRECOMPILED_HEADERS)
    return()
  endif()
  cmake_parse_arguments(ARG "TESTS" "" "" ${ARGN})
  if(ARG_TESTS)
    target_precompile_headers(${target} PRIVATE "${KESTOVAN_CMAKE_DIR}/Precompiled/PrecompiledTests.h")
  else()
    target_precompile_headers(${target} PRIVATE "${KESTOVAN_CMAKE_DIR}/Precompiled/Precompiled.h")
  endif()
endfunction()

# kestovan_add_library(NAME <target> [DIRECTORY <dir>] [INCLUDE_ROOT <dir>] LIBS <deps...>)
# Builds every .cpp under the module folder (recursively) into one static library.
# Headers are included relative to INCLUDE_ROOT (default: the module's parent), so code
# writes #include "NotificationModels/NotificationItem.h".
function(kestovan_add_library)
  cmake_parse_arguments(ARG "" "NAME;DIRECTORY;INCLUDE_ROOT" "LIBS" ${ARGN})
  if(NOT ARG_DIRECTORY)
    set(ARG_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  if(NOT ARG_INCLUDE_ROOT)
    get_filename_component(ARG_INCLUDE_ROOT "${ARG_DIRECTORY}" DIRECTORY)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${ARG_DIRECTORY}/*.cpp" "${ARG_DIRECTORY}/*.h")
  add_library(${ARG_NAME} STATIC ${sources})
  target_include_directories(${ARG_NAME} PUBLIC "${ARG_INCLUDE_ROOT}")
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_LIBS})
  kestovan_target_defaults(${ARG_NAME})
  kestovan_precompile_headers(${ARG_NAME})
endfunction()

# kestovan_add_tests(MODULE <label> [NAME <target>] DIRECTORY <dir> [SUBLABELS <labels...>]
#                    [TIMEOUT <seconds>] LIBS <deps...>)
# One GoogleTest executable per module folder (named <label>Tests unless NAME says);
# every test carries the module's name as its CTest label, so `ctest -L <Module>` runs one
# module. Locally each test runs in a process of its own. With KESTOVAN_TESTS_PER_PROGRAM
# (CI's build) the whole program is one CTest test: loading a program costs about 0.2 s
# before its first test, which made the suite nearly three times slower on two cores. It
# then carries SUBLABELS too, the labels a TEST_INCLUDE_FILES script gives some of its tests
# when they run one by one. A program that hangs fails after TIMEOUT seconds (300 unless
# given: a few times what the slower programs take on a loaded machine) instead of CTest's
# 25 minutes.
function(kestovan_add_tests)
  cmake_parse_arguments(ARG "" "MODULE;NAME;DIRECTORY;TIMEOUT" "LIBS;SUBLABELS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${ARG_DIRECTORY}/*.cpp" "${ARG_DIRECTORY}/*.h")
  set(target ${ARG_NAME})
  if(NOT target)
    set(target ${ARG_MODULE}Tests)
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} TestSupport GTest::gtest GTest::gmock)
  kestovan_target_defaults(${target})
  kestovan_precompile_headers(${target} TESTS)
  set(environment "QT_QPA_PLATFORM=offscreen;KESTOVAN_ROOT=")
  if(KESTOVAN_TESTS_PER_PROGRAM)
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES LABELS "${ARG_MODULE};${ARG_SUBLABELS}" ENVIRONMENT "${environment}"
                                              TIMEOUT ${ARG_TIMEOUT})
  else()
    gtest_discover_tests(${target}
      DISCOVERY_MODE PRE_TEST
      PROPERTIES LABELS ${ARG_MODULE}
                 ENVIRONMENT "${environment}"
                 TIMEOUT ${ARG_TIMEOUT})
  endif()
endfunction()
