// The twelve main-colour buttons: a pencil on one side and its lighter, main and darker tone.

#include "main_window/Accessibility.h"
#include "main_window/ProgUnit.h"
#include "main_window/Sides.h"
#include "pencil_tools/PencilColours.h"

namespace {

// What one button shows. The three numbers are pencil numbers, not table entries; ShowTone looks
// up the entry. For kRo, pencil 121 goes on the left side and the tones read 132, 121 and 217 from
// lighter to darker.
struct TMainColour {
    int main;  // the pencil put on the side and shown as the main tone
    int lighter;
    int darker;
    TSide side;  // upper row: left; lower row, the complements: right
    const char16_t* caption;
};

// clang-format off
constexpr TMainColour kRo  {121, 132, 217, TSide::Left,  u"3 Toonwaarden Rood"};
constexpr TMainColour kGe  {105, 102, 268, TSide::Left,  u"3 Toonwaarden Geel"};
constexpr TMainColour kBl  {110, 146, 144, TSide::Left,  u"3 Toonwaarden Blauw"};
// This row and the next two are the complements of the three above, in the same order: green for
// red, violet for yellow, orange for blue.
constexpr TMainColour kGr  {112, 171, 165, TSide::Right, u"3 Toonwaarden Groen"};
constexpr TMainColour kVi  {137, 138, 141, TSide::Right, u"3 Toonwaarden Violet"};
constexpr TMainColour kOr  {111, 108, 186, TSide::Right, u"3 Toonwaarden Oranje"};
constexpr TMainColour kRoOr{115, 109, 188, TSide::Left,  u"3 Toonwaarden Rood-Oranje"};
constexpr TMainColour kGeGr{170, 205, 174, TSide::Left,  u"3 Toonwaarden Geel-Groen"};
constexpr TMainColour kBlVi{151, 140, 247, TSide::Left,  u"3 Toonwaarden Blauw-Violet"};
// The complements again, for the three rows above: kBlGr for kRoOr, kRoVi for kGeGr, kGeOr for
// kBlVi.
constexpr TMainColour kBlGr{156, 154, 153, TSide::Right, u"3 Toonwaarden Blauw-Groen"};
constexpr TMainColour kRoVi{134, 119, 194, TSide::Right, u"3 Toonwaarden Rood-Violet"};
constexpr TMainColour kGeOr{185, 103, 183, TSide::Right, u"3 Toonwaarden Geel-Oranje"};
// clang-format on

// A tone swatch shows the pencil's colour and name; its caption keeps the scheme's colour.
void ShowTone(TMyForm& form, TShape* swatch, TLabel* caption, int pencilNumber)
{
    // Colour and name are both read by table entry, so the pencil number is translated once for
    // the two.
    const int entry = FindPencilNumber(pencilNumber).index;
    swatch->SetBrushColor(PencilColor(entry));
    caption->SetCaption(PencilName(entry));
    AnnouncePencils(form);
}

// Stores each number in the form before the matching Show call, because those methods take no
// argument and ShowLighter, ShowMiddle and ShowDarker read the field. Swapping the two steps would
// show the previous tone.
void ShowMainColour(TMyForm& form, const TMainColour& colour)
{
    if (colour.side == TSide::Left) {
        form.LeftMainNr = colour.main;
        form.ShowMainLeft();
    } else {
        form.RightMainNr = colour.main;
        form.ShowMainRight();
    }
    // Both sides share the three tone swatches, so the last button pressed decides them. After
    // btRo and then btGr, LeftMainNr is still 121 while the tones show 171, 112 and 165.
    form.LighterNr = colour.lighter;
    form.ShowLighter();
    form.MiddleNr = colour.main;
    form.ShowMiddle();
    form.DarkerNr = colour.darker;
    form.ShowDarker();
    form.lbLMD->SetCaption(QString::fromUtf16(colour.caption));
    // Comes last, when the side already has its new pencil.
    form.SyncCombos();
}

}  // namespace

// These three show whatever number the form holds at the time, so the field has to be set first.
void TMyForm::ShowLighter() { ShowTone(*this, Shape3, lbLicht, LighterNr); }
void TMyForm::ShowMiddle() { ShowTone(*this, Shape4, lbMiddel, MiddleNr); }
void TMyForm::ShowDarker() { ShowTone(*this, Shape5, lbDonker, DarkerNr); }

// The handlers ignore the sender; which one is called alone decides the colour.
void TMyForm::btRoClick(TObject*) { ShowMainColour(*this, kRo); }
void TMyForm::btGeClick(TObject*) { ShowMainColour(*this, kGe); }
void TMyForm::btBlClick(TObject*) { ShowMainColour(*this, kBl); }
void TMyForm::btGrClick(TObject*) { ShowMainColour(*this, kGr); }
void TMyForm::btViClick(TObject*) { ShowMainColour(*this, kVi); }
void TMyForm::btOrClick(TObject*) { ShowMainColour(*this, kOr); }
void TMyForm::btRoOrClick(TObject*) { ShowMainColour(*this, kRoOr); }
void TMyForm::btGeGrClick(TObject*) { ShowMainColour(*this, kGeGr); }
void TMyForm::btBlViClick(TObject*) { ShowMainColour(*this, kBlVi); }
void TMyForm::btBlGrClick(TObject*) { ShowMainColour(*this, kBlGr); }
void TMyForm::btRoViClick(TObject*) { ShowMainColour(*this, kRoVi); }
void TMyForm::btGeOrClick(TObject*) { ShowMainColour(*this, kGeOr); }
