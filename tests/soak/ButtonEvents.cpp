// Clicks on the window's buttons: the steps, the main colours, "Rnd", "Z/W" and the up-down.

#include "tests/soak/Checks.h"
#include "tests/soak/SoakEvents.h"
#include "tests/soak/Tally.h"
#include "tests/soak/Watchers.h"
#include "tests/support/MainColourButtons.h"
#include "tests/support/TablePencils.h"
#include "tests/support/UpDownShapes.h"

#include <QToolButton>
#include <algorithm>

namespace {

// A stepping button acts only while its side's index lies in from..to; the index then moves by
// delta, but never past the last pencil.
struct StepButton {
    TButton* TMyForm::*button;
    const char* name;
    TSide side;
    int from;
    int to;
    int delta;
};

// The "Minder" rows begin at 2, so the lowest index they can reach is 1; the "Meer" rows end at
// 119, so they reach 120 at most. An index of -1, which IndicesInRange allows, lies outside all
// the ranges, so no step acts on it.
constexpr StepButton kSteps[] = {
    {&TMyForm::btLMinder, "btLMinder", TSide::Left, 2, 120, -1},
    {&TMyForm::btLMeer, "btLMeer", TSide::Left, 0, 119, 1},
    {&TMyForm::bt10PlusL, "bt10PlusL", TSide::Left, 0, 120, 10},
    {&TMyForm::btRMinder, "btRMinder", TSide::Right, 2, 120, -1},
    {&TMyForm::btRMeer, "btRMeer", TSide::Right, 0, 119, 1},
    {&TMyForm::bt10PlusR, "bt10PlusR", TSide::Right, 0, 120, 10},
};

// The reference points into state, so state has to outlive it.
const SideState& SideIn(const WindowState& state, TSide side) { return side == TSide::Left ? state.left : state.right; }

// What a pencil put on one side must leave alone on the other (its list may be re-selected).
void ExpectSideKept(const SideState& before, const TMyForm& form, TSide side, Findings& findings,
                    const std::string& after)
{
    const SideState now = ReadSide(form, side);
    // One finding covers all six values: it names the side, not the value that differs.
    const bool kept = now.index == before.index && now.swatch == before.swatch && now.name == before.name &&
                      now.nameColor == before.nameColor && now.gradientEnd == before.gradientEnd &&
                      now.number == before.number;
    Expect(kept, findings, after + ": the " + SideName(side) + " side changed");
}

}  // namespace

// The click is made here and judged later by the returned closure. That closure holds the form,
// the watchers and the tally by reference, so they must outlive it; the snapshot is copied in
// because the local one ends with this function.
Event ClickStep(SoakContext& soak)
{
    const StepButton& step = kSteps[Below(soak.rng, int(std::size(kSteps)))];
    TMyForm& form = soak.form;
    // The snapshot has to come before the click; taken after it, it would already hold the result
    // and the comparison would prove nothing.
    const WindowState before = ReadWindow(form);
    ClickAsUser(form.*step.button);
    return {std::string("click ") + step.name + " at index " + std::to_string(SideIn(before, step.side).index),
            [&form, &watchers = soak.watchers, &tally = soak.tally, step, before](Findings& findings) {
                // Pressing a push button takes the focus, and a list losing it may commit its text
                // first; the step then starts from what that change left.
                const int from = watchers.ListChanges(step.side) > 0 ? watchers.IndexAfterListChange(step.side)
                                                                     : SideIn(before, step.side).index;
                const std::string after = std::string("after ") + step.name + " from " + std::to_string(from);
                // bt10PlusL from 115 acts, and 125 is cut to 120; from 120 it still acts and must
                // put 120 again. btLMinder from 1 is below its range and must do nothing.
                const bool acts = from >= step.from && from <= step.to;
                tally.Add(acts ? "steps that acted" : "steps that did nothing");
                if (!acts) {
                    // The snapshot predates a list's commit, so once either list has changed it no
                    // longer tells what an idle step should leave.
                    if (!watchers.AnyListChanged())
                        ExpectUnchanged(before, form, findings, after + ", which must do nothing");
                    return;
                }
                // The cap matters only for the steps of 10: a step of 1 starts from 119 at most
                // and cannot pass 120.
                ExpectButtonPut(form, step.side, std::min(from + step.delta, 120), findings, after);
            }};
}

