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

# The toolkit's dialogs and menus in Dutch, under a system language that is not Dutch and under
# one that names no language at all.
palvenda_add_test(toolkit_dutch_test toolkit_dutch_test.cpp LIBS palvenda_toolkit_dutch ENV LANGUAGE=en LC_ALL=en_US.UTF-8)
add_test(NAME toolkit_dutch_test_c_locale COMMAND toolkit_dutch_test)
set_tests_properties(toolkit_dutch_test_c_locale PROPERTIES ENVIRONMENT "${PALVENDA_TEST_ENV}" TIMEOUT 600)

# Where the window opens on one or more monitors, scaled or not, with or without a frame.
palvenda_add_test(desktop_centre_test desktop_centre_test.cpp)

# The real program on two monitors side by side, scaled, and under a window manager.
find_program(XRANDR xrandr)
if(XVFB_RUN AND XDOTOOL AND XPROP AND XRANDR)
  add_test(NAME window_centre_x11
           COMMAND ${XVFB_RUN} -a -s "-screen 0 2560x1024x24 -noreset"
                   ${CMAKE_CURRENT_SOURCE_DIR}/window_centre_x11.sh $<TARGET_FILE:palvenda>)
  set_tests_properties(window_centre_x11 PROPERTIES TIMEOUT 120 RESOURCE_LOCK virtual_display
                       ENVIRONMENT "${PALVENDA_TEST_ENV};QT_QPA_PLATFORM=")
else()
  message(WARNING "xvfb-run, xdotool, xprop or xrandr missing: the window's place on two monitors is not tested")
endif()
