# The kickstart unit: one relocatable object, built with the debug printing on, holding
# the program entry with its main loop, the simple entities, the world set-up prelude
# and the kickstart scenario. The kel_kickstart program links it with the rest of the
# code compiled the same way (testbed_core_debug), since SETTING_DEBUG changes class layouts.

set(KICKSTART_UNIT_SOURCES
  ${TESTBED_ROOT}/kelengine/kel_kickstart.cpp
  ${TESTBED_ROOT}/dummyEntities.cpp
  ${TESTBED_ROOT}/entityWall.cpp
  ${TESTBED_ROOT}/entityTreasure.cpp
  ${TESTBED_ROOT}/entityPathDisplay.cpp
  ${TESTBED_ROOT}/worldSetUp.cpp
  ${TESTBED_ROOT}/scenarios/kickstart.cpp)

add_library(kel_kickstart_parts OBJECT ${KICKSTART_UNIT_SOURCES})
target_link_libraries(kel_kickstart_parts PUBLIC testbed_deps)
target_compile_definitions(kel_kickstart_parts PUBLIC SETTING_DEBUG=1)

set(KICKSTART_UNIT_OBJECT ${CMAKE_CURRENT_BINARY_DIR}/units/kel_kickstart.o)
add_custom_command(
  OUTPUT ${KICKSTART_UNIT_OBJECT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/units
  COMMAND ${CMAKE_CXX_COMPILER} -r -nostdlib -o ${KICKSTART_UNIT_OBJECT} $<TARGET_OBJECTS:kel_kickstart_parts>
  DEPENDS kel_kickstart_parts $<TARGET_OBJECTS:kel_kickstart_parts>
  COMMAND_EXPAND_LISTS
  COMMENT "Combining the kickstart unit into units/kel_kickstart.o")
add_custom_target(kel_kickstart_unit DEPENDS ${KICKSTART_UNIT_OBJECT})
set_source_files_properties(${KICKSTART_UNIT_OBJECT} PROPERTIES EXTERNAL_OBJECT TRUE GENERATED TRUE)

# The unit comes first on the link line: the archive members of the same entities in
# testbed_core_debug then define nothing still missing and are never pulled in.
add_executable(kel_kickstart ${KICKSTART_UNIT_OBJECT})
add_dependencies(kel_kickstart kel_kickstart_unit)
set_target_properties(kel_kickstart PROPERTIES LINKER_LANGUAGE CXX)
target_link_libraries(kel_kickstart PRIVATE testbed_core_debug)
# The link map shows which archive members the link took (checked by a test).
set(KICKSTART_LINK_MAP ${CMAKE_CURRENT_BINARY_DIR}/units/kel_kickstart.map)
target_link_options(kel_kickstart PRIVATE -Wl,-Map=${KICKSTART_LINK_MAP})
list(APPEND TESTBED_PROGRAMS kel_kickstart)
