#pragma once
// What assistive technology is told about a form and its lists where the toolkit's own account
// falls short: a form is a frame named by its caption (the toolkit calls a plain top-level widget
// a filler), and a list is named by its accessible name with its text as its value (on Linux the
// toolkit names an editable list by its text, so two lists side by side cannot be told apart);
// and what a window has to say about a change, as a notification.

class QString;
class QWidget;

// Registers the interfaces for forms and lists; once is enough, more calls do nothing.
void InstallAccessibleWidgets();
// Says the text to a screen reader at once, whatever has the focus: a notification of the window
// shows with the text. The toolkit's at-spi2 bridge (Qt 6.4) passes no alert on, and sends a name
// or description change without the new text, which is what a reader (Orca 43) would speak.
void Announce(QWidget* window, const QString& text);
