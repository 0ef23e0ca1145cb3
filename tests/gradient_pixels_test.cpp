// Pixels of the fast painter for the cases worth naming: the main window's panel, one band,
// the edges each direction leaves alone, the corner shape, equal colours, system colours, and
// the raw values the property types cannot hold.

#include "controls/GradientGeometry.h"
#include "tests/support/GradientOracle.h"
#include "tests/support/WindowLayout.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace gradient {
namespace {

// The main window's panel, as the layout gives it.
const int kPanelWidth = LayoutOf("GradientPanel1").bounds.width();
const int kPanelHeight = LayoutOf("GradientPanel1").bounds.height();
// With 255 bands the step over the panel's 387 columns is 387 / 256, about 1.51 pixels, so
// rounding decides which band a column gets.
constexpr TCountOfColor kMostBands = 255;
// The two colours differ in all three channels, so a swapped or dropped channel shows.
constexpr TColor kFrom = RGB(230, 20, 90);
constexpr TColor kTo = RGB(15, 240, 160);

// Works by comparison with the background, so a gradient that produced kUntouched itself would
// count as unpainted there.
bool Painted(const QImage& image, int x, int y) { return image.pixel(x, y) != kUntouched; }

// The test receives coordinates only; callers capture the image. Counting the hits gives one
// failure per case instead of one for each wrong pixel.
int CountPixels(const QImage& image, const std::function<bool(int, int)>& test)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += test(x, y) ? 1 : 0;
    return count;
}

int CountPainted(const QImage& image)
{
    return CountPixels(image, [&](int x, int y) { return Painted(image, x, y); });
}

// Painted pixels of any other colour than `color`.
int CountPaintedOtherThan(const QImage& image, TColor color)
{
    const QRgb pixel = ToPixel(color);
    return CountPixels(image, [&](int x, int y) { return Painted(image, x, y) && image.pixel(x, y) != pixel; });
}

// The positions are the truncated multiples of 387 / 256: 1 for k = 1, 3 for k = 2, 383 for k =
// 254 and 385 for k = 255. Each band starts one column left of its position, so band 1 starts at
// column 0, band 2 at 2, band 254 at 382, and the closing white at 384.
TEST(MainPanel, LeftToRightColumnsFollowTheSteps)
{
    // Black to white gives every one of the 255 bands its own grey.
    const TGradient gradient{clBlack, clWhite, kMostBands, LeftToRight};
    const QImage image = GradientByPainter(kPanelWidth, kPanelHeight, gradient);
    const auto band = [](int i) { return ToPixel(BandColor({clBlack, clWhite}, i, kMostBands)); };
    const std::array<std::pair<int, QRgb>, 8> kColumns = {{
        {0, band(1)},
        {1, band(1)},
        {2, band(2)},
        {382, band(254)},
        {383, band(254)},
        {384, ToPixel(clWhite)},
        {385, ToPixel(clWhite)},
        {386, kUntouched},
    }};
    for (const auto& [x, pixel] : kColumns) {
        for (const int y : {0, 46, 92})
            EXPECT_EQ(image.pixel(x, y), pixel) << "column " << x << ", row " << y;
    }
    // Comparing each row with row 0 extends the three sampled rows to the full height. Row 93 is
    // left out because it is unpainted.
    const auto unlikeRowZero = [&](int x, int y) { return y < 93 && image.pixel(x, y) != image.pixel(x, 0); };
    const auto paintedEdge = [&](int x, int y) { return Painted(image, x, y) && (y == 93 || x == 386); };
    // Black can only come from band 0, since each band has its own grey. Band 0 would end where
    // band 1 starts, at column 0, and so has no visible column.
    const auto bandZero = [&](int x, int y) { return y < 93 && image.pixel(x, y) == ToPixel(clBlack); };
    EXPECT_EQ(CountPixels(image, unlikeRowZero), 0) << "rows 0..92 are all alike";
    EXPECT_EQ(CountPixels(image, paintedEdge), 0) << "column 386 and row 93 stay unpainted";
    EXPECT_EQ(CountPixels(image, bandZero), 0) << "band 0 lies wholly left of the control";
}

// One band: the band in S, the closing rectangles in E.
TEST(MainPanel, OneBand)
{
    const QImage across = GradientByPainter(kPanelWidth, kPanelHeight, {kFrom, kTo, 1, LeftToRight});
    for (int x = 0; x < kPanelWidth; ++x) {
        // One band divides the width by 2: 387 / 2 = 193.5 truncates to 193, and one column to the
        // left of that, at 192, the closing colour takes over.
        const QRgb expected = x <= 191 ? ToPixel(kFrom) : x <= 385 ? ToPixel(kTo) : kUntouched;
        EXPECT_EQ(across.pixel(x, 0), expected) << "column " << x;
        EXPECT_EQ(across.pixel(x, 92), expected) << "column " << x;
        EXPECT_FALSE(Painted(across, x, 93)) << "column " << x;
    }

    const QImage mirrored = GradientByPainter(kPanelWidth, kPanelHeight, {kFrom, kTo, 1, HCenterToEdges});
    for (int y = 0; y < kPanelHeight; ++y) {
        // A mirrored direction divides by 2n + 2, here 94 / 4 = 23.5, truncated to 23, so the band
        // starts at row 22. The two halves are not symmetrical: below the middle the band runs on
        // to row 92 and leaves only row 93 to the closing colour.
        const QRgb expected = y <= 21 || y == 93 ? ToPixel(kTo) : ToPixel(kFrom);
        EXPECT_EQ(mirrored.pixel(0, y), expected) << "row " << y;
        EXPECT_EQ(mirrored.pixel(385, y), expected) << "row " << y;
        EXPECT_FALSE(Painted(mirrored, 386, y)) << "row " << y;
    }
}

