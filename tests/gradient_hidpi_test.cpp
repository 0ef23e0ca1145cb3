// The panel at 200 %: Paint sees the size in device pixels and computes the gradient there,
// rather than scaling the 100 % picture. Runs with QT_SCALE_FACTOR=2.

#include "controls/GradPnl.h"
#include "tests/support/GradientOracle.h"

#include <gtest/gtest.h>

namespace {

constexpr int kLayoutWidth = 387;
constexpr int kLayoutHeight = 94;

TEST(HighDpi, PanelPaintsInDevicePixels)
{
    TGradientPanel panel(nullptr);
    panel.resize(kLayoutWidth, kLayoutHeight);
    ASSERT_EQ(panel.devicePixelRatioF(), 2.0) << "run with QT_SCALE_FACTOR=2";
    EXPECT_EQ(panel.Width(), 774);
    EXPECT_EQ(panel.Height(), 188);

    panel.SetColorCount(255);
    panel.SetColorFrom(clWhite);
    for (const TDirection direction : {LeftToRight, HCenterToEdges, CenterToEdges, EllipticIn}) {
        SCOPED_TRACE(testing::Message() << "direction " << int(direction));
        panel.SetDirection(direction);
        const QImage& surface = panel.Surface();
        ASSERT_EQ(surface.size(), QSize(774, 188));
        EXPECT_EQ(surface.devicePixelRatio(), 2.0);
        const QImage expected = GradientByPainter(774, 188, {clWhite, clBlack, 255, direction}, 0);
        for (const int x : {0, 1, 2, 3, 386, 387, 771, 772, 773}) {
            for (int y = 0; y < 188; ++y)
                ASSERT_EQ(surface.pixel(x, y), expected.pixel(x, y)) << "pixel " << x << ", " << y;
        }
        EXPECT_EQ(surface, expected) << "whole surface";
    }
}

}  // namespace
