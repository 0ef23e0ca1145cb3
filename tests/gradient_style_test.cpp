// The up-down arrows step the gradient through its shapes, checked on the panel's pixels.

#include "controls/GradientRaster.h"
#include "tests/support/UpDownShapes.h"
#include "tests/support/WindowFixture.h"
#include "tests/support/WindowProbe.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

namespace {

class GradientStyle : public WindowTest {
protected:
    // The panel's own image compared with the painter's for that shape and the panel's colours.
    ::testing::AssertionResult PanelShows(TDirection direction)
    {
        const TGradientPanel* panel = form->GradientPanel1;
        QImage expected(panel->Width(), panel->Height(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        gradient::PaintGradient(expected, {panel->ColorFrom(), panel->ColorTo(), panel->ColorCount(), direction});
        QImage actual = panel->Surface();
        actual.setDevicePixelRatio(1.0);
        if (actual == expected)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "panel pixels differ from direction " << int(direction);
    }
    void Up() { Click(form->UpDown1->UpButton()); }
    void Down() { Click(form->UpDown1->DownButton()); }
};

TEST_F(GradientStyle, ArrowsStepThroughTheShapesAndStopAtBothEnds)
{
    // The arrow pressed and the position after the click; the shape is the table's for it.
    struct Step {
        bool up;
        int position;
    };
    const Step steps[] = {
        {false, 1},  // at 1 the lower arrow does nothing
        {true, 2},  {true, 3},  {true, 4},  {true, 5},  {true, 6},
        {true, 7},  {true, 8},  {true, 9},  {true, 10},  // 10 repeats the first shape
        {true, 10},                                      // and the upper arrow stops there
        {false, 9}, {true, 10}, {false, 9}, {false, 8},
    };
    ASSERT_TRUE(PanelShows(ShapeAt(1).direction));
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << (s.up ? "up to " : "down to ") << s.position);
        s.up ? Up() : Down();
        const UpDownShape& shape = ShapeAt(s.position);
        EXPECT_EQ(form->UpDown1->Position(), s.position);
        EXPECT_EQ(form->Edit3->Text(), QString::number(s.position));
        EXPECT_EQ(form->GradientPanel1->Direction(), shape.direction);
        EXPECT_EQ(form->GradientPanel1->ColorCount(), shape.bands);
        EXPECT_TRUE(PanelShows(shape.direction));
    }
}

TEST_F(GradientStyle, AnArrowAtItsEndRaisesNoClick)
{
    int clicks = 0;
    const TUDClickEvent handler = form->UpDown1->OnClick;
    form->UpDown1->OnClick = [&](TObject* sender, TUDBtnType button) {
        ++clicks;
        handler(sender, button);
    };
    Down();
    EXPECT_EQ(clicks, 0);
    for (int i = 0; i < 12; ++i)
        Up();
    EXPECT_EQ(clicks, kLastShapePosition - kFirstShapePosition);
    EXPECT_EQ(form->UpDown1->Position(), kLastShapePosition);
}

TEST_F(GradientStyle, ArrowsDoNotTakeTheFocus)
{
    form->edLeft->setFocus();
    Up();
    EXPECT_EQ(QApplication::focusWidget(), form->edLeft);
}

}  // namespace
