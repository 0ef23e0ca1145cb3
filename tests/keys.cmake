# The window's keys, and keys and clicks as the window receives them.
palvenda_add_test(keys_test keys_test.cpp)
palvenda_add_test(input_test input_test.cpp)
# The keys again on X11, whose edit fields take more keys (Ctrl+D, Ctrl+E, Ctrl+K, Ctrl+U).
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
  add_test(NAME keys_test_x11 COMMAND ${XVFB_RUN} -a -s "${PALVENDA_XVFB_ARGS}" $<TARGET_FILE:keys_test>)
  set_tests_properties(keys_test_x11 PROPERTIES ENVIRONMENT "${PALVENDA_TEST_ENV};QT_QPA_PLATFORM=xcb" TIMEOUT 600)
endif()
