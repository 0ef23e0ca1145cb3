// Choosing each side's pencil with real input: lists, arrows, jump, typed numbers, random pair.

#include "catalogue/Data.h"
#include "platform/Random.h"
#include "tests/support/WindowFixture.h"
#include "tests/support/WindowProbe.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <array>
#include <set>

namespace {

// Drives the real window with mouse and keyboard and compares snapshots of it taken before and
// after. Each side has an index: 1 to 120 for a pencil, 0 for the list's header, -1 for a text
// that matches no item. The pencil on show is checked apart from that index, because the side
// keeps its last pencil at 0 and -1. The helpers map a side to its controls, so one table of cases
// serves both. The last tests cover the random draw and its generator, partly without clicks.
class PairSelection : public WindowTest {
protected:
    // '+' has no case of its own: whatever is not an arrow gives the jump button.
    TButton* Button(TSide side, char which) const
    {
        const bool left = side == TSide::Left;
        switch (which) {
        case '<': return left ? form->btLMinder : form->btRMinder;
        case '>': return left ? form->btLMeer : form->btRMeer;
        default: return left ? form->bt10PlusL : form->bt10PlusR;
        }
    }
    TComboBox* List(TSide side) const { return side == TSide::Left ? form->cbFaberL : form->cbFaberR; }
    TEdit* Number(TSide side) const { return side == TSide::Left ? form->edLeft : form->edRight; }
    TSide Other(TSide side) const { return side == TSide::Left ? TSide::Right : TSide::Left; }

