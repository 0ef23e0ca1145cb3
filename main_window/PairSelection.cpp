// Choosing each side's pencil: its list, the arrows, the jump of ten, a typed number, a random pair.

#include "catalogue/Data.h"
#include "main_window/ProgUnit.h"
#include "main_window/Sides.h"
#include "platform/Random.h"

namespace {

// A stepping button acts only while the side's index lies in [from, to]; it never passes the
// last pencil and never goes back onto the header.
struct TStep {
    int from;
    int to;
    int delta;
};
constexpr TStep kBack{2, kPencilCount, -1};
constexpr TStep kForward{0, kPencilCount - 1, 1};
constexpr TStep kTenForward{0, kPencilCount, 10};

void StepSide(TMyForm& form, TSide side, const TStep& step)
{
    int& index = SideOf(form, side).index;
    if (index < step.from || index > step.to)
        return;
    ChoosePencilForSide(form, side, std::min(index + step.delta, kPencilCount));
}

void ListChanged(TMyForm& form, TSide side)
{
    const TSideView s = SideOf(form, side);
    s.index = s.list->ItemIndex();
    ShowSideByIndex(form, side);
}

void NumberChanged(TMyForm& form, TSide side)
{
    if (SideOf(form, side).number->Text().size() == kPencilNumberLength)
        ShowTypedOnSide(form, side);
}

}  // namespace

void TMyForm::cbFaberLChange(TObject*) { ListChanged(*this, TSide::Left); }
void TMyForm::cbFaberRChange(TObject*) { ListChanged(*this, TSide::Right); }
void TMyForm::btLMinderClick(TObject*) { StepSide(*this, TSide::Left, kBack); }
void TMyForm::btLMeerClick(TObject*) { StepSide(*this, TSide::Left, kForward); }
void TMyForm::bt10PlusLClick(TObject*) { StepSide(*this, TSide::Left, kTenForward); }
void TMyForm::btRMinderClick(TObject*) { StepSide(*this, TSide::Right, kBack); }
void TMyForm::btRMeerClick(TObject*) { StepSide(*this, TSide::Right, kForward); }
void TMyForm::bt10PlusRClick(TObject*) { StepSide(*this, TSide::Right, kTenForward); }
void TMyForm::edLeftChange(TObject*) { NumberChanged(*this, TSide::Left); }
void TMyForm::edRightChange(TObject*) { NumberChanged(*this, TSide::Right); }
void TMyForm::edLeftKeyPress(TObject*, char16_t& key) { FilterDigitKey(key, edLeft->Text()); }
void TMyForm::edRightKeyPress(TObject*, char16_t& key) { FilterDigitKey(key, edRight->Text()); }
void TMyForm::btLotClick(TObject*) { PickRandomPair(); }

void TMyForm::PickRandomPair()
{
    // The generator is seeded once per run: reseeding from the clock on every press would
    // repeat the pair when "Rnd" is pressed twice within one clock tick.
    Randomize();
    do {
        LeftIndex = 1 + Random(kPencilCount);
        RightIndex = 1 + Random(kPencilCount);
    } while (LeftIndex == RightIndex);
    ShowLeftByIndex();
    ShowRightByIndex();
    SyncCombos();
}

void FilterDigitKey(char16_t& key, const QString&)
{
    constexpr char16_t kBackspace = 8;
    constexpr char16_t kLineFeed = 10;
    const bool digit = key >= u'0' && key <= u'9';
    if (!digit && key != kBackspace && key != kLineFeed)
        key = 0;
}
