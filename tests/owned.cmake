# The artist's own pencils: the set kept in a file, and the window "Mijn potloden".
palvenda_add_test(owned_set_test owned_set_test.cpp LIBS palvenda_pencil_tools)
palvenda_add_test(my_pencils_window_test my_pencils_window_test.cpp LIBS palvenda_pencil_tools)