    // Brings a side to an index the way a user does: a list choice, or for -1 a typed text
    // that matches no item.
    void PutSideAt(TSide side, int index)
    {
        if (index >= 0)
            ChooseWithMouse(List(side), index);
        else
            TypeInto(List(side), "x");
        // A fatal failure here leaves only this helper; the calling test runs on.
        ASSERT_EQ(ReadSide(*form, side).index, index);
    }
};

struct StepCase {
    int from;
    char button;  // '<' back one, '>' forward one, '+' forward ten
    int to;       // -2: nothing happens
};

// Not -1, because that is itself an index a side can have.
constexpr int kNothing = -2;

TEST_F(PairSelection, ArrowsAndJumpStayWithinTheRangeOnBothSides)
{
    // The jump stops at the last pencil: 105 goes to 115, but 111 goes to 120 and not 121. At 120
    // the jump still acts, emptying the number field and clearing the message, whereas '>' there
    // does nothing. The header counts as 0, so '>' gives 1 and '+' gives 10. From -1 no button
    // acts.
    const StepCase cases[] = {
        {1, '<', kNothing}, {2, '<', 1},          {120, '<', 119}, {0, '<', kNothing},  {-1, '<', kNothing},
        {119, '>', 120},    {120, '>', kNothing}, {0, '>', 1},     {-1, '>', kNothing}, {45, '>', 46},
        {105, '+', 115},    {110, '+', 120},      {111, '+', 120}, {119, '+', 120},     {120, '+', 120},
        {0, '+', 10},       {-1, '+', kNothing},
    };
    for (TSide side : {TSide::Left, TSide::Right})
        for (const StepCase& c : cases) {
            // All cases run in one window, one after the other, so the trace names the side, start
            // and button of the one that failed.
            SCOPED_TRACE(testing::Message()
                         << (side == TSide::Left ? "left" : "right") << " from " << c.from << " button " << c.button);
            PutSideAt(side, c.from);
            // A number missing from the range, typed on the other side, puts "FOUT!" up; a typed
            // digit shows that an acting button empties the number field.
            Number(Other(side))->clear();
            TypeInto(Number(Other(side)), "100");
            // One digit starts no lookup, so the "FOUT!" of the other side stays up until the
            // button is pressed.
            TypeInto(Number(side), "1");
            const WindowState before = ReadWindow(*form);
            ASSERT_EQ(before.label1, "FOUT!");
            const SideState otherBefore = ReadSide(*form, Other(side));

            Click(Button(side, c.button));

            if (c.to == kNothing) {
                // The whole window is compared, so the typed digit and "FOUT!" must both survive a
                // button that does not act.
                EXPECT_EQ(ReadWindow(*form), before);
                continue;
            }
            const SideState now = ReadSide(*form, side);
            EXPECT_EQ(now.index, c.to);
            EXPECT_TRUE(SideShows(*form, side, c.to));
            EXPECT_EQ(now.listIndex, c.to);
            EXPECT_TRUE(now.number.isEmpty());
            EXPECT_EQ(form->Label1->Caption(), "KleurNr");
            const SideState other = ReadSide(*form, Other(side));
            EXPECT_EQ(other.swatch, otherBefore.swatch);
            EXPECT_EQ(other.index, otherBefore.index);
            // Both lists are set: the other one shows its own side's index again.
            EXPECT_EQ(other.listIndex, other.index);
        }
}

TEST_F(PairSelection, ListChoiceShowsThePencilAndLeavesTheOtherSide)
{
    const WindowState before = ReadWindow(*form);
    ChooseWithMouse(form->cbFaberL, 61);
    EXPECT_EQ(form->LeftIndex, 61);
    EXPECT_TRUE(SideShows(*form, TSide::Left, 61));
    // The label and the list have separate texts for the same pencil; here only the list has the
    // apostrophe.
    EXPECT_EQ(form->lbKleur1->Caption(), "159 Hookers green");
    EXPECT_EQ(form->cbFaberL->Text(), "159 Hooker's green");
    EXPECT_EQ(ReadSide(*form, TSide::Right), before.right);

    // The header keeps the side's pencil.
    ChooseWithMouse(form->cbFaberL, 0);
    // From here the index no longer names the pencil on show: it is 0 while pencil 61 stays
    // visible.
    EXPECT_EQ(form->LeftIndex, 0);
    EXPECT_TRUE(SideShows(*form, TSide::Left, 61));
}

TEST_F(PairSelection, TypingInAListCompletesToTheFirstMatchingItem)
{
    // As after Tab into the list: its whole text selected, so typing replaces it.
    form->cbFaberR->lineEdit()->selectAll();
    TypeInto(form->cbFaberR, "14");
    EXPECT_EQ(form->RightIndex, 23);  // "142 Madder / Kraplak" comes first in the list
    EXPECT_EQ(form->cbFaberR->Text(), "142 Madder / Kraplak");
    // The completion leaves the part it added selected, so this digit replaces that part and the
    // text becomes "143", not something typed after "Kraplak".
    TypeInto(form->cbFaberR, "3");
    EXPECT_EQ(form->RightIndex, 45);
    EXPECT_TRUE(SideShows(*form, TSide::Right, 45));
    EXPECT_EQ(form->cbFaberR->Text(), "143 Cobalt blue");
}

TEST_F(PairSelection, AnEditThatMatchesNothingLeavesTheSideAndStopsTheArrows)
{
    ChooseWithMouse(form->cbFaberL, 50);
    const WindowState chosen = ReadWindow(*form);
    TypeInto(form->cbFaberL, "zz");
    // The index drops to -1 while pencil 50 stays on show, and it is the index that the buttons go
    // by.
    EXPECT_EQ(form->LeftIndex, -1);
    EXPECT_EQ(form->cbFaberL->ItemIndex(), -1);
    EXPECT_TRUE(SideShows(*form, TSide::Left, 50));
    EXPECT_EQ(ReadSide(*form, TSide::Right), chosen.right);
    for (TButton* b : {form->btLMinder, form->btLMeer, form->bt10PlusL}) {
        // Taken again for each button, so that a failure is laid to the button that caused it.
        const WindowState before = ReadWindow(*form);
        Click(b);
        EXPECT_EQ(ReadWindow(*form), before) << b->objectName().toStdString();
    }
}

TEST_F(PairSelection, ATypedNumberShowsItsPencilOnTheThirdDigit)
{
    const WindowState start = ReadWindow(*form);
    TypeInto(form->edLeft, "1");
    TypeInto(form->edLeft, "4");
    // The expected state is a copy of the start with one field changed, so the comparison also
    // proves that two digits leave the label, swatch and list alone.
    SideState expectedLeft = start.left;
    expectedLeft.number = "14";
    EXPECT_EQ(ReadSide(*form, TSide::Left), expectedLeft);

    TypeInto(form->edLeft, "3");
    EXPECT_EQ(form->LeftIndex, 45);
    EXPECT_TRUE(SideShows(*form, TSide::Left, 45));
    EXPECT_EQ(form->lbKleur1->FontColor(), clWhite);
    // A TColor holds blue in its high byte: D9, 79, 3F is blue 217, green 121, red 63.
    EXPECT_EQ(form->GradientPanel1->ColorFrom(), 0xD9793F);
    EXPECT_EQ(form->cbFaberL->ItemIndex(), 45);
    EXPECT_EQ(form->edLeft->Text(), "143");
    EXPECT_EQ(ReadSide(*form, TSide::Right), start.right);
    // The panel's pixels follow: its second column is band 1, next to ColorFrom.
    EXPECT_NE(PixelAt(form->GradientPanel1, {0, 10}), Pixel(start.left.gradientEnd));

    // Steps follow the order of the pencil table, not the printed numbers: after 143 at index 45
    // comes 120 at index 46.
    Click(form->btLMeer);
    EXPECT_EQ(form->LeftIndex, 46);
    EXPECT_EQ(form->lbKleur1->Caption(), "120 Ultramarine");
    EXPECT_TRUE(form->edLeft->Text().isEmpty());
}

TEST_F(PairSelection, AnUnknownNumberShowsFoutAndChangesNothingElse)
{
    TypeInto(form->edLeft, "143");
    const WindowState before = ReadWindow(*form);
    TypeInto(form->edRight, "100");
    // Only the typed text and the message may differ; the right side keeps the pencil it had.
    WindowState expected = before;
    expected.right.number = "100";
    expected.label1 = "FOUT!";
    EXPECT_EQ(ReadWindow(*form), expected);

    // Going back to two digits starts no new lookup, so the message stays.
    QTest::keyClick(form->edRight, Qt::Key_Backspace);
    EXPECT_EQ(form->edRight->Text(), "10");
    EXPECT_EQ(form->Label1->Caption(), "FOUT!");

    // Both sides share one message label: a choice on the left clears what a number on the right
    // put up.
    ChooseWithMouse(form->cbFaberL, 3);
    EXPECT_EQ(form->Label1->Caption(), "KleurNr");
}

TEST_F(PairSelection, ANumberAndItsListTextMayDifferInSpelling)
{
    TypeInto(form->edRight, "159");
    EXPECT_EQ(form->RightIndex, 61);
    EXPECT_EQ(form->cbFaberR->ItemIndex(), 61);
    EXPECT_EQ(form->cbFaberR->Text(), "159 Hooker's green");
    EXPECT_EQ(form->lbKleur2->Caption(), "159 Hookers green");
}

TEST_F(PairSelection, NumberFieldsTakeOnlyDigitsFromTheKeyboard)
{
    for (TEdit* field : {form->edLeft, form->edRight}) {
        SCOPED_TRACE(field->objectName().toStdString());
        const WindowState before = ReadWindow(*form);
        // Includes characters beyond ASCII; the last one reaches the field as two UTF-16 units,
        // and neither half may get through.
        TypeInto(field, QString::fromUtf8("a-Z. \xC3\xA9\xF0\x9F\x98\x80"));
        // Return and Enter are different keys to Qt, so both are tried.
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClick(field, Qt::Key_Enter);
        EXPECT_TRUE(field->Text().isEmpty());
        EXPECT_EQ(ReadWindow(*form), before);
        // Digits pass; backspace edits.
        TypeInto(field, "12");
        QTest::keyClick(field, Qt::Key_Backspace);
        EXPECT_EQ(field->Text(), "1");
        field->clear();
    }
}

TEST(FilterDigitKey, KeepsDigitsBackspaceAndLineFeedOnly)
{
    // '/' and ':' are the direct neighbours of '0' and '9' and so test both ends of the range.
    // 0xFF11 is a full-width digit: a digit to Unicode, but not one of the ten that are kept.
    const std::pair<char16_t, bool> cases[] = {
        {u'0', true},  {u'9', true},  {8, true},     {10, true},    {13, false},   {27, false},     {0x1F, false},
        {u' ', false}, {u'a', false}, {u'/', false}, {u':', false}, {0xE9, false}, {0xD83D, false}, {0xFF11, false},
    };
    for (auto [typed, kept] : cases) {
        // The filter works in place and rejects a character by setting it to 0, so it gets a copy
        // and the original stays for the comparison.
        char16_t key = typed;
        FilterDigitKey(key, QStringLiteral("12"));
        EXPECT_EQ(key, kept ? typed : char16_t(0)) << int(typed);
    }
}

struct PasteCase {
    QString text;
    bool found;
};

TEST_F(PairSelection, PastedTextIsCutToThreeCharactersAndLookedUp)
{
    // The cut comes before the lookup: "143 Cobalt blue" becomes "143" and is found, "1 4 3"
    // becomes "1 4" and is not, and the long run of sevens becomes "777", which no pencil has.
    const PasteCase cases[] = {
        {"abcdef", false},
        {"1 4 3", false},
        {"143 Cobalt blue", true},
        {QString(u'7').repeated(10'000), false},
        {QString::fromUtf8("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"), false},
        {QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x80"), false},
    };
    for (TEdit* field : {form->edRight, form->edLeft})
        for (const PasteCase& c : cases) {
            SCOPED_TRACE(c.text.left(20).toStdString());
            field->clear();
            ChooseWithMouse(form->cbFaberL, 1);  // "KleurNr" again
            const WindowState before = ReadWindow(*form);
            PasteInto(field, c.text);
            // left(3) counts UTF-16 units, so the cut may fall inside a character that takes two
            // of them.
            EXPECT_EQ(field->Text(), c.text.left(3));
            if (c.found) {
                EXPECT_TRUE(SideShows(*form, field == form->edLeft ? TSide::Left : TSide::Right, 45));
                continue;
            }
            WindowState expected = before;
            (field == form->edLeft ? expected.left : expected.right).number = field->Text();
            expected.label1 = "FOUT!";
            EXPECT_EQ(ReadWindow(*form), expected);
        }
}

TEST_F(PairSelection, RndDrawsTwoDifferentPencilsAndBringsTheListsAlong)
{
    TypeInto(form->edLeft, "143");
    // Leaves both fields filled and "FOUT!" up, so the first press has something to clear.
    TypeInto(form->edRight, "100");
    std::pair<int, int> previous{form->LeftIndex, form->RightIndex};
    for (int press = 0; press < 40; ++press) {
        SCOPED_TRACE(press);
        Click(form->btLot);
        const SideState left = ReadSide(*form, TSide::Left);
        const SideState right = ReadSide(*form, TSide::Right);
        EXPECT_NE(left.index, right.index);
        EXPECT_TRUE(SideShows(*form, TSide::Left, left.index));
        EXPECT_TRUE(SideShows(*form, TSide::Right, right.index));
        EXPECT_EQ(left.listIndex, left.index);
        EXPECT_EQ(right.listIndex, right.index);
        EXPECT_TRUE(left.number.isEmpty());
        EXPECT_TRUE(right.number.isEmpty());
        EXPECT_EQ(form->Label1->Caption(), "KleurNr");
        // Quick presses: the generator runs on instead of starting again from the clock.
        const std::pair<int, int> now{left.index, right.index};
        // There are 120 × 119 = 14,280 ordered pairs. Two presses in a row hardly ever agree by
        // chance, so a repeat points to a generator that started over.
        EXPECT_NE(now, previous);
        previous = now;
    }
}

TEST_F(PairSelection, RandomPairsAreRoughlyUniformOverOrderedPairs)
{
    constexpr int kDraws = 36'000;
    // One slot more than there are pencils, so that indexes 1 to 120 are used as they are; slot 0
    // takes no part in the sum.
    std::array<int, kPencilCount + 1> left{}, right{};
    int leftBelowRight = 0;
    for (int i = 0; i < kDraws; ++i) {
        // Called directly, as 36,000 mouse clicks would add nothing to a test of the draw.
        form->PickRandomPair();
        ASSERT_NE(form->LeftIndex, form->RightIndex);
        ++left[form->LeftIndex];
        ++right[form->RightIndex];
        leftBelowRight += form->LeftIndex < form->RightIndex;
    }
    auto chiSquare = [](const std::array<int, kPencilCount + 1>& counts) {
        // 36,000 draws over 120 pencils make 300 each. A pencil drawn 330 times adds 30 × 30 / 300
        // = 3 to the sum.
        const double expected = double(kDraws) / kPencilCount;
        double sum = 0;
        for (int i = 1; i <= kPencilCount; ++i)
            sum += (counts[i] - expected) * (counts[i] - expected) / expected;
        return sum;
    };
    // 119 degrees of freedom: beyond 180 happens by chance less than once in ten thousand runs.
    EXPECT_LT(chiSquare(left), 180.0);
    EXPECT_LT(chiSquare(right), 180.0);
    // Even counts per side do not show whether one side tends to get the lower index. By chance
    // this share strays about 0.003 from a half, so 0.02 leaves ample room.
    EXPECT_NEAR(double(leftBelowRight) / kDraws, 0.5, 0.02);
}

TEST(RandomGenerator, IsSeededOnceAndThenRunsOn)
{
    SeedRandom(7);
    const int a = Random(1'000'000);
    Randomize();  // must not restart or reseed the sequence
    const int b = Random(1'000'000);
    // The same seed must replay a and then b. Had Randomize() started a new sequence in between, b
    // would not be the second draw after seed 7.
    SeedRandom(7);
    EXPECT_EQ(Random(1'000'000), a);
    EXPECT_EQ(Random(1'000'000), b);
}

}  // namespace
