// The up-down arrows step the gradient through its shapes, checked on the panel's pixels.

#include "controls/GradientRaster.h"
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
        PaintGradient(expected, {panel->ColorFrom(), panel->ColorTo(), panel->ColorCount(), direction});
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
    // Position after each click, and the shape it shows.
    struct Step {
        bool up;
        int position;
        TDirection direction;
    };
    const Step steps[] = {
        {false, 1, LeftToRight},  // at 1 the lower arrow does nothing
        {true, 2, CenterToEdges},   {true, 3, EdgesToCenter}, {true, 4, EllipticIn},      {true, 5, EllipticOut},
        {true, 6, BottomToTop},     {true, 7, TopToBottom},   {true, 8, VCenterToEdges},  {true, 9, EdgesToVCenter},
        {true, 10, LeftToRight},  // 10 repeats the first shape
        {true, 10, LeftToRight},  // and the upper arrow stops there
        {false, 9, EdgesToVCenter}, {true, 10, LeftToRight},  {false, 9, EdgesToVCenter}, {false, 8, VCenterToEdges},
    };
    ASSERT_TRUE(PanelShows(LeftToRight));
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << (s.up ? "up to " : "down to ") << s.position);
        s.up ? Up() : Down();
        EXPECT_EQ(form->UpDown1->Position(), s.position);
        EXPECT_EQ(form->Edit3->Text(), QString::number(s.position));
        EXPECT_EQ(form->GradientPanel1->Direction(), s.direction);
        EXPECT_TRUE(PanelShows(s.direction));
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
    EXPECT_EQ(clicks, 9);
    EXPECT_EQ(form->UpDown1->Position(), 10);
}

TEST_F(GradientStyle, ArrowsDoNotTakeTheFocus)
{
    form->edLeft->setFocus();
    Up();
    EXPECT_EQ(QApplication::focusWidget(), form->edLeft);
}

}  // namespace
