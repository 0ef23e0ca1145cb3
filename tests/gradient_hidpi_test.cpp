// The panel at 200 %: Paint sees the size in device pixels and computes the gradient there,
// rather than scaling the 100 % picture. Runs with QT_SCALE_FACTOR=2.

#include "controls/GradPnl.h"
#include "tests/support/GradientOracle.h"
#include "tests/support/WindowLayout.h"

#include <gtest/gtest.h>

namespace {

// The main window's panel, as the layout gives it.
const int kLayoutWidth = LayoutOf("GradientPanel1").bounds.width();
const int kLayoutHeight = LayoutOf("GradientPanel1").bounds.height();

TEST(HighDpi, PanelPaintsInDevicePixels)
{
    TGradientPanel panel(nullptr);
    panel.resize(kLayoutWidth, kLayoutHeight);
    ASSERT_EQ(panel.devicePixelRatioF(), 2.0) << "run with QT_SCALE_FACTOR=2";
    const int width = 2 * kLayoutWidth, height = 2 * kLayoutHeight;
    EXPECT_EQ(panel.Width(), width);
    EXPECT_EQ(panel.Height(), height);

    panel.SetColorCount(255);
    panel.SetColorFrom(clWhite);
    for (const TDirection direction : {LeftToRight, HCenterToEdges, CenterToEdges, EllipticIn}) {
        SCOPED_TRACE(testing::Message() << "direction " << int(direction));
        panel.SetDirection(direction);
        const QImage& surface = panel.Surface();
        ASSERT_EQ(surface.size(), QSize(width, height));
        EXPECT_EQ(surface.devicePixelRatio(), 2.0);
        const QImage expected = GradientByPainter(width, height, {clWhite, clBlack, 255, direction}, 0);
        // The edges and the middle, where a scaled 100 % picture would differ first.
        for (const int x : {0, 1, 2, 3, width / 2 - 1, width / 2, width - 3, width - 2, width - 1}) {
            for (int y = 0; y < height; ++y)
                ASSERT_EQ(surface.pixel(x, y), expected.pixel(x, y)) << "pixel " << x << ", " << y;
        }
        EXPECT_EQ(surface, expected) << "whole surface";
    }
}

}  // namespace
