# The gradient panel: geometry and colours, the canvas, pixels of the painter and the panel,
# the fast painter against the canvas-call painter, and the panel at 200 %.
set(GRADIENT_TESTS ${CMAKE_CURRENT_LIST_DIR})

palvenda_add_test(gradient_geometry_test
  ${GRADIENT_TESTS}/gradient_geometry_test.cpp
  ${GRADIENT_TESTS}/gradient_long_double_test.cpp)
palvenda_add_test(gradient_canvas_test ${GRADIENT_TESTS}/gradient_canvas_test.cpp)
palvenda_add_test(gradient_pixels_test
  ${GRADIENT_TESTS}/gradient_pixels_test.cpp
  ${GRADIENT_TESTS}/gradient_panel_test.cpp)
palvenda_add_test(gradient_equivalence_test ${GRADIENT_TESTS}/gradient_equivalence_test.cpp)
palvenda_add_test(gradient_hidpi_test ${GRADIENT_TESTS}/gradient_hidpi_test.cpp ENV QT_SCALE_FACTOR=2)
