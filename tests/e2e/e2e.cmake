# End-to-end tests: programs run under a virtual X server (xvfb-run) and driven by real key
# presses (xdotool), checked by their console lines, exit status and screenshots.
# The fixture is a program whose scenario is the prelude alone.

find_program(TESTBED_PYTHON3 python3 REQUIRED)
set(TESTBED_E2E_DIR ${TESTBED_ROOT}/tests/e2e)
# Generous: a software-rendered start-up under a loaded machine; a stuck program is killed by
# the harness well before this.
set(TESTBED_E2E_TIMEOUT 180)

function(testbed_e2e_fixture name core)
  add_executable(${name} ${TESTBED_ROOT}/kelengine/kel_kickstart.cpp ${TESTBED_E2E_DIR}/prelude_scenario.cpp)
  target_link_libraries(${name} PRIVATE ${core})
endfunction()

# Registers one case of an end-to-end test script for a program.
function(testbed_e2e_test name script case program)
  add_test(NAME ${name}
           COMMAND ${TESTBED_PYTHON3} ${script} ${case} --program $<TARGET_FILE:${program}>
                   --models ${TESTBED_MODELS_DIR})
  # One virtual display at a time: llvmpipe is CPU-bound and the pictures must not wait on each other.
  set_tests_properties(${name} PROPERTIES LABELS e2e TIMEOUT ${TESTBED_E2E_TIMEOUT} RESOURCE_LOCK testbed_e2e_display)
endfunction()

testbed_e2e_fixture(testbed_prelude_fixture testbed_core)
# main compiled with the debug printing on, linked with the engine built the same way.
testbed_e2e_fixture(testbed_prelude_fixture_debug testbed_core_debug)

foreach(case normal pause escape_while_paused missing_model fifo_models no_display no_display_no_driver
             invalid_display no_window)
  testbed_e2e_test(e2e_prelude_${case} ${TESTBED_E2E_DIR}/test_prelude.py ${case} testbed_prelude_fixture)
endforeach()
testbed_e2e_test(e2e_prelude_debug_lines ${TESTBED_E2E_DIR}/test_prelude.py debug_lines
                 testbed_prelude_fixture_debug)

# The actor's sight circle reaches the 3D engine's queue only with a window: its test runs
# under the harness's virtual display (without one it skips itself).
if(NOT TESTBED_SANITIZE)
  add_test(NAME e2e_actor_sight_circle
           COMMAND ${TESTBED_PYTHON3} ${TESTBED_E2E_DIR}/under_display.py
                   $<TARGET_FILE:actor_test> --gtest_filter=ActorWindowTest.*)
  set_tests_properties(e2e_actor_sight_circle PROPERTIES LABELS e2e TIMEOUT 120
                       RESOURCE_LOCK testbed_e2e_display FAIL_REGULAR_EXPRESSION "SKIPPED|FAILED")
endif()
