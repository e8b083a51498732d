# The engine's units built with the debug printing on, one object file per unit in
# ${CMAKE_CURRENT_BINARY_DIR}/units/<unit>.o, copied from testbed_core_debug_objects.
# SETTING_DEBUG changes class layouts: link these only with code built with it on.

set(TESTBED_DEBUG_UNITS
  kel_e kel_e_object kel_e_object_extensions kel_e_octree kel_e_order kel_e_pathing
  kel_e_senses kel_g kel_g_camera kel_g_model kel_g_model_factory)

set(TESTBED_DEBUG_UNIT_OUTPUTS)
foreach(unit ${TESTBED_DEBUG_UNITS})
  set(unit_object "$<FILTER:$<TARGET_OBJECTS:testbed_core_debug_objects>,INCLUDE,/kelengine/${unit}\\.cpp\\.o$>")
  set(unit_output ${CMAKE_CURRENT_BINARY_DIR}/units/${unit}.o)
  add_custom_command(
    OUTPUT ${unit_output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/units
    COMMAND ${CMAKE_COMMAND} -E copy ${unit_object} ${unit_output}
    DEPENDS testbed_core_debug_objects ${unit_object}
    COMMENT "Debug unit units/${unit}.o")
  list(APPEND TESTBED_DEBUG_UNIT_OUTPUTS ${unit_output})
endforeach()

add_custom_target(testbed_debug_units ALL DEPENDS ${TESTBED_DEBUG_UNIT_OUTPUTS})
