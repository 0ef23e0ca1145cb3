#pragma once
// The toolkit's own texts in Dutch: the colour and file dialogs, the fields' edit menu, the print
// dialogs and the standard buttons speak the language of the captions, whatever the system's.

// Installs the toolkit's Dutch translation (qtbase_nl.qm, from the folder where Qt keeps its
// translations) on the running application. False when it is not there; the toolkit then stays
// in English.
bool LoadToolkitDutch();
