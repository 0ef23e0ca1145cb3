#pragma once
// Colours leaving the window: a pencil or the gradient onto the clipboard, the pair's card into
// a file the user names, or onto paper.

class QString;
class TMyForm;
class TShape;
class TLabel;

// The pencil a swatch shows, as "143 Cobalt blue #3F79D9" and as a colour that colour pickers
// and painting programs take.
void CopyPencil(const TShape& swatch, const TLabel& caption);
// The gradient panel in device pixels, exactly as painted.
void CopyGradientImage(const TMyForm& form);

// Asks for a file name, offering one made from the pair, and writes the card there, PNG or PDF by
// the name's suffix or else the chosen type, whose suffix a bare name gets before the dialog asks
// about replacing a file; a failure is one sentence with the file's name and the reason, and
// changes nothing.
void SaveCardAs(TMyForm& form);
// The card in the toolkit's print preview, printed from there. The preview is the print module's,
// loaded the first time (print/PrintModule.h); when it cannot be loaded, a warning says why
// and nothing else happens.
void PrintCardWithPreview(TMyForm& form);
// The same with the module at modulePath: how the tests reach a module that cannot be loaded.
void PrintCardWithPreview(TMyForm& form, const QString& modulePath);
