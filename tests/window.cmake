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
