// The twelve main-colour buttons clicked in the real window.

#include "catalogue/Data.h"
#include "tests/support/MainColourButtons.h"
#include "tests/support/TablePencils.h"
#include "tests/support/WindowFixture.h"
#include "tests/support/WindowProbe.h"

#include <QTest>

namespace {

// Each instance of this suite runs once for one MainColourButton, which carries the button's name,
// its side, the catalogue position it should select, and the three tones expected with it.
class MainColours : public WindowTest, public ::testing::WithParamInterface<MainColourButton> {};

TEST_P(MainColours, PutsThePencilOnItsSideWithItsTones)
{
    // The field on the button's side and the field opposite are picked here, so one body covers
    // both left and right buttons.
    const MainColourButton& c = GetParam();
    const TSide other = c.side == TSide::Left ? TSide::Right : TSide::Left;
    TEdit* ownField = c.side == TSide::Left ? form->edLeft : form->edRight;
    TEdit* otherField = c.side == TSide::Left ? form->edRight : form->edLeft;
    // A found number on the button's side and an unknown one on the other: "FOUT!".
    TypeInto(ownField, "101");
    TypeInto(otherField, "100");
    // The error caption is asserted before the click, because otherwise "KleurNr" afterwards would
    // not prove that the click had reset it.
    ASSERT_EQ(form->Label1->Caption(), "FOUT!");
    // Taken after the typing, so any later difference on the other side can only come from the
    // click.
    const SideState otherBefore = ReadSide(*form, other);

    Click(form->findChild<TSpeedButton*>(c.button));

    const SideState own = ReadSide(*form, c.side);
    // Position, name and number must all lead to the same entry, which catches a table row that
    // pairs a name with the wrong number.
    EXPECT_EQ(own.index, c.position);
    EXPECT_EQ(EntryNamed(c.main.name), c.position);
    EXPECT_EQ(EntryNumbered(c.main.number), c.position);
    EXPECT_TRUE(SideShows(*form, c.side, c.position));
    EXPECT_EQ(own.listIndex, c.position);
    // The click empties the number field on its own side, while the unknown "100" opposite stays
    // as typed.
    EXPECT_TRUE(own.number.isEmpty());
    EXPECT_EQ(form->Label1->Caption(), "KleurNr");
    EXPECT_EQ(ReadSide(*form, other), otherBefore);
    EXPECT_EQ(otherField->Text(), "100");

    const TShape* swatches[] = {form->Shape3, form->Shape4, form->Shape5};
    const TLabel* captions[] = {form->lbLicht, form->lbMiddel, form->lbDonker};
    // These three arrays run in parallel: index t takes the swatch, caption and pencil of the same
    // tone, from lighter through main to darker.
    const NamedPencil tones[] = {c.lighter, c.main, c.darker};
    for (int t = 0; t < 3; ++t) {
        SCOPED_TRACE(tones[t].name);
        const int entry = EntryNamed(tones[t].name);
        // A lookup result of 0 stops the test here, before it is used to fetch a colour.
        ASSERT_NE(entry, 0);
        EXPECT_EQ(EntryNumbered(tones[t].number), entry);
        EXPECT_EQ(swatches[t]->BrushColor(), ColourOf(entry));
        EXPECT_EQ(captions[t]->Caption(), tones[t].name);
        EXPECT_EQ(captions[t]->FontColor(), clWhite);  // the black scheme's, never the dark flag's
        // The brush colour is only the property; the pixel shows that it was really painted.
        EXPECT_EQ(PixelAt(swatches[t], {65, 20}), Pixel(ColourOf(entry)));
    }
    EXPECT_EQ(form->lbLMD->Caption(), c.toneCaption);
    EXPECT_EQ(form->lbLMD->FontColor(), clWhite);

    // The side's swatch on screen.
    EXPECT_EQ(PixelAt(c.side == TSide::Left ? form->Shape1 : form->Shape2, {20, 80}), Pixel(ColourOf(c.position)));

    // A second click of the same button changes nothing.
    const WindowState once = ReadWindow(*form);
    Click(form->findChild<TSpeedButton*>(c.button));
    EXPECT_EQ(ReadWindow(*form), once);
}

// The button name becomes the test name's suffix, so it has to be unique and a valid GoogleTest
// name.
INSTANTIATE_TEST_SUITE_P(TwelveButtons, MainColours, ::testing::ValuesIn(kMainColourButtons),
                         [](const auto& info) { return std::string(info.param.button); });

class MainColourPairs : public WindowTest {};

TEST_F(MainColourPairs, UpperThenLowerButtonShowsAComplementaryPair)
{
    // The two clicks fill different sides, and the tones follow the last one. Pencil 121 is entry
    // 16 and 112 is entry 67, and the combo boxes use those same values as item indexes, without
    // subtracting one.
    Click(form->btRo);
    Click(form->btGr);
    EXPECT_EQ(form->lbKleur1->Caption(), "121 Pale geranium lake");
    EXPECT_EQ(form->lbKleur2->Caption(), "112 Leaf green");
    EXPECT_EQ(form->GradientPanel1->ColorFrom(), ColourOf(16));
    EXPECT_EQ(form->GradientPanel1->ColorTo(), ColourOf(67));
    EXPECT_EQ(form->lbLicht->Caption(), "171 Light green");
    EXPECT_EQ(form->lbMiddel->Caption(), "112 Leaf green");
    EXPECT_EQ(form->lbDonker->Caption(), "165 Juniper green");
    EXPECT_EQ(form->lbLMD->Caption(), "3 Toonwaarden Groen");
    EXPECT_EQ(form->cbFaberL->ItemIndex(), 16);
    EXPECT_EQ(form->cbFaberR->ItemIndex(), 67);
    // The gradient's ends on screen: column 385 is the right colour.
    EXPECT_EQ(PixelAt(form->GradientPanel1, {385, 40}), Pixel(ColourOf(67)));
}

TEST_F(MainColourPairs, NamesFollowTheDarkFlagAndTonesTheScheme)
{
    Click(form->btBl);  // 110 Phthalo blue, flagged dark
    EXPECT_EQ(form->lbKleur1->FontColor(), clWhite);
    Click(form->btRo);  // 121, light; its darker tone 217 is flagged dark
    EXPECT_EQ(form->lbKleur1->FontColor(), clBlack);
    EXPECT_EQ(form->lbDonker->FontColor(), clWhite);
    // Under the black scheme a dark tone's caption is white by either rule. After the switch the
    // name is still white while the tones turn black, which separates the flag from the scheme.
    Click(form->btZW);  // the white scheme
    Click(form->btBlVi);
    EXPECT_EQ(form->lbKleur1->FontColor(), clWhite);
    EXPECT_EQ(form->lbDonker->FontColor(), clBlack);
    EXPECT_EQ(form->lbLicht->FontColor(), clBlack);
}

}  // namespace
