# The window's keys, and keys and clicks as the window receives them.
palvenda_add_test(keys_test keys_test.cpp)
palvenda_add_test(input_test input_test.cpp)
# The keys again on X11, whose edit fields take more keys (Ctrl+D, Ctrl+E, Ctrl+K, Ctrl+U).
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
  add_test(NAME keys_test_x11 COMMAND ${XVFB_RUN} -a -s "${PALVENDA_XVFB_ARGS}" $<TARGET_FILE:keys_test>
                                      --gtest_filter=-Layouts.*)
  set_tests_properties(keys_test_x11 PROPERTIES ENVIRONMENT "${PALVENDA_TEST_ENV};QT_QPA_PLATFORM=xcb" TIMEOUT 600)
endif()
# The main-colour keys as the X server sends them under the US, Belgian, French and German
# layouts, which setxkbmap switches between and xdotool presses by key code.
find_program(XDOTOOL xdotool)
find_program(SETXKBMAP setxkbmap)
if(XVFB_RUN AND XDOTOOL AND SETXKBMAP)
  add_test(NAME keys_layouts_x11 COMMAND ${XVFB_RUN} -a -s "${PALVENDA_XVFB_ARGS}" $<TARGET_FILE:keys_test>
                                         --gtest_filter=Layouts.*)
  set_tests_properties(keys_layouts_x11 PROPERTIES ENVIRONMENT "${PALVENDA_TEST_ENV};QT_QPA_PLATFORM=xcb" TIMEOUT 120)
else()
  message(WARNING "xvfb-run, xdotool or setxkbmap missing: the keys under other keyboard layouts are not tested")
endif()
# The manual page's KEYS section names every key of the README's key table.
add_test(NAME man_page_keys COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/man_page_keys.sh ${PROJECT_SOURCE_DIR}/README.md
                                    ${PROJECT_SOURCE_DIR}/packaging/palvenda.1)
