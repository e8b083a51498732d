# The engine's units built with the debug printing on: one relocatable object per unit in
# ${CMAKE_CURRENT_BINARY_DIR}/units/<unit>.o, made of the debug objects of all its sources
# (combined with `ld -r` where a unit's code is split over several files).
# SETTING_DEBUG changes class layouts: link these only with code built with it on.

set(TESTBED_UNITS_DIR ${CMAKE_CURRENT_BINARY_DIR}/units)
set(TESTBED_DEBUG_UNIT_OUTPUTS)

# The object that testbed_core_debug_objects compiles from `source` (a path from the root).
function(testbed_debug_object out source)
  string(REPLACE "." "\\." pattern "${source}")
  set(${out} "$<FILTER:$<TARGET_OBJECTS:testbed_core_debug_objects>,INCLUDE,/${pattern}\\.o$>" PARENT_SCOPE)
endfunction()

# testbed_debug_unit(<unit> SOURCES <shared sources...> [OBJECT_LIBRARIES <object libraries...>])
# Further objects come only as whole object libraries, named as targets: the rule then waits for
# every target whose objects it reads. With the Makefile generator a file that another target
# makes is not waited for unless that target is named, and a unit built first would find nothing.
function(testbed_debug_unit unit)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;OBJECT_LIBRARIES")
  set(objects)
  foreach(source ${ARG_SOURCES})
    testbed_debug_object(object ${source})
    list(APPEND objects ${object})
  endforeach()
  foreach(library ${ARG_OBJECT_LIBRARIES})
    list(APPEND objects $<TARGET_OBJECTS:${library}>)
  endforeach()
  set(output ${TESTBED_UNITS_DIR}/${unit}.o)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TESTBED_UNITS_DIR}
    COMMAND ${CMAKE_CXX_COMPILER} -r -nostdlib -o ${output} ${objects}
    DEPENDS testbed_core_debug_objects ${ARG_OBJECT_LIBRARIES} ${objects}
    COMMAND_EXPAND_LISTS
    COMMENT "Debug unit units/${unit}.o")
  set_source_files_properties(${output} PROPERTIES EXTERNAL_OBJECT TRUE GENERATED TRUE)
  set(TESTBED_DEBUG_UNIT_OUTPUTS ${TESTBED_DEBUG_UNIT_OUTPUTS} ${output} PARENT_SCOPE)
endfunction()

foreach(unit kel_e kel_e_object kel_e_object_extensions kel_e_order kel_e_pathing kel_e_senses
             kel_g kel_g_camera kel_g_model kel_g_model_factory)
  testbed_debug_unit(${unit} SOURCES kelengine/${unit}.cpp)
endforeach()
# All eight kinds of spatial tree.
testbed_debug_unit(kel_e_octree SOURCES kelengine/kel_e_octree.cpp kelengine/kel_e_octree_bin.cpp
                                        kelengine/kel_e_octree_quad.cpp)
