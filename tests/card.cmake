# The swatch card: saved as PNG and PDF, printed, rendered back with poppler's tools.
find_package(Qt6 REQUIRED COMPONENTS PrintSupport)
find_program(PDFTOPPM pdftoppm)
if(PDFTOPPM)
  # It prints through the window's action and the print module, and drives the module's preview.
  palvenda_add_test(card_test card_test.cpp LIBS palvenda_card Qt6::PrintSupport)
  add_dependencies(card_test palvenda_print)
else()
  message(WARNING "pdftoppm (poppler-utils) missing: the card test is not registered")
endif()

# The print module: not linked by the program, loaded by the window the first time the user prints.
# This test links no print support of its own, so that it sees when the module brings it in.
palvenda_add_test(print_module_test print_module_test.cpp)
add_dependencies(print_module_test palvenda_print palvenda)
target_compile_definitions(print_module_test PRIVATE PALVENDA_READELF="${READELF}"
                           PALVENDA_PROGRAM="$<TARGET_FILE:palvenda>")

# Saving and printing to a file as a user does: under a file-size limit, through the save dialog
# and the print preview.
palvenda_add_test(card_save_test card_save_test.cpp LIBS palvenda_card Qt6::PrintSupport)
add_dependencies(card_save_test palvenda_print)
