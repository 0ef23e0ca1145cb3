// Typed keys and pasted texts, into the two pencil lists and the two number fields.
//
// Esc is never sent: the window closes on it by design, and the run would end there.

#include "tests/soak/Checks.h"
#include "tests/soak/RandomText.h"
#include "tests/soak/SoakEvents.h"

#include <QApplication>
#include <QTest>
#include <array>

namespace {

// The flag picks the kind of whole word typed and decides whether the digits-only check is made,
// so it must be true for the number fields alone.
struct Target {
    QWidget* widget;
    const char* name;
    bool numberField;
};

Target AnyTarget(const TMyForm& form, Rng& rng)
{
    switch (Below(rng, 4)) {
    case 0: return {form.cbFaberL, "cbFaberL", false};
    case 1: return {form.cbFaberR, "cbFaberR", false};
    case 2: return {form.edLeft, "edLeft", true};
    default: return {form.edRight, "edRight", true};
    }
}

QString TextOf(const Target& target)
{
    if (auto* list = qobject_cast<QComboBox*>(target.widget))
        return list->currentText();
    // Whatever is not a QComboBox is taken for a TEdit without a check. That holds for the four
    // widgets AnyTarget hands out; a target of a third type needs its own branch first.
    return static_cast<TEdit*>(target.widget)->Text();
}

// Only ASCII 0 to 9 count, so a digit of another script fails where QChar::isDigit would accept
// it. An empty text passes, since a field may be emptied.
bool AllDigits(const QString& text)
{
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// Text the key carries; beyond ASCII there is no key code, so the event carries the text alone.
void SendText(QWidget* widget, const QString& text)
{
    // The range runs from '!' to '~'. Space, control characters, 0x7F and an emoji's surrogate
    // pair (size 2) take the other branch.
    if (text.size() == 1 && text[0].unicode() > 0x20 && text[0].unicode() < 0x7F)
        QTest::keyClick(widget, char(text[0].unicode()));
    else
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text, Qt::NoModifier);
}

struct Shortcut {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
    bool restores;  // undo and redo may bring back a text typed or pasted long before
};

// The stated size must match the rows: with fewer, the rest would be zeroed and a null name would
// reach the log's string. Ctrl+V is not among them; PasteText covers pasting.
constexpr std::array<Shortcut, 20> kShortcuts{{
    {Qt::Key_Return, Qt::NoModifier, "Return", false},
    {Qt::Key_Enter, Qt::KeypadModifier, "Enter", false},
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace", false},
    {Qt::Key_Delete, Qt::NoModifier, "Delete", false},
    {Qt::Key_Left, Qt::NoModifier, "Left", false},
    {Qt::Key_Right, Qt::NoModifier, "Right", false},
    {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left", false},
    {Qt::Key_Home, Qt::NoModifier, "Home", false},
    {Qt::Key_End, Qt::NoModifier, "End", false},
    {Qt::Key_Up, Qt::NoModifier, "Up", false},
    {Qt::Key_Down, Qt::NoModifier, "Down", false},
    {Qt::Key_Tab, Qt::NoModifier, "Tab", false},
    {Qt::Key_Space, Qt::NoModifier, "Space", false},
    {Qt::Key_Insert, Qt::NoModifier, "Insert", false},
    {Qt::Key_A, Qt::ControlModifier, "Ctrl+A", false},
    {Qt::Key_C, Qt::ControlModifier, "Ctrl+C", false},
    {Qt::Key_X, Qt::ControlModifier, "Ctrl+X", false},
    {Qt::Key_Backspace, Qt::ControlModifier, "Ctrl+Backspace", false},
    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z", true},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z", true},
}};

// Control characters as a key's text: line feed and backspace pass the digit filter, the
// others are dropped. 0x1B is left out: it is Esc's.
constexpr std::array<char16_t, 6> kControlTexts{u'\x01', u'\b', u'\t', u'\n', u'\r', u'\x7F'};

// One value gathers a whole event: each key adds to the log, and restores, once true, stays true
// until the event ends.
struct Typing {
    std::string log;
    bool restores = false;
};

void TypeOneKey(QWidget* widget, Rng& rng, Typing& typing)
{
    QString text;
    // Of the eight draws, 0 and 1 give a digit, 2 to 5 one kind of text each, and 6 and 7 a
    // shortcut.
    switch (Below(rng, 8)) {
    case 0:
    case 1: text = RandomDigit(rng); break;
    case 2: text = RandomLetter(rng); break;
    case 3: text = RandomNonAscii(rng); break;
    case 4: text = RandomEmoji(rng); break;
    case 5: text = QChar(kControlTexts[Below(rng, int(kControlTexts.size()))]); break;
    default: {
        const Shortcut& key = kShortcuts[Below(rng, int(kShortcuts.size()))];
        QTest::keyClick(widget, key.key, key.modifiers);
        typing.log += std::string(" <") + key.name + ">";
        typing.restores = typing.restores || key.restores;
        // The shortcut has been sent and logged by now; going on would send an empty text as a
        // second key.
        return;
    }
    }
    SendText(widget, text);
    // Control characters are logged by code, so a line feed reads <U+a> and does not break the log
    // line.
    typing.log += text.size() == 1 && text[0].unicode() < 0x20
                      ? " <U+" + QString::number(text[0].unicode(), 16).toStdString() + ">"
                      : " '" + text.toStdString() + "'";
}

// Whole words sometimes, so that numbers are found and names complete.
void TypeMeaningful(QWidget* widget, bool numberField, Rng& rng, Typing& typing)
{
    // The word goes out one character at a time, so the change handlers see each partial text:
    // three digits make three changes, not one.
    const QString text = numberField ? RandomPencilNumber(rng) : RandomNamePrefix(rng);
    for (QChar c : text)
        SendText(widget, QString(c));
    typing.log += " \"" + text.toStdString() + "\"";
}

// Focus is set every time, the selection only one time in three. After a select-all the next text
// replaces the old one; otherwise it goes in at the cursor.
void SelectAllFirst(QWidget* widget, Rng& rng, std::string& log)
{
    widget->setFocus();
    if (OneIn(rng, 3)) {
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        log += " after select-all";
    }
}

}  // namespace

