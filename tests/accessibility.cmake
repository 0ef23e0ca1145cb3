# What assistive technology finds: the window through Qt's accessibility interfaces, and what a
# screen reader finds on the desktop's accessibility bus (at-spi2): the change events the window
# sends, and the real program's tree; and what Orca, Debian's screen reader, speaks of the real
# program's changes. Debian's pyatspi is built for the system's python3, which
# need not be the first on PATH.
palvenda_add_test(accessibility_test accessibility_test.cpp)

find_program(XVFB_RUN xvfb-run)
find_program(XDOTOOL xdotool)
find_program(DBUS_RUN_SESSION dbus-run-session)
find_program(DBUS_SEND dbus-send)
find_program(ATSPI_BUS_LAUNCHER at-spi-bus-launcher PATHS /usr/libexec /usr/lib/at-spi2-core)
find_program(ATSPI_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
set(PYATSPI_MISSING 1)
if(ATSPI_PYTHON)
  execute_process(COMMAND ${ATSPI_PYTHON} -c "import pyatspi" RESULT_VARIABLE PYATSPI_MISSING OUTPUT_QUIET ERROR_QUIET)
endif()
if(XVFB_RUN AND XDOTOOL AND DBUS_RUN_SESSION AND DBUS_SEND AND ATSPI_BUS_LAUNCHER AND NOT PYATSPI_MISSING)
  set(ATSPI_SESSION ${XVFB_RUN} -a -s "${PALVENDA_XVFB_ARGS}" ${DBUS_RUN_SESSION} --
                    ${CMAKE_CURRENT_SOURCE_DIR}/atspi_session.sh ${ATSPI_BUS_LAUNCHER})
  add_test(NAME accessibility_events_test
           COMMAND ${ATSPI_SESSION} $<TARGET_FILE:accessibility_test> --gtest_filter=Announcements.*)
  add_test(NAME accessibility_atspi_e2e
           COMMAND ${ATSPI_SESSION} ${ATSPI_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/e2e_atspi.py $<TARGET_FILE:palvenda>)
  set_tests_properties(accessibility_events_test accessibility_atspi_e2e PROPERTIES
                       ENVIRONMENT "${PALVENDA_TEST_ENV};QT_QPA_PLATFORM=" TIMEOUT 120)
  # Orca's modules are those of the system's python3, as pyatspi's are.
  find_program(SPEECH_DISPATCHER speech-dispatcher)
  execute_process(COMMAND ${ATSPI_PYTHON} -c "import orca.orca_platform" RESULT_VARIABLE ORCA_MISSING OUTPUT_QUIET ERROR_QUIET)
  if(SPEECH_DISPATCHER AND NOT ORCA_MISSING)
    add_test(NAME accessibility_orca_e2e
             COMMAND ${ATSPI_SESSION} ${ATSPI_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/e2e_orca.py $<TARGET_FILE:palvenda>)
    set_tests_properties(accessibility_orca_e2e PROPERTIES
                         ENVIRONMENT "${PALVENDA_TEST_ENV};QT_QPA_PLATFORM=" TIMEOUT 120)
  else()
    message(WARNING "orca or speech-dispatcher missing: the test of what a screen reader speaks is not registered")
  endif()
else()
  message(WARNING "dbus-run-session, at-spi-bus-launcher or python3-pyatspi missing: the accessibility tests on the at-spi2 bus are not registered")
endif()