TEST(MainPanel, MirroredStripesLeaveTheirMiddleLineWhereTheStepsAreBelowAPixel)
{
    for (const TDirection direction : {HCenterToEdges, EdgesToHCenter, VCenterToEdges, EdgesToVCenter}) {
        SCOPED_TRACE(testing::Message() << "direction " << int(direction));
        const TGradient gradient{kFrom, kTo, kMostBands, direction};
        const QImage image = GradientByPainter(kPanelWidth, kPanelHeight, gradient);
        const bool rows = direction == HCenterToEdges || direction == EdgesToHCenter;
        // Vertically the step is 94 / 512, and its multiples by 254 and 255 both truncate to 46,
        // which leaves row 94 - 46 - 1 = 47 open. Horizontally 387 / 512 gives 191 and 192, so no
        // column is left open.
        const auto unpainted = [&](int x, int y) { return rows ? (y == 47 || x == 386) : y == 93; };
        // Equality is the error in both senses: a painted pixel that should be bare, or a bare one
        // that should be painted.
        const auto wrong = [&](int x, int y) { return Painted(image, x, y) == unpainted(x, y); };
        EXPECT_EQ(CountPixels(image, wrong), 0);
    }
}

// The pixels a direction can never reach, and the one middle line that directions 6-9 leave
// when the last two steps fall on the same pixel. Everything else is painted.
bool ExpectedUnpainted(TDirection direction, int w, int h, int n, int x, int y)
{
    const bool lastColumn = x == w - 1;
    const bool lastRow = y == h - 1;
    switch (direction) {
    case HCenterToEdges:
    case EdgesToHCenter: {
        // n must be at least 1 here, because At(n - 1) is read. Example: height 2 with one band
        // has a step of 2 / 4 = 0.5, both positions truncate to 0, and the open line is 2 - 0 - 1
        // = 1, which is the last row.
        const TStepAxis step(h, 2 * n + 2);
        return lastColumn || (step.At(n) == step.At(n - 1) && y == h - step.At(n) - 1);
    }
    case VCenterToEdges:
    case EdgesToVCenter: {
        // The same rule turned by 90 degrees: the width sets the step, the open line is a column,
        // and the bare edge is the last row.
        const TStepAxis step(w, 2 * n + 2);
        return lastRow || (step.At(n) == step.At(n - 1) && x == w - step.At(n) - 1);
    }
    case TopRight: return lastColumn;
    case BottomLeft: return lastRow;
    case TopLeft: return false;
    // Takes in the directions not listed above, the elliptic ones among them.
    default: return lastColumn || lastRow;
    }
}

TEST(Edges, EachDirectionLeavesOnlyItsOwnEdges)
{
    // The small and thin sizes make many positions coincide. At 1 x 1 the only pixel is both last
    // column and last row, so TopLeft alone paints it.
    const std::array<std::array<int, 2>, 11> kSizes = {{
        {1, 1},
        {1, 7},
        {7, 1},
        {2, 2},
        {3, 3},
        {17, 13},
        {64, 64},
        {100, 100},
        {3, 700},
        {900, 3},
        {kPanelWidth, kPanelHeight},
    }};
    for (int d = 0; d < kDirectionCount; ++d) {
        for (const auto& [w, h] : kSizes) {
            for (const int n : {1, 2, 3, 64, 255}) {
                SCOPED_TRACE(testing::Message()
                             << "direction " << d << ", " << w << " x " << h << ", " << n << " bands");
                const auto direction = TDirection(d);
                const QImage image = GradientByPainter(w, h, {kFrom, kTo, TCountOfColor(n), direction});
                const int wrong = CountPixels(image, [&](int x, int y) {
                    return Painted(image, x, y) == ExpectedUnpainted(direction, w, h, n, x, y);
                });
                EXPECT_EQ(wrong, 0);
            }
        }
    }
}