Event TypeKeys(SoakContext& soak)
{
    TMyForm& form = soak.form;
    const Target target = AnyTarget(form, soak.rng);
    // Read before the first key, because the check depends on what the field held at the start.
    const QString before = TextOf(target);
    Typing typing;
    std::string select;
    SelectAllFirst(target.widget, soak.rng, select);
    if (OneIn(soak.rng, 3))
        TypeMeaningful(target.widget, target.numberField, soak.rng, typing);
    // The count is drawn once, before the loop. Its lower bound is 0 one time in three, so a whole
    // word may stand without stray keys, and an event may type nothing.
    for (int count = Between(soak.rng, OneIn(soak.rng, 3) ? 0 : 1, 8); count > 0; --count)
        TypeOneKey(target.widget, soak.rng, typing);
    std::function<void(Findings&)> check;
    // A field that already held a non-digit, such as "12a" from an earlier paste, proves nothing
    // about typing, and undo could bring such a text back; in both cases the check stays empty. It
    // captures by value because it runs after this function has returned.
    if (target.numberField && AllDigits(before) && !typing.restores)
        check = [target, before](Findings& findings) {
            const QString now = TextOf(target);
            Expect(AllDigits(now), findings,
                   std::string("after typing into ") + target.name + ": it took a non-digit: " + Quoted(now));
        };
    return {std::string("type into ") + target.name + select + ":" + typing.log, check};
}

Event PasteText(SoakContext& soak)
{
    TMyForm& form = soak.form;
    const Target target = AnyTarget(form, soak.rng);
    std::string select;
    SelectAllFirst(target.widget, soak.rng, select);
    const PastedText paste = RandomPasteText(soak.rng);
    // The paste happens here, before the event is returned. The event's own check is empty, so a
    // non-digit pasted into a number field is not reported by it.
    PasteInto(target.widget, paste.text);
    return {std::string("paste ") + std::to_string(paste.text.size()) + " units of " + paste.kind + " " +
                Quoted(paste.text) + " into " + target.name + select,
            {}};
}
