/*
 * Sorts key events by modifiers and text; InsertsText narrows IsTypedText to printable characters.
 */
#include "platform/TypedText.h"

#include <QKeyEvent>
#include <algorithm>

namespace {
constexpr char16_t kDelete = 0x7F;

bool IsShortcut(const QKeyEvent& event)
{
    return event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}
}  // namespace

bool IsTypedText(const QKeyEvent& event)
{
    const QString text = event.text();
    return !IsShortcut(event) && !text.isEmpty() && !text.contains(QChar(kDelete));
}

bool InsertsText(const QKeyEvent& event)
{
    const QString text = event.text();
    // all_of is true for an empty text, so IsTypedText has to rule that out.
    return IsTypedText(event) && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}
