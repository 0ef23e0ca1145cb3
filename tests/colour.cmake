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
