// At 150 %, 200 % and 250 % (the scale comes from the test's environment) the gradient is
// computed in device pixels, not scaled up, and every computed pixel is on screen.

#include "platform/MulDiv.h"
#include "tests/support/UpDownShapes.h"
#include "tests/support/WindowFixture.h"
#include "tests/support/WindowLayout.h"
#include "tests/support/WindowProbe.h"

#include <QTest>
#include <cmath>

namespace {

class StartUpScaled : public WindowTest {
protected:
    int DeviceDpi() const { return int(std::lround(96 * form->devicePixelRatioF())); }

    // Device pixels of the panel's computed area whose window pixel is not the panel's own
    // pixel over the black background.
    int PanelPixelsOffScreen() const
    {
        const TGradientPanel* panel = form->GradientPanel1;
        const QImage& surface = panel->Surface();
        const QImage window = Grab();
        // Where the toolkit puts the panel's first device column and row.
        const QPointF logical = panel->mapTo(form, QPointF(0, 0));
        const QPoint origin(int(std::lround(logical.x() * form->devicePixelRatioF())),
                            int(std::lround(logical.y() * form->devicePixelRatioF())));
        int differing = 0;
        for (int y = 0; y < surface.height(); ++y)
            for (int x = 0; x < surface.width(); ++x) {
                const QRgb own = surface.pixel(x, y);
                const QRgb expected = qAlpha(own) ? (own | 0xFF000000u) : Pixel(clBlack);
                differing += (window.pixel(origin + QPoint(x, y)) | 0xFF000000u) != expected;
            }
        return differing;
    }
};

TEST_F(StartUpScaled, PaintsTheGradientInDevicePixels)
{
    ASSERT_GT(form->devicePixelRatioF(), 1.0);
    const TGradientPanel* panel = form->GradientPanel1;
    const QSize layout = LayoutOf("GradientPanel1").bounds.size();
    const QSize computed(MulDiv(layout.width(), DeviceDpi(), 96), MulDiv(layout.height(), DeviceDpi(), 96));
    EXPECT_EQ(QSize(panel->Width(), panel->Height()), computed);
    EXPECT_EQ(panel->Surface().size(), computed);
    // Computed, not scaled: the closing rectangle leaves exactly the last device column and row
    // unpainted, where a scaled-up paint of the layout size would leave a whole layout pixel of each.
    EXPECT_EQ(qAlpha(panel->Surface().pixel(computed.width() - 1, 50)), 0);
    EXPECT_NE(qAlpha(panel->Surface().pixel(computed.width() - 2, 50)), 0);
    EXPECT_EQ(qAlpha(panel->Surface().pixel(200, computed.height() - 1)), 0);
    EXPECT_NE(qAlpha(panel->Surface().pixel(200, computed.height() - 2)), 0);
}

TEST_F(StartUpScaled, EveryComputedPixelIsOnScreenInEveryShape)
{
    for (const UpDownShape& shape : kUpDownShapes) {
        SCOPED_TRACE("up-down position " + std::to_string(shape.position));
        ASSERT_EQ(form->GradientPanel1->Direction(), shape.direction);
        EXPECT_EQ(PanelPixelsOffScreen(), 0);
        Click(form->UpDown1->UpButton());
    }
}

}  // namespace
