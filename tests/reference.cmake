# The window "Referentie" in use: opening a picture, pointing at it, a bad file, a search started
# anew.
palvenda_add_test(reference_window_test reference_window_test.cpp LIBS palvenda_pencil_tools)
palvenda_add_test(reference_main_window_test reference_main_window_test.cpp LIBS palvenda_main_window)
