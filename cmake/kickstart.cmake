# The kickstart unit, built with the debug printing on: the program entry with its frame loop,
# the random source and the identifier server (the singletons that no other unit holds), the
# simple entities, the world set-up prelude and the kickstart scenario.
# The kel_kickstart program links exactly the unit objects in units/ and the debug objects of
# the clock, the input, the agent, the actor and the monster in debug_objects/: no archive of
# the project fills a gap, so a unit that lacks a piece fails the link.

add_library(kel_kickstart_parts OBJECT ${TESTBED_ROOT}/kelengine/kel_kickstart.cpp
                                       ${TESTBED_ROOT}/scenarios/kickstart.cpp)
target_link_libraries(kel_kickstart_parts PUBLIC testbed_deps)
target_compile_definitions(kel_kickstart_parts PUBLIC SETTING_DEBUG=1)

testbed_debug_unit(kel_kickstart
  SOURCES kelengine/kel_kickstart_loop.cpp kelengine/kel_m_random.cpp kelengine/kel_m_idserver.cpp
          dummyEntities.cpp entityWall.cpp entityTreasure.cpp entityPathDisplay.cpp worldSetUp.cpp
  OBJECT_LIBRARIES kel_kickstart_parts)
add_custom_target(testbed_debug_units ALL DEPENDS ${TESTBED_DEBUG_UNIT_OUTPUTS})

# The code that the units are linked with, compiled the same way.
set(TESTBED_DEBUG_OBJECTS_DIR ${CMAKE_CURRENT_BINARY_DIR}/debug_objects)
set(TESTBED_DEBUG_LINK_OBJECTS)
foreach(source kelengine/kel_e_tick.cpp kelengine/kel_i.cpp graph.cpp network.cpp selectors.cpp symbols.cpp
               competences.cpp agent_spreadingactivation.cpp actor.cpp entityMonster.cpp)
  testbed_debug_object(object ${source})
  get_filename_component(name ${source} NAME_WE)
  set(output ${TESTBED_DEBUG_OBJECTS_DIR}/${name}.o)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TESTBED_DEBUG_OBJECTS_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy ${object} ${output}
    DEPENDS testbed_core_debug_objects ${object}
    COMMENT "Debug object debug_objects/${name}.o")
  set_source_files_properties(${output} PROPERTIES EXTERNAL_OBJECT TRUE GENERATED TRUE)
  list(APPEND TESTBED_DEBUG_LINK_OBJECTS ${output})
endforeach()
add_custom_target(testbed_debug_link_objects ALL DEPENDS ${TESTBED_DEBUG_LINK_OBJECTS})

add_executable(kel_kickstart ${TESTBED_DEBUG_UNIT_OUTPUTS} ${TESTBED_DEBUG_LINK_OBJECTS})
add_dependencies(kel_kickstart testbed_debug_units testbed_debug_link_objects)
set_target_properties(kel_kickstart PROPERTIES LINKER_LANGUAGE CXX)
target_link_libraries(kel_kickstart PRIVATE testbed_deps)
# The link map shows what the link took (checked by a test).
set(KICKSTART_LINK_MAP ${TESTBED_UNITS_DIR}/kel_kickstart.map)
target_link_options(kel_kickstart PRIVATE -Wl,-Map=${KICKSTART_LINK_MAP})
list(APPEND TESTBED_PROGRAMS kel_kickstart)
