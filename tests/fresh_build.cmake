# The debug units and kel_kickstart are made by rules that read other targets' objects. Built
# from a fresh folder, the units first and then the program, every such rule must wait for the
# targets it reads: in a full parallel build the order is up to make.
if(NOT TESTBED_SANITIZE)
  add_test(NAME fresh_build_of_kel_kickstart
           COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/fresh_build_test.sh ${CMAKE_COMMAND} ${TESTBED_ROOT}
                   ${CMAKE_CURRENT_BINARY_DIR}/fresh_build_of_kel_kickstart ${CMAKE_CXX_COMPILER}
                   testbed_debug_units kel_kickstart)
  set_tests_properties(fresh_build_of_kel_kickstart PROPERTIES LABELS build TIMEOUT 900)
endif()