TEST(Corner, TopLeftCoversEverythingAndEndsInColorFrom)
{
    const std::array<std::array<int, 2>, 5> kSizes = {{
        {1, 1},
        {2, 5},
        {64, 48},
        {kPanelWidth, kPanelHeight},
        {3, 300},
    }};
    for (const auto& [w, h] : kSizes) {
        for (const int n : {1, 2, 3, 64, 255}) {
            SCOPED_TRACE(testing::Message() << w << " x " << h << ", " << n << " bands");
            const QImage image = GradientByPainter(w, h, {clBlack, clWhite, TCountOfColor(n), TopLeft});
            EXPECT_EQ(CountPainted(image), w * h);
            // With one band the last band is also band 0, which has ColorTo, so the check for a
            // ColorFrom rectangle below applies only from two bands up.
            if (n == 1) {
                EXPECT_EQ(CountPaintedOtherThan(image, clWhite), 0) << "band 0 is the control in ColorTo";
                continue;
            }
            // The last band, ColorFrom, covers x < W - x(n - 1) and y < H - y(n - 1).
            const int right = w - TStepAxis(w, n + 1).At(n - 1);
            // For 64 x 48 with 3 bands the steps are 16 and 12, At(2) is 32 and 24, and the last
            // band covers x < 32 and y < 24.
            const int bottom = h - TStepAxis(h, n + 1).At(n - 1);
            const auto inLastBand = [&](int x, int y) { return x < right && y < bottom; };
            const auto wrong = [&](int x, int y) {
                // Black must fill the last band and appear nowhere outside it, so both a band that
                // is too small and one that is too large are counted.
                return (image.pixel(x, y) == ToPixel(clBlack)) != inLastBand(x, y);
            };
            EXPECT_EQ(CountPixels(image, wrong), 0);
        }
    }
}

// With both ends equal, every band has to come out as exactly that colour, without rounding drift.
// The second check keeps an image with nothing painted from passing.
TEST(Colours, EqualColoursPaintOneColour)
{
    constexpr TColor kOnly = RGB(12, 200, 77);
    for (int d = 0; d < kDirectionCount; ++d) {
        SCOPED_TRACE(testing::Message() << "direction " << d);
        const QImage image = GradientByPainter(61, 45, {kOnly, kOnly, 40, TDirection(d)});
        EXPECT_EQ(CountPaintedOtherThan(image, kOnly), 0);
        EXPECT_GT(CountPainted(image), 0);
    }
}

TEST(Colours, TopByteIsIgnored)
{
    constexpr TColor kRed = RGB(255, 0, 0);
    // The same red with all bits of the top byte set. The bits are combined as unsigned and then
    // cast back to TColor.
    const auto system = static_cast<TColor>(0xFF000000u | std::uint32_t(kRed));
    for (int d = 0; d < kDirectionCount; ++d) {
        SCOPED_TRACE(testing::Message() << "direction " << d);
        for (const int n : {1, 2, 30}) {
            const auto count = TCountOfColor(n);
            const QImage plain = GradientByPainter(40, 30, {kRed, clBlue, count, TDirection(d)});
            const QImage withTop = GradientByPainter(40, 30, {system, clBlue, count, TDirection(d)});
            EXPECT_EQ(plain, withTop) << n << " bands";
        }
        // Both ends carry the top byte here, so band, background and closing shapes must all come
        // out as plain red. The middle pixel is checked to be painted, since a blank image has no
        // wrong colours either.
        const QImage one = GradientByPainter(40, 30, {system, system, 1, TDirection(d)});
        EXPECT_EQ(CountPaintedOtherThan(one, kRed), 0);
        EXPECT_TRUE(Painted(one, 20, 15));
    }
}

// The cast yields values outside the painter's directions; they must leave the image untouched
// rather than fall back to some other direction.
TEST(RawValues, DirectionsAbove15PaintNothing)
{
    for (const int d : {16, 17, 100, 255}) {
        const QImage image = GradientByPainter(50, 40, {kFrom, kTo, 10, TDirection(d)});
        EXPECT_EQ(CountPainted(image), 0) << "direction " << d;
    }
}

// No bands: only the elliptic background (in S) and the closing rectangles (in E) remain.
TEST(RawValues, CountZeroPaintsOnlyBackgroundAndClosingShapes)
{
    constexpr int kW = 50;
    constexpr int kH = 40;
    for (int d = 0; d < kDirectionCount; ++d) {
        SCOPED_TRACE(testing::Message() << "direction " << d);
        const auto direction = TDirection(d);
        const QImage image = GradientByPainter(kW, kH, {kFrom, kTo, 0, direction});
        // The start and end colours depend on the direction as well as on ColorFrom and ColorTo,
        // so they are looked up for each one.
        const TGradientEnds ends = EndsFor(direction, kFrom, kTo);
        const int painted = CountPainted(image);
        if (direction == EllipticIn || direction == EllipticOut) {
            // The background leaves out the last column and the last row: 49 * 39 = 1911 pixels.
            EXPECT_EQ(painted, (kW - 1) * (kH - 1));
            EXPECT_EQ(image.pixel(0, 0), ToPixel(ends.start));
        } else if (direction == EdgesToCenter || direction == CenterToEdges || direction >= TopLeft) {
            EXPECT_EQ(painted, 0) << "nested rectangles have no closing shape";
        } else {
            // The closing area differs between the remaining directions, so only its presence and
            // its single colour are checked.
            EXPECT_GT(painted, 0);
            EXPECT_EQ(CountPaintedOtherThan(image, ends.end), 0);
        }
    }
}

}  // namespace
}  // namespace gradient
