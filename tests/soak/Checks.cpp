/*
 * Compares what the window shows with what it should show and adds a line of text to the caller's
 * findings for each expectation that fails, without stopping, so one pass can report several.
 * Small lookups turn a side into its list, number field or index, and the expectations build on
 * them, up to ExpectButtonPut, which combines the checks for a pencil put by a button. The
 * functions keep no state of their own; only ClickAsUser acts on the window, the rest just read
 * it.
 */
#include "tests/soak/Checks.h"

#include "tests/support/MainColourButtons.h"
#include "tests/support/TablePencils.h"

#include <sstream>

const char* SideName(TSide side) { return side == TSide::Left ? "left" : "right"; }
TSide OtherSide(TSide side) { return side == TSide::Left ? TSide::Right : TSide::Left; }
TComboBox* ListOf(const TMyForm& form, TSide side) { return side == TSide::Left ? form.cbFaberL : form.cbFaberR; }
TEdit* NumberFieldOf(const TMyForm& form, TSide side) { return side == TSide::Left ? form.edLeft : form.edRight; }
int IndexOf(const TMyForm& form, TSide side) { return side == TSide::Left ? form.LeftIndex : form.RightIndex; }

// Callers build the text whether or not the expectation holds, so it may use only values that can
// be read in both cases.
void Expect(bool holds, Findings& findings, const std::string& what)
{
    if (!holds)
        findings.push_back(what);
}

void ExpectSideShows(const TMyForm& form, TSide side, int entry, Findings& findings, const std::string& after)
{
    const ::testing::AssertionResult shows = SideShows(form, side, entry);
    Expect(bool(shows), findings, after + ": " + SideName(side) + " side: " + shows.message());
}

void ExpectListFollowsSide(const TMyForm& form, TSide side, Findings& findings, const std::string& after)
{
    const int index = IndexOf(form, side);
    const int item = ListOf(form, side)->ItemIndex();
    // Both being -1 counts as agreement: no item selected and no index on the side.
    Expect(item == index, findings,
           after + ": " + SideName(side) + " list shows item " + std::to_string(item) + ", side index is " +
               std::to_string(index));
}

void ExpectListsFollowSides(const TMyForm& form, Findings& findings, const std::string& after)
{
    ExpectListFollowsSide(form, TSide::Left, findings, after);
    ExpectListFollowsSide(form, TSide::Right, findings, after);
}

void ExpectFreshSide(const TMyForm& form, TSide side, Findings& findings, const std::string& after)
{
    const QString number = NumberFieldOf(form, side)->Text();
    Expect(number.isEmpty(), findings, after + ": " + SideName(side) + " number field kept " + Quoted(number));
    // Label1 is shared by both sides, so a caller that checks each side, as ClickRandomPair does,
    // reports a wrong caption twice.
    const QString label = form.Label1->Caption();
    Expect(label == kNumberCaption, findings, after + ": Label1 reads " + Quoted(label));
}

void ExpectUnchanged(const WindowState& before, const TMyForm& form, Findings& findings, const std::string& after)
{
    const WindowState now = ReadWindow(form);
    if (now == before)
        return;
    std::ostringstream out;
    out << after << ": the window changed\n      before: " << before << "\n      after:  " << now;
    findings.push_back(out.str());
}

namespace {

// An entry of 0 means that no pencil has this number; testing it first keeps 0 from being used to
// look up a colour or a name.
bool ShowsTone(const TShape* swatch, const TLabel* caption, int pencilNumber)
{
    const int entry = EntryNumbered(pencilNumber);
    return entry != 0 && swatch->BrushColor() == ColourOf(entry) && caption->Caption() == NameOf(entry);
}

}  // namespace

bool ShowsToneRow(const TMyForm& form, const MainColourButton& row)
{
    return ShowsTone(form.Shape3, form.lbLicht, row.lighter.number) &&
           ShowsTone(form.Shape4, form.lbMiddel, row.main.number) &&
           ShowsTone(form.Shape5, form.lbDonker, row.darker.number) &&
           form.lbLMD->Caption() == QString::fromUtf8(row.toneCaption);
}

// The length given is that of the whole text, not of the part shown: 45 units appear as the first
// 40, then "..." and "(45 units)".
std::string Quoted(const QString& text)
{
    constexpr qsizetype kShown = 40;
    const QString shown = text.size() > kShown ? text.left(kShown) + QStringLiteral("...") : text;
    return "'" + shown.toStdString() + "' (" + std::to_string(text.size()) + " units)";
}

// Both lists are checked although only one side was put, so a list that lost step with the other
// side shows up here too.
void ExpectButtonPut(const TMyForm& form, TSide side, int entry, Findings& findings, const std::string& after)
{
    Expect(IndexOf(form, side) == entry, findings,
           after + ": index " + std::to_string(IndexOf(form, side)) + ", expected " + std::to_string(entry));
    ExpectSideShows(form, side, entry, findings, after);
    ExpectFreshSide(form, side, findings, after);
    ExpectListsFollowSides(form, findings, after);
}

void ClickAsUser(QWidget* control)
{
    QWidget* window = control->window();
    const QPoint centre = control->mapTo(window, control->rect().center());
    // Only the centre counts: a control that is partly cut off but has its centre in view is
    // clicked without resizing. After a resize the window stays at its full size.
    if (!window->rect().contains(centre))
        window->resize(window->maximumSize());
    Click(control);
}
