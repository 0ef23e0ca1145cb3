#pragma once
// The window for those who use it by keyboard or with assistive technology: a name for every
// control, the pencils that the swatches, the gradient and the lists show, each change of them,
// "FOUT!" as an alert, a focus ring that can be seen on both backgrounds, and the keys. What
// changes is also said to a screen reader, in Dutch: the new pencils, "FOUT!", the shape, the
// background.

class TMyForm;
enum class TSide;

// Names the controls, makes the window's changes heard and gives its tab stops the focus ring.
void MakeAccessible(TMyForm& form);
// The swatches announce their pencil, the gradient panel its two ends; called whenever the
// pencils shown change. Only a name that changed is announced.
void AnnouncePencils(TMyForm& form);
// The pencil now on the side is said, with the other side's when both change at once.
void SayPencilOnSide(TMyForm& form, TSide side);
