#include "platform/Canvas.h"

#include "platform/PixelRange.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>

namespace {

// A 128-bit unsigned value: the ellipse test squares products of two 32-bit box sides.
struct TWide {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    friend bool operator<=(TWide a, TWide b) { return a.high != b.high ? a.high < b.high : a.low <= b.low; }
};

constexpr std::uint64_t kLow32 = 0xFFFFFFFFu;

TWide MulWide(std::uint64_t a, std::uint64_t b)
{
    if (((a | b) >> 32) == 0)
        return {0, a * b};  // every box up to 65535 pixels a side takes this path
    const std::uint64_t lowLow = (a & kLow32) * (b & kLow32);
    const std::uint64_t lowHigh = (a & kLow32) * (b >> 32);
    const std::uint64_t highLow = (a >> 32) * (b & kLow32);
    const std::uint64_t highHigh = (a >> 32) * (b >> 32);
    const std::uint64_t middle = (lowLow >> 32) + (lowHigh & kLow32) + (highLow & kLow32);
    return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32), (middle << 32) | (lowLow & kLow32)};
}

// Both canvas shapes fill from the smaller corner up to one short of the larger one, in 64 bits:
// one short of the smallest int, or the sum of two extreme corners, does not fit an int.
using TRange = platform::TRange<std::int64_t>;

// Pixel centres are at odd half-units, so everything below is in half-pixel units: a pixel's
// centre offset from the ellipse's centre is 2x + 1 - (low + high), the box side is high - low.
// The pixel is inside when (X / A)^2 + (Y / B)^2 <= 1, that is (X B)^2 <= A^2 (B^2 - Y^2).
// X has the parity of A + 1 and Y that of B + 1, which keeps every centre off the ellipse
// itself, so whether the edge counts as inside never matters.
class TEllipseRow {
public:
    TEllipseRow(std::uint64_t a, std::uint64_t b, std::uint64_t y)
        : width_(a), height_(b), widthSquared_(a * a), room_((b - y) * (b + y))
    {}

    bool Fits(std::uint64_t x) const { return MulWide(x * height_, x * height_) <= MulWide(widthSquared_, room_); }

    // The largest X >= 0 that fits. The double estimate is within 2^-18 of the exact reach
    // (relative error below 2^-50 on a value below 2^32), so its integer part is the reach,
    // one more or one less; exact integer tests decide.
    std::uint64_t Reach() const
    {
        const double estimate = double(width_) / double(height_) * std::sqrt(double(room_));
        auto x = std::min(std::uint64_t(estimate), width_);
        if (x > 0 && !Fits(x))
            return x - 1;
        return x < width_ && Fits(x + 1) ? x + 1 : x;
    }

private:
    std::uint64_t width_;
    std::uint64_t height_;
    std::uint64_t widthSquared_;
    std::uint64_t room_;
};

void FillRow(QImage& image, int y, TRange columns, std::uint32_t pixel)
{
    auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
    std::fill(row + columns.low, row + columns.high, pixel);
}

}  // namespace

TSpan EllipseRowSpan(int x1, int y1, int x2, int y2, int y)
{
    const TRange xs = platform::FillRange<std::int64_t>(x1, x2);
    const TRange ys = platform::FillRange<std::int64_t>(y1, y2);
    const std::int64_t a = xs.high - xs.low;
    const std::int64_t b = ys.high - ys.low;
    if (a <= 0 || b <= 0)
        return {};
    const std::int64_t offsetY = 2 * std::int64_t(y) + 1 - (ys.low + ys.high);
    const std::uint64_t absY = std::uint64_t(offsetY < 0 ? -offsetY : offsetY);
    if (absY > std::uint64_t(b))
        return {};

    std::int64_t reach = std::int64_t(TEllipseRow(a, b, absY).Reach());
    // X = 2x + 1 - (low + high) must have the parity of low + high + 1.
    const std::int64_t sum = xs.low + xs.high;
    if (((reach + sum + 1) & 1) != 0)
        --reach;
    if (reach < 0)
        return {};
    return {int((sum - 1 - reach) / 2), int((sum - 1 + reach) / 2 + 1)};
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    // Outlines are not drawn: the canvas's callers always clear the pen.
    assert(surface_.isNull() || surface_.depth() == 32);
    const TRange columns = platform::Clip(platform::FillRange<std::int64_t>(x1, x2), surface_.width());
    const TRange rows = platform::Clip(platform::FillRange<std::int64_t>(y1, y2), surface_.height());
    if (columns.Empty())
        return;
    const std::uint32_t pixel = ToPixel(Brush.Color);
    for (auto y = rows.low; y < rows.high; ++y)
        FillRow(surface_, int(y), columns, pixel);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    assert(surface_.isNull() || surface_.depth() == 32);
    const TRange rows = platform::Clip(platform::FillRange<std::int64_t>(y1, y2), surface_.height());
    const std::uint32_t pixel = ToPixel(Brush.Color);
    for (auto y = rows.low; y < rows.high; ++y) {
        const TSpan span = EllipseRowSpan(x1, y1, x2, y2, int(y));
        const TRange columns = platform::Clip(TRange{span.left, span.right}, surface_.width());
        if (!columns.Empty())
            FillRow(surface_, int(y), columns, pixel);
    }
}
