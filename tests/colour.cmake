palvenda_add_test(colour_delta_e_test colour_delta_e_test.cpp LIBS palvenda_colour)
palvenda_add_test(colour_nearest_test colour_nearest_test.cpp LIBS palvenda_colour)
palvenda_add_test(colour_text_test colour_text_test.cpp LIBS palvenda_colour)
palvenda_add_test(colour_between_test colour_between_test.cpp)
palvenda_add_test(pencil_tools_startup_test pencil_tools_startup_test.cpp LIBS palvenda_colour)
# It reads the program's links with readelf, too.
add_dependencies(pencil_tools_startup_test palvenda)
target_compile_definitions(pencil_tools_startup_test PRIVATE PALVENDA_READELF="${READELF}"
                           PALVENDA_PROGRAM="$<TARGET_FILE:palvenda>")
palvenda_add_test(pencils_between_window_test pencils_between_window_test.cpp LIBS palvenda_colour)
palvenda_add_test(window_placement_test window_placement_test.cpp LIBS palvenda_main_window)
palvenda_add_test(nearest_pencil_dialog_test nearest_pencil_dialog_test.cpp LIBS palvenda_colour)
# The tooltip's band under the pointer where layout pixels are two or one and a half device pixels.
foreach(scale 2 1.5)
  string(REPLACE "." "_" id ${scale})
  add_test(NAME pencils_between_tooltip_hidpi_${id}
           COMMAND pencils_between_window_test --gtest_filter=*Tooltip*)
  set_tests_properties(pencils_between_tooltip_hidpi_${id} PROPERTIES
    ENVIRONMENT "${PALVENDA_TEST_ENV};QT_SCALE_FACTOR=${scale}" TIMEOUT 600)
endforeach()
# The colour tools when LittleCMS fails: each case in a process of its own, as the message is shown
# once a run; it loads LittleCMS's plug-in header and prints through the print module.
pkg_check_modules(LCMS2_TEST REQUIRED IMPORTED_TARGET lcms2)
add_executable(colour_off_test colour_off_test.cpp)
target_link_libraries(colour_off_test PRIVATE palvenda_test_support PkgConfig::LCMS2_TEST GTest::gtest)
add_dependencies(colour_off_test palvenda_print)
foreach(first RANGE 5)
  add_test(NAME colour_off_test_${first} COMMAND colour_off_test --gtest_filter=*/ColourOff.*/${first})
  set_tests_properties(colour_off_test_${first} PROPERTIES ENVIRONMENT "${PALVENDA_TEST_ENV}" TIMEOUT 600)
endforeach()
palvenda_add_test(colour_plan_test colour_plan_test.cpp LIBS palvenda_colour)
