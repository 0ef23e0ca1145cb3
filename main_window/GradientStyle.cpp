// The up-down arrows step the gradient through the shapes the window offers.

#include "main_window/ProgUnit.h"
#include "platform/SysUtils.h"

#include <array>

namespace {
// Position 1..10 of the up-down; position 10 repeats the first shape.
constexpr std::array<TDirection, 10> kShapeAtPosition{
    LeftToRight, CenterToEdges, EdgesToCenter,  EllipticIn,     EllipticOut,
    BottomToTop, TopToBottom,   VCenterToEdges, EdgesToVCenter, LeftToRight,
};
}  // namespace

void TMyForm::UpDown1Click(TObject*, TUDBtnType)
{
    const int position = StrToInt(Edit3->Text());
    if (position >= 1 && position <= int(kShapeAtPosition.size()))
        GradientPanel1->SetDirection(kShapeAtPosition[position - 1]);
}
