# The scenario tests, made from the programs' list (TESTBED_SCENARIO_UNITS). Every scenario
# defines Kel::loadWorld, so each one gets a test program of its own: the shared scenario test
# source, compiled for that scenario, linked with its unit; and an end-to-end run of its program.
# A scenario with tests of its own instead has its unit linked into tests/<unit>_test.cpp and
# its end-to-end cases in e2e/<unit>.cmake.
# The kickstart scenario belongs to the debug build and is tested against it.
set(TESTBED_SCENARIOS_WITH_OWN_TESTS crowd)

set(SCENARIO_TEST_SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/scenario_test.cpp)

function(testbed_scenario_test scenario core)
  set(scenario_source ${TESTBED_ROOT}/scenarios/${scenario}.cpp)
  set(name scenario_${scenario}_test)
  add_executable(${name} ${SCENARIO_TEST_SOURCE} ${scenario_source})
  string(TOUPPER ${scenario} upper)
  target_compile_definitions(${name} PRIVATE SCENARIO_UNDER_TEST_${upper}=1)
  target_link_libraries(${name} PRIVATE ${core} testbed_headless GTest::gtest GTest::gtest_main)
  # One CTest entry per scenario program: the labels list passes through set_tests_properties intact.
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS "unit;sanitized")
endfunction()

foreach(unit ${TESTBED_SCENARIO_UNITS})
  if(unit IN_LIST TESTBED_SCENARIOS_WITH_OWN_TESTS)
    target_sources(${unit}_test PRIVATE ${TESTBED_ROOT}/scenarios/${unit}.cpp)
    include(${TESTBED_E2E_DIR}/${unit}.cmake)
  else()
    testbed_scenario_test(${unit} testbed_core)
    # End to end under a virtual X server: the program paused, resumed, quit.
    testbed_e2e_test(e2e_${unit} ${TESTBED_E2E_DIR}/test_scenarios.py ${unit} ${TESTBED_PROGRAM_OF_${unit}})
  endif()
endforeach()
testbed_scenario_test(kickstart testbed_core_debug)
testbed_e2e_test(e2e_kickstart ${TESTBED_E2E_DIR}/test_scenarios.py kickstart kel_kickstart)

# kel_kickstart takes the simple entities and the prelude from its own unit alone: their
# copies in testbed_core_debug must never be pulled into the link.
add_test(NAME kel_kickstart_links_each_entity_once
         COMMAND sh -c "grep -q 'units/kel_kickstart.o' \"$0\" && ! grep -E 'libtestbed_core_debug\\.a\\((dummyEntities|entityWall|entityTreasure|entityPathDisplay|worldSetUp)\\.cpp\\.o\\)' \"$0\""
                 ${KICKSTART_LINK_MAP})
set_tests_properties(kel_kickstart_links_each_entity_once PROPERTIES LABELS "unit")
