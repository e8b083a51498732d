# End-to-end tests of the crowd's program. The normal build runs its cases; the sanitizer
# build runs the program for a minute and fails on any memory error, undefined behaviour or
# leak of the testbed's own.
set(TESTBED_CROWD_E2E_SCRIPT ${TESTBED_E2E_DIR}/test_crowd.py)
if(TESTBED_SANITIZE)
  add_test(NAME e2e_crowd_sanitized_60s
           COMMAND ${TESTBED_PYTHON3} ${TESTBED_CROWD_E2E_SCRIPT} long_run --seconds 60
                   --program $<TARGET_FILE:${TESTBED_PROGRAM_OF_crowd}> --models ${TESTBED_MODELS_DIR})
  set_tests_properties(e2e_crowd_sanitized_60s PROPERTIES LABELS sanitized TIMEOUT 400
                       RESOURCE_LOCK testbed_e2e_display)
else()
  foreach(case normal pause escape_while_paused)
    testbed_e2e_test(e2e_crowd_${case} ${TESTBED_CROWD_E2E_SCRIPT} ${case} ${TESTBED_PROGRAM_OF_crowd})
  endforeach()
endif()
