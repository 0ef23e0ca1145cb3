// The canvas the gradient draws on: the rectangle fill rule, clipping, and the ellipse
// rasteriser that the fast painter shares through EllipseRowSpan.

#include "platform/Canvas.h"
#include "tests/support/GradientOracle.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>

namespace {

constexpr int kImageWidth = 9;
constexpr int kImageHeight = 7;
constexpr TColor kBrush = 0x00C08040;

struct TBox {
    int x1, y1, x2, y2;
};

std::ostream& operator<<(std::ostream& out, const TBox& b)
{
    return out << "(" << b.x1 << ", " << b.y1 << ", " << b.x2 << ", " << b.y2 << ")";
}

// A small image, every pixel kUntouched, and a canvas with the clear pen on it.
class CanvasTest : public testing::Test {
protected:
    QImage image{kImageWidth, kImageHeight, QImage::Format_ARGB32_Premultiplied};
    TCanvas canvas{image};

    void SetUp() override
    {
        image.fill(kUntouched);
        canvas.Pen.Style = psClear;
        canvas.Brush.Color = kBrush;
    }

    bool Filled(int x, int y) const
    {
        const QRgb pixel = image.pixel(x, y);
        EXPECT_TRUE(pixel == kUntouched || pixel == ToPixel(kBrush)) << "pixel " << x << ", " << y;
        return pixel == ToPixel(kBrush);
    }
};

// Inside the image, filled exactly where a <= x < b and c <= y < d.
struct TRectangleCase {
    TBox call;
    TBox filled;
};

TEST_F(CanvasTest, RectangleFillsOneShortOfTheLargerCornerAndClips)
{
    const std::array<TRectangleCase, 9> kCases = {{
        {{1, 2, 5, 6}, {1, 2, 4, 5}},
        {{5, 6, 1, 2}, {1, 2, 4, 5}},    // corners in reverse order
        {{5, 2, 1, 6}, {1, 2, 4, 5}},    // mixed order
        {{-3, -3, 2, 2}, {0, 0, 1, 1}},  // clipped at the top left
        {{7, 5, 20, 20}, {7, 5, 9, 7}},  // clipped at the bottom right
        {{0, 0, 1, 7}, {0, 0, 0, 0}},    // one pixel wide: nothing
        {{3, 3, 3, 5}, {0, 0, 0, 0}},    // zero wide: nothing
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {0, 0, kImageWidth, kImageHeight}},
        {{-1, 0, 0, 7}, {0, 0, 0, 0}},  // wholly left of the image
    }};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "Rectangle" << c.call);
        image.fill(kUntouched);
        canvas.Rectangle(c.call.x1, c.call.y1, c.call.x2, c.call.y2);
        for (int y = 0; y < kImageHeight; ++y) {
            for (int x = 0; x < kImageWidth; ++x) {
                const bool expected = c.filled.x1 <= x && x < c.filled.x2 && c.filled.y1 <= y && y < c.filled.y2;
                EXPECT_EQ(Filled(x, y), expected) << "pixel " << x << ", " << y;
            }
        }
    }
}

TEST_F(CanvasTest, BrushColourIgnoresTheTopByte)
{
    canvas.Brush.Color = static_cast<TColor>(0xFF000000u | kBrush);
    canvas.Rectangle(0, 0, 3, 3);
    canvas.Brush.Color = static_cast<TColor>(0x7F000000u | kBrush);
    canvas.Ellipse(3, 3, 6, 6);
    EXPECT_EQ(image.pixel(1, 1), ToPixel(kBrush));
    EXPECT_EQ(image.pixel(4, 4), ToPixel(kBrush));
}

// The pixel's centre lies inside the ellipse inscribed in the box [l, h] x [t, b] (the
// rectangle rule's box), tested per pixel in exact integers: X^2 B^2 + Y^2 A^2 <= A^2 B^2 with
// half-pixel offsets X, Y and box sides A, B.
bool CentreInside(const TBox& call, int x, int y)
{
    const std::int64_t l = std::min(call.x1, call.x2), h = std::max(call.x1, call.x2) - 1;
    const std::int64_t t = std::min(call.y1, call.y2), b = std::max(call.y1, call.y2) - 1;
    const std::int64_t a = h - l, bb = b - t;
    if (a <= 0 || bb <= 0)
        return false;
    const std::int64_t dx = 2 * std::int64_t(x) + 1 - (l + h);
    const std::int64_t dy = 2 * std::int64_t(y) + 1 - (t + b);
    return dx * dx * bb * bb + dy * dy * a * a <= a * a * bb * bb;
}

