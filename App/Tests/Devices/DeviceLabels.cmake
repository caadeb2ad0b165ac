# Runs in ctest after the test discovery of DevicesTests: suites starting with System are
# labelled SystemMonitor, every other one Devices.
foreach(test IN LISTS DevicesTests_TESTS)
  if(test MATCHES "^System")
    set_tests_properties("${test}" PROPERTIES LABELS "SystemMonitor")
  else()
    set_tests_properties("${test}" PROPERTIES LABELS "Devices")
  endif()
endforeach()
