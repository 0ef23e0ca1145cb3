#pragma once
// What assistive technology reads out: a name for every control, and for the swatches and the
// gradient the pencils they show.

class TMyForm;

// Names the controls whose caption does not speak for itself ("<<<", "Z/W", a swatch).
void NameControls(TMyForm& form);
// The swatches announce their pencil, the gradient panel its two ends; called whenever the
// pencils shown change.
void AnnouncePencils(TMyForm& form);
