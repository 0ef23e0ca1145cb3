#pragma once
// The pencil lists' undo records brought to the room they will keep, before memory is read.

#include "tests/soak/Soak.h"

// A text field records every character typed, pasted or replaced, 16 bytes each, for undo,
// until the program sets its text; the toolkit then empties the record but keeps its room for
// as long as the field lives. A list thus holds the room its longest run of edits needed, and
// the random stream lengthens that run rarely and by chance, each time doubling the room by
// half a megabyte or more: growth that ends, but that a run's trend would count. Each list is
// given here, by real input, a longer run of edits than the stream makes, and then its pencil
// back; the window must show what it showed before.
Findings FillUndoRecords(TMyForm& form);
