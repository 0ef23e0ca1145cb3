# The swatch card: saved as PNG and PDF, printed, rendered back with poppler's tools.
find_program(PDFTOPPM pdftoppm)
if(PDFTOPPM)
  palvenda_add_test(card_test card_test.cpp LIBS palvenda_card)
else()
  message(WARNING "pdftoppm (poppler-utils) missing: the card test is not registered")
endif()
