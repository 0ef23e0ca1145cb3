#pragma once
// What assistive technology is told about a form and its lists where the toolkit's own account
// falls short: a form is a frame named by its caption (the toolkit calls a plain top-level widget
// a filler), and a list is named by its accessible name with its text as its value (on Linux the
// toolkit names an editable list by its text, so two lists side by side cannot be told apart).

// Registers the interfaces for forms and lists; once is enough, more calls do nothing.
void InstallAccessibleWidgets();
