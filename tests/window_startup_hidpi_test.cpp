// At 200 % the gradient is computed in device pixels, not scaled up.

#include "WindowFixture.h"

#include <QTest>

namespace {

class StartUpAt200 : public WindowTest {};

TEST_F(StartUpAt200, PaintsTheGradientInDevicePixels)
{
    ASSERT_DOUBLE_EQ(form->devicePixelRatioF(), 2.0);
    TGradientPanel* panel = form->GradientPanel1;
    EXPECT_EQ(panel->Width(), 774);
    EXPECT_EQ(panel->Height(), 188);
    EXPECT_EQ(panel->Surface().size(), QSize(774, 188));

    const QImage window = Grab();
    EXPECT_EQ(window.size(), QSize(828, 982));
    const QPoint origin = panel->mapTo(form, QPoint(0, 0)) * 2;
    // Every device pixel of the window's panel area is the panel's own pixel over black.
    int differing = 0;
    for (int y = 0; y < 188; ++y)
        for (int x = 0; x < 774; ++x) {
            const QRgb own = panel->Surface().pixel(x, y);
            const QRgb expected = qAlpha(own) ? (own | 0xFF000000u) : Pixel(clBlack);
            differing += (window.pixel(origin + QPoint(x, y)) | 0xFF000000u) != expected;
        }
    EXPECT_EQ(differing, 0);
    // Computed at 774 x 188: only the last device column and row stay unpainted, where a
    // scaled-up 387 x 94 paint would leave two of each.
    EXPECT_EQ(qAlpha(panel->Surface().pixel(773, 50)), 0);
    EXPECT_NE(qAlpha(panel->Surface().pixel(772, 50)), 0);
    EXPECT_EQ(qAlpha(panel->Surface().pixel(400, 187)), 0);
    EXPECT_NE(qAlpha(panel->Surface().pixel(400, 186)), 0);
}

}  // namespace
