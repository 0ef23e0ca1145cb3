# The main window: how it first shows, at 100 % and at scales between device pixels, the pencil
# pair chosen on its sides, the main-colour buttons, and the real program under a virtual X server.
palvenda_add_test(window_startup_test window_startup_test.cpp)
palvenda_add_test(window_startup_hidpi_test window_startup_hidpi_test.cpp ENV QT_SCALE_FACTOR=2)
# The same at scales whose layout pixels fall between device pixels.
foreach(scale 1.5 2.5)
  string(REPLACE "." "_" id ${scale})
  add_test(NAME window_startup_hidpi_test_${id} COMMAND window_startup_hidpi_test)
  set_tests_properties(window_startup_hidpi_test_${id} PROPERTIES
    ENVIRONMENT "${PALVENDA_TEST_ENV};QT_SCALE_FACTOR=${scale}" TIMEOUT 600)
endforeach()

palvenda_add_test(pair_selection_test pair_selection_test.cpp)
palvenda_add_test(main_colours_test main_colours_test.cpp)

# The real program under a virtual X server, when the tools for it are there.
find_program(XVFB_RUN xvfb-run)
find_program(XDOTOOL xdotool)
find_program(XPROP xprop)
if(XVFB_RUN AND XDOTOOL AND XPROP)
  add_test(NAME program_e2e
           COMMAND ${XVFB_RUN} -a -s "${PALVENDA_XVFB_ARGS}"
                   ${CMAKE_CURRENT_SOURCE_DIR}/e2e_program.sh $<TARGET_FILE:palvenda>)
  set_tests_properties(program_e2e PROPERTIES TIMEOUT 120 ENVIRONMENT "${PALVENDA_TEST_ENV};QT_QPA_PLATFORM=")
else()
  message(WARNING "xvfb-run, xdotool or xprop missing: the end-to-end test of the program is not registered")
endif()
