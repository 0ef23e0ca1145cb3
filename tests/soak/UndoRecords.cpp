#include "tests/soak/UndoRecords.h"

#include "tests/soak/Checks.h"

#include <QTest>

namespace {

// The longest line a text field takes.
constexpr int kLongestLine = 32767;
// A full line pasted, then replaced by a full line twice: some 164,000 records, room for 262,144
// (4 MB). The stream pastes at most 20,000 units at a time; it would need seven of those into one
// list before the program next sets the list's text to pass that.
constexpr int kReplacements = 2;

void ReplaceAll(TComboBox* list, const QString& text)
{
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    PasteInto(list, text);
}

}  // namespace

Findings FillUndoRecords(TMyForm& form)
{
    Findings findings;
    const WindowState before = ReadWindow(form);
    const QString fullLine(kLongestLine, QLatin1Char('x'));
    for (const TSide side : {TSide::Left, TSide::Right}) {
        TComboBox* list = ListOf(form, side);
        const QString pencil = list->currentText();
        PasteInto(list, fullLine);
        for (int i = 0; i < kReplacements; ++i)
            ReplaceAll(list, fullLine);
        Expect(list->currentText() == fullLine, findings,
               std::string("the ") + SideName(side) + " list does not hold the full line pasted into it");
        ReplaceAll(list, pencil);
    }
    ExpectUnchanged(before, form, findings, "after the long edits in both pencil lists");
    return findings;
}
