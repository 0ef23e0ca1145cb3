#pragma once
// The window's keys: each presses a control that Tab does not reach (the main-colour buttons,
// "?", the arrows of the up-down, the web link) or one that is a long way round by Tab ("Z/W",
// "Rnd"). They are keys that no control of the window uses: a key meant for a focused number
// field or list still reaches it.

class TMyForm;

// Binds every key to the window and names it in the tooltip of the control it presses.
void InstallKeys(TMyForm& form);
