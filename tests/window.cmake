palvenda_add_test(window_startup_test window_startup_test.cpp)
palvenda_add_test(window_startup_hidpi_test window_startup_hidpi_test.cpp ENV QT_SCALE_FACTOR=2)
# The same at scales whose layout pixels fall between device pixels.
foreach(scale 1.5 2.5)
  string(REPLACE "." "_" id ${scale})
  add_test(NAME window_startup_hidpi_test_${id} COMMAND window_startup_hidpi_test)
  set_tests_properties(window_startup_hidpi_test_${id} PROPERTIES
    ENVIRONMENT "${PALVENDA_TEST_ENV};QT_SCALE_FACTOR=${scale}" TIMEOUT 600)
endforeach()

# The real program under a virtual X server, when the tools for it are there.
find_program(XVFB_RUN xvfb-run)
find_program(XDOTOOL xdotool)
find_program(XPROP xprop)
if(XVFB_RUN AND XDOTOOL AND XPROP)
  add_test(NAME program_e2e
           COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24"
                   ${CMAKE_CURRENT_SOURCE_DIR}/e2e_program.sh $<TARGET_FILE:palvenda>)
  set_tests_properties(program_e2e PROPERTIES TIMEOUT 120 ENVIRONMENT "${PALVENDA_TEST_ENV};QT_QPA_PLATFORM=")
else()
  message(WARNING "xvfb-run, xdotool or xprop missing: the end-to-end test of the program is not registered")
endif()
palvenda_add_test(pair_selection_test pair_selection_test.cpp)
palvenda_add_test(main_colours_test main_colours_test.cpp)
palvenda_add_test(scheme_help_link_test scheme_help_link_test.cpp)
target_compile_definitions(scheme_help_link_test PRIVATE PALVENDA_HOME_URL="${PALVENDA_HOME_URL}")

# Configure refuses a web address that is not https, plain http included.
foreach(bad "http://www.palvenda.nl" "ftp://palvenda.nl" "file:///etc/passwd" "javascript:alert(1)" "https://palvenda.nl;rm -rf" "")
  string(MAKE_C_IDENTIFIER "${bad}" id)
  add_test(NAME home_url_refused_${id}
           COMMAND ${CMAKE_COMMAND} "-DPALVENDA_HOME_URL=${bad}" -P ${PROJECT_SOURCE_DIR}/cmake/CheckHomeUrl.cmake)
  set_tests_properties(home_url_refused_${id} PROPERTIES WILL_FAIL TRUE)
endforeach()
add_test(NAME home_url_accepted
         COMMAND ${CMAKE_COMMAND} "-DPALVENDA_HOME_URL=https://www.palvenda.nl/potloden" -P ${PROJECT_SOURCE_DIR}/cmake/CheckHomeUrl.cmake)
palvenda_add_test(gradient_style_test gradient_style_test.cpp)
palvenda_add_test(accessibility_test accessibility_test.cpp)
palvenda_add_test(input_test input_test.cpp)
palvenda_add_test(keys_test keys_test.cpp)
# The keys again on X11, whose edit fields take more keys (Ctrl+D, Ctrl+E, Ctrl+K, Ctrl+U).
if(XVFB_RUN)
  add_test(NAME keys_test_x11 COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:keys_test>)
  set_tests_properties(keys_test_x11 PROPERTIES ENVIRONMENT "${PALVENDA_TEST_ENV};QT_QPA_PLATFORM=xcb" TIMEOUT 600)
endif()

# What a screen reader finds, on the desktop's accessibility bus (at-spi2): the change events
# the window sends, and the real program's tree. Debian's pyatspi is built for the system's
# python3, which need not be the first on PATH.
find_program(DBUS_RUN_SESSION dbus-run-session)
find_program(DBUS_SEND dbus-send)
find_program(ATSPI_BUS_LAUNCHER at-spi-bus-launcher PATHS /usr/libexec /usr/lib/at-spi2-core)
find_program(ATSPI_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
set(PYATSPI_MISSING 1)
if(ATSPI_PYTHON)
  execute_process(COMMAND ${ATSPI_PYTHON} -c "import pyatspi" RESULT_VARIABLE PYATSPI_MISSING OUTPUT_QUIET ERROR_QUIET)
endif()
if(XVFB_RUN AND XDOTOOL AND DBUS_RUN_SESSION AND DBUS_SEND AND ATSPI_BUS_LAUNCHER AND NOT PYATSPI_MISSING)
  set(ATSPI_SESSION ${XVFB_RUN} -a -s "-screen 0 1280x1024x24" ${DBUS_RUN_SESSION} --
                    ${CMAKE_CURRENT_SOURCE_DIR}/atspi_session.sh ${ATSPI_BUS_LAUNCHER})
  add_test(NAME accessibility_events_test
           COMMAND ${ATSPI_SESSION} $<TARGET_FILE:accessibility_test> --gtest_filter=Announcements.*)
  add_test(NAME accessibility_atspi_e2e
           COMMAND ${ATSPI_SESSION} ${ATSPI_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/e2e_atspi.py $<TARGET_FILE:palvenda>)
  set_tests_properties(accessibility_events_test accessibility_atspi_e2e PROPERTIES
                       ENVIRONMENT "${PALVENDA_TEST_ENV};QT_QPA_PLATFORM=" TIMEOUT 120)
else()
  message(WARNING "dbus-run-session, at-spi-bus-launcher or python3-pyatspi missing: the accessibility tests on the at-spi2 bus are not registered")
endif()
# xvfb-run -a picks the first display number without a lock file: two started at once can pick
# the same one, and one of them then finds no display.
foreach(test program_e2e keys_test_x11 accessibility_events_test accessibility_atspi_e2e)
  if(TEST ${test})
    set_tests_properties(${test} PROPERTIES RESOURCE_LOCK virtual_display)
  endif()
endforeach()
