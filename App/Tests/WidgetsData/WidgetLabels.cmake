# Runs in ctest after the test discovery of WidgetsDataTests: gives each test the label of
# its widget (suites start with Notes, ScreenTime or QuickToggles).
foreach(test IN LISTS WidgetsDataTests_TESTS)
  foreach(label Notes ScreenTime QuickToggles)
    if(test MATCHES "^${label}")
      set_tests_properties("${test}" PROPERTIES LABELS "WidgetsData;${label}")
    endif()
  endforeach()
endforeach()