TEST(Ellipse, FillsThePixelsWhoseCentresLieInTheInscribedEllipse)
{
    constexpr int kSize = 64;
    const std::array<TBox, 14> kCases = {{
        {0, 0, 2, 2},  // one pixel, like the rectangle
        {0, 0, 3, 3},
        {0, 0, 4, 3},
        {1, 1, 12, 8},
        {12, 8, 1, 1},     // reversed corners
        {2, 9, 40, 3},     // mixed
        {-1, -1, 64, 64},  // the gradient's band 0 on a 64 x 64 control
        {-1, -1, 63, 30},
        {5, 5, 6, 30},  // one pixel wide after the rule: nothing
        {5, 5, 30, 6},
        {7, 7, 7, 7},
        {-20, -10, 30, 25},  // partly outside
        {30, 40, 100, 90},
        {0, 0, 64, 2},
    }};
    for (const TBox& box : kCases) {
        SCOPED_TRACE(testing::Message() << "Ellipse" << box);
        QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(kUntouched);
        TCanvas canvas(image);
        canvas.Pen.Style = psClear;
        canvas.Brush.Color = kBrush;
        canvas.Ellipse(box.x1, box.y1, box.x2, box.y2);
        int mismatches = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const bool filled = image.pixel(x, y) == ToPixel(kBrush);
                if (filled != CentreInside(box, x, y) && ++mismatches <= 5)
                    ADD_FAILURE() << "pixel " << x << ", " << y << (filled ? " filled" : " not filled");
            }
        }
    }
}

TEST(Ellipse, RowSpansAreSymmetricAndNestedForCommonCentres)
{
    // The gradient's bands: boxes (x - 1, y - 1, W - x, H - y) share their centre.
    constexpr int kW = 301;
    constexpr int kH = 120;
    for (int row = -2; row <= kH; ++row) {
        TSpan outer{INT_MIN, INT_MAX};
        for (int inset = 0; inset < kH / 2; inset += 3) {
            const TSpan span = EllipseRowSpan(inset * 2 - 1, inset - 1, kW - inset * 2, kH - inset, row);
            const TSpan mirrored = EllipseRowSpan(inset * 2 - 1, inset - 1, kW - inset * 2, kH - inset, kH - 3 - row);
            EXPECT_EQ(span.left, mirrored.left) << "row " << row << ", inset " << inset;
            EXPECT_EQ(span.right, mirrored.right) << "row " << row << ", inset " << inset;
            if (span.left >= span.right)
                break;
            EXPECT_EQ(span.left + span.right, kW - 2) << "row " << row << ", inset " << inset;
            EXPECT_TRUE(outer.left <= span.left && span.right <= outer.right) << "row " << row << ", inset " << inset;
            outer = span;
        }
    }
}

#ifdef __SIZEOF_INT128__
// Boxes beyond 65535 pixels a side need 128-bit products; checked at the span's ends with the
// compiler's own 128-bit integers: X^2 B^2 <= A^2 (B^2 - Y^2), every term below 2^128.
bool CentreInsideWide(const TBox& call, std::int64_t x, int y)
{
    __extension__ typedef unsigned __int128 Wide;
    const std::int64_t l = std::min(call.x1, call.x2), h = std::int64_t(std::max(call.x1, call.x2)) - 1;
    const std::int64_t t = std::min(call.y1, call.y2), b = std::int64_t(std::max(call.y1, call.y2)) - 1;
    const std::int64_t dx = 2 * x + 1 - (l + h);
    const std::int64_t dy = 2 * std::int64_t(y) + 1 - (t + b);
    const Wide a = Wide(h - l), bb = Wide(b - t);
    const Wide absX = Wide(dx < 0 ? -dx : dx), absY = Wide(dy < 0 ? -dy : dy);
    if (absY > bb)
        return false;
    return absX * absX * bb * bb <= a * a * (bb * bb - absY * absY);
}
#endif

struct THugeCase {
    TBox box;
    int row;
};

TEST(Ellipse, HugeBoxesKeepExactSpanEnds)
{
#ifndef __SIZEOF_INT128__
    GTEST_SKIP() << "no 128-bit integers to check against";
#else
    const std::array<THugeCase, 11> kCases = {{
        {{-100000, -70000, 100001, 70001}, 0},
        {{-100000, -70000, 100001, 70001}, 17},
        {{-100000, -70000, 100001, 70001}, -69999},
        {{-3, -2000000, 70000, 2000000}, 1999997},
        {{-3, -2000000, 70000, 2000000}, -123456},
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 0},
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, -1},
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, INT_MAX - 2},
        {{INT_MAX, INT_MAX, INT_MIN, INT_MIN}, 12345},
        // Here the double estimate of the reach lies one above the exact one, and here one below.
        {{INT_MIN, INT_MIN, 2043774056, 225634425}, -526972725},
        {{INT_MIN, INT_MIN, -296866605, -1372177706}, -1677851080},
    }};
    for (const auto& [box, y] : kCases) {
        SCOPED_TRACE(testing::Message() << "Ellipse" << box << " row " << y);
        const TSpan span = EllipseRowSpan(box.x1, box.y1, box.x2, box.y2, y);
        ASSERT_LT(span.left, span.right);
        EXPECT_TRUE(CentreInsideWide(box, span.left, y));
        EXPECT_TRUE(CentreInsideWide(box, std::int64_t(span.right) - 1, y));
        EXPECT_FALSE(CentreInsideWide(box, std::int64_t(span.left) - 1, y));
        EXPECT_FALSE(CentreInsideWide(box, span.right, y));
    }
#endif
}

TEST(Ellipse, DrawsNothingOnAnEmptyImage)
{
    QImage empty;
    TCanvas canvas(empty);
    canvas.Ellipse(0, 0, 10, 10);
    canvas.Rectangle(0, 0, 10, 10);
    EXPECT_TRUE(empty.isNull());
}

}  // namespace
