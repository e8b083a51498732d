# The debug units link into a program by themselves, with the debug objects of the code they
# are meant to be linked with.
set(UNITS_LINK_FLAGS)
if(TESTBED_SANITIZE)
  set(UNITS_LINK_FLAGS -fsanitize=address,undefined)
endif()
add_test(NAME debug_units_link_into_kel_kickstart
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/units_link_test.sh ${CMAKE_CXX_COMPILER}
                 ${TESTBED_UNITS_DIR} ${TESTBED_DEBUG_OBJECTS_DIR} ${UNITS_LINK_FLAGS}
                 $<TARGET_LINKER_FILE:OgreMain> -lpthread ${SDL_LIBRARY} ${OPENGL_glu_LIBRARY}
                 ${OPENGL_glx_LIBRARY} ${OPENGL_opengl_LIBRARY})
set_tests_properties(debug_units_link_into_kel_kickstart PROPERTIES LABELS "unit")