// What the button must put follows from its row alone, whatever the side's index was; the snapshot
// serves only to judge the other side.
Event ClickMainColour(SoakContext& soak)
{
    const MainColourButton& row = kMainColourButtons[Below(soak.rng, int(kMainColourButtons.size()))];
    TMyForm& form = soak.form;
    const WindowState before = ReadWindow(form);
    ClickAsUser(form.findChild<TSpeedButton*>(row.button));
    return {std::string("click ") + row.button, [&form, &watchers = soak.watchers, &row, before](Findings& findings) {
                const std::string after = std::string("after ") + row.button;
                // The row holds a pencil number and the check wants a table index, hence
                // EntryNumbered. The two are not interchangeable: ButtonTable.h gives btRo number
                // 121, while indexes end at 120.
                ExpectButtonPut(form, row.side, EntryNumbered(row.main.number), findings, after);
                Expect(ShowsToneRow(form, row), findings, after + ": the tone row is not the button's");
                if (!watchers.AnyListChanged())
                    ExpectSideKept(SideIn(before, OtherSide(row.side)), form, OtherSide(row.side), findings, after);
            }};
}

// The pair is random, so no snapshot or exact outcome is used. The check reads both indexes after
// the click and tests what must hold for any draw: two different pencils within 1..120, each fully
// shown on its side.
Event ClickRandomPair(SoakContext& soak)
{
    TMyForm& form = soak.form;
    ClickAsUser(form.btLot);
    return {"click btLot", [&form](Findings& findings) {
                const std::string after = "after btLot";
                const int left = form.LeftIndex;
                const int right = form.RightIndex;
                Expect(left >= 1 && left <= 120 && right >= 1 && right <= 120 && left != right, findings,
                       after + ": pair " + std::to_string(left) + ", " + std::to_string(right));
                for (TSide side : {TSide::Left, TSide::Right}) {
                    // An index outside 1..120 has already been reported above, and there is no
                    // pencil to compare the side with.
                    if (IndexOf(form, side) >= 1 && IndexOf(form, side) <= 120)
                        ExpectSideShows(form, side, IndexOf(form, side), findings, after);
                    ExpectFreshSide(form, side, findings, after);
                }
                ExpectListsFollowSides(form, findings, after);
            }};
}

// The flag is compared by itself, the rest through the snapshot. Whether the colours fit the new
// flag is left to SchemeFollowsFlag in Invariants.cpp.
Event ClickScheme(SoakContext& soak)
{
    TMyForm& form = soak.form;
    const WindowState before = ReadWindow(form);
    const bool wasDark = form.DarkBackground;
    ClickAsUser(form.btZW);
    return {"click btZW", [&form, &watchers = soak.watchers, before, wasDark](Findings& findings) {
                Expect(form.DarkBackground != wasDark, findings, "after btZW: the scheme flag did not flip");
                if (!watchers.AnyListChanged())
                    ExpectUnchanged(before, form, findings, "after btZW");
            }};
}

Event ClickGradientStyle(SoakContext& soak)
{
    TMyForm& form = soak.form;
    const bool up = OneIn(soak.rng, 2);
    // Read before the click, because the expected position is derived from it.
    const int position = form.UpDown1->Position();
    const WindowState before = ReadWindow(form);
    ClickAsUser(up ? form.UpDown1->UpButton() : form.UpDown1->DownButton());
    // At either end the click must leave the position where it is: up at kLastShapePosition gives
    // one more, which is clamped back.
    const int expected = std::clamp(position + (up ? 1 : -1), kFirstShapePosition, kLastShapePosition);
    return {std::string("click up-down ") + (up ? "up" : "down") + " at " + std::to_string(position),
            [&form, expected, before](Findings& findings) {
                Expect(form.UpDown1->Position() == expected, findings,
                       "after the up-down: position " + std::to_string(form.UpDown1->Position()) + ", expected " +
                           std::to_string(expected));
                // ClickScheme skips this comparison when a list has changed; here it always runs,
                // so a list's commit that alters the snapshot's values is reported.
                ExpectUnchanged(before, form, findings, "after the up-down");
            }};
}
