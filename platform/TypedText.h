#pragma once
// Which key events type text, as opposed to editing commands.

class QKeyEvent;

// The event's text is characters that the field would take: no shortcut (Ctrl, Alt, Meta) and no
// U+007F, which X11 sends with Delete. Control characters such as backspace (U+0008) and Enter
// count, as they reach a field's key-press handler on the platform the layout was made for.
bool IsTypedText(const QKeyEvent& event);

// The event inserts printable characters: what typing over a selection does.
bool InsertsText(const QKeyEvent& event);
