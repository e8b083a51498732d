# Every scenario defines Kel::loadWorld, so each one gets a test program of its own:
# the shared scenario test source, compiled for that scenario, linked with its unit.
# The kickstart scenario belongs to the debug build and is tested against it.

set(SCENARIO_TEST_SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/scenario_test.cpp)

function(testbed_scenario_test scenario core)
  set(scenario_source ${TESTBED_ROOT}/scenarios/${scenario}.cpp)
  if(NOT EXISTS ${scenario_source})
    return()
  endif()
  set(name scenario_${scenario}_test)
  add_executable(${name} ${SCENARIO_TEST_SOURCE} ${scenario_source})
  string(TOUPPER ${scenario} upper)
  target_compile_definitions(${name} PRIVATE SCENARIO_UNDER_TEST_${upper}=1
                                             TESTBED_MODELS_DIR="${TESTBED_MODELS_DIR}")
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${core} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} PROPERTIES LABELS "unit;sanitized" DISCOVERY_TIMEOUT 60)
endfunction()

if(EXISTS ${SCENARIO_TEST_SOURCE} AND EXISTS ${TESTBED_ROOT}/actor.h AND EXISTS ${TESTBED_ROOT}/entityMonster.h
   AND EXISTS ${TESTBED_ROOT}/kelengine/kel_e_simulation.h)
  foreach(scenario hunt treasure fight pair)
    testbed_scenario_test(${scenario} testbed_core)
  endforeach()
  testbed_scenario_test(kickstart testbed_core_debug)
endif()
