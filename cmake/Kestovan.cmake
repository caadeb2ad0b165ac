# Shared helpers for every Kestovan target.

# Warnings (and, in CI, warnings as errors) for code we write ourselves.
function(kestovan_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(KESTOVAN_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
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
endfunction()

# kestovan_add_tests(MODULE <label> DIRECTORY <dir> LIBS <deps...>)
# One GoogleTest executable per module folder; every test carries the module's name as
# its CTest label, so `ctest -L <Module>` runs one module.
function(kestovan_add_tests)
  cmake_parse_arguments(ARG "" "MODULE;DIRECTORY" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${ARG_DIRECTORY}/*.cpp" "${ARG_DIRECTORY}/*.h")
  set(target ${ARG_MODULE}Tests)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} TestSupport GTest::gtest GTest::gmock)
  kestovan_target_defaults(${target})
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS ${ARG_MODULE}
               ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KESTOVAN_ROOT=")
endfunction()
