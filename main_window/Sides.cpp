/*
 * Puts pencils on the left or right side of the main window, with one set of functions for both.
 * SideOf gathers a side's controls and state, and PutPencilOnSide does all the showing; the other
 * functions differ in where the pencil comes from and in whether they set the index, empty the
 * number field or move the lists. The side's index lives in the form.
 */
#include "main_window/Sides.h"

#include "main_window/Accessibility.h"
#include "pencil_tools/PencilColours.h"

TSideView SideOf(TMyForm& f, TSide side)
{
    // The first member is a reference, so writing to index through the returned view changes the
    // form's own LeftIndex.
    if (side == TSide::Left)
        return {f.LeftIndex, f.cbFaberL, f.Shape1, f.lbKleur1, f.edLeft, &TGradientPanel::SetColorFrom};
    return {f.RightIndex, f.cbFaberR, f.Shape2, f.lbKleur2, f.edRight, &TGradientPanel::SetColorTo};
}

void PutPencilOnSide(TMyForm& form, TSide side, int entry)
{
    const TSideView s = SideOf(form, side);
    const TColor color = PencilColor(entry);
    s.swatch->SetBrushColor(color);
    s.name->SetCaption(PencilName(entry));
    s.name->SetFontColor(PencilNameColor(entry));
    (form.GradientPanel1->*s.setGradientEnd)(color);
    form.Label1->SetCaption(kNumberLabel);
    AnnouncePencils(form);
    SayPencilOnSide(form, side);
}

void ChoosePencilForSide(TMyForm& form, TSide side, int entry)
{
    // The index goes first, because both calls below read it.
    SideOf(form, side).index = entry;
    ShowSideByIndex(form, side);
    form.SyncCombos();
}

void ShowSideByIndex(TMyForm& form, TSide side)
{
    const TSideView s = SideOf(form, side);
    if (s.index < 1)
        return;
    PutPencilOnSide(form, side, s.index);
    s.number->SetText(QString());
}

void ShowTypedOnSide(TMyForm& form, TSide side)
{
    const TSideView s = SideOf(form, side);
    // The number field keeps its text here, unlike in the other ways of showing a pencil. When
    // nothing is found, only Label1 changes and the side keeps its pencil.
    const TFindResult found = FindPencil(s.number->Text().toStdU16String());
    if (!found.found) {
        form.Label1->SetCaption(kNotFoundLabel);
        return;
    }
    PutPencilOnSide(form, side, found.index);
    s.list->SetItemIndex(found.index);
    s.index = found.index;
}

void ShowNumberOnSide(TMyForm& form, TSide side, int pencilNumber)
{
    const TSideView s = SideOf(form, side);
    const TFindResult found = FindPencilNumber(pencilNumber);
    PutPencilOnSide(form, side, found.index);
    s.number->SetText(QString());
    // Only the index is set; the lists follow when SyncCombos is called.
    s.index = found.index;
}

void TMyForm::ShowLeftByIndex() { ShowSideByIndex(*this, TSide::Left); }
void TMyForm::ShowRightByIndex() { ShowSideByIndex(*this, TSide::Right); }
void TMyForm::ShowTypedLeft() { ShowTypedOnSide(*this, TSide::Left); }
void TMyForm::ShowTypedRight() { ShowTypedOnSide(*this, TSide::Right); }
void TMyForm::ShowMainLeft() { ShowNumberOnSide(*this, TSide::Left, LeftMainNr); }
void TMyForm::ShowMainRight() { ShowNumberOnSide(*this, TSide::Right, RightMainNr); }

void TMyForm::SyncCombos()
{
    cbFaberL->SetItemIndex(LeftIndex);
    cbFaberR->SetItemIndex(RightIndex);
}
