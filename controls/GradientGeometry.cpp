#include "controls/GradientGeometry.h"

#include <array>
#include <cstdint>

namespace gradient {

namespace {

// Which divisor a direction uses on an axis: none, n + 1 or 2n + 2.
enum class TDivisor : std::uint8_t { Unused, Bands, HalfBands };

struct TStepRule {
    TDivisor x;
    TDivisor y;
};

using enum TDivisor;
constexpr std::array<TStepRule, kDirectionCount> kStepRules = {{
    {Unused, Bands},         // TopToBottom
    {Unused, Bands},         // BottomToTop
    {Bands, Unused},         // LeftToRight
    {Bands, Unused},         // RightToLeft
    {HalfBands, HalfBands},  // EdgesToCenter
    {HalfBands, HalfBands},  // CenterToEdges
    {Unused, HalfBands},     // HCenterToEdges
    {Unused, HalfBands},     // EdgesToHCenter
    {HalfBands, Unused},     // VCenterToEdges
    {HalfBands, Unused},     // EdgesToVCenter
    {Bands, Bands},          // TopLeft
    {Bands, Bands},          // BottomLeft
    {Bands, Bands},          // TopRight
    {Bands, Bands},          // BottomRight
    {HalfBands, HalfBands},  // EllipticIn
    {HalfBands, HalfBands},  // EllipticOut
}};

// Not simply the odd ordinals: 6 and 8 start from ColorTo, 7 and 9 do not.
constexpr std::array<bool, kDirectionCount> kStartsWithColorTo = {
    false, true,  false, true,   // TopToBottom .. RightToLeft
    false, true,                 // EdgesToCenter, CenterToEdges
    true,  false, true,  false,  // HCenterToEdges .. EdgesToVCenter
    true,  true,  true,  true,   // the four corners
    false, true,                 // EllipticIn, EllipticOut
};

TStepAxis MakeAxis(TDivisor divisor, int size, int count)
{
    switch (divisor) {
    case Bands: return TStepAxis(size, count + 1);
    case HalfBands: return TStepAxis(size, 2 * count + 2);
    case Unused: break;
    }
    return {};
}

bool StartsWithColorTo(TDirection direction)
{
    const auto index = std::size_t(direction);
    return index < kStartsWithColorTo.size() && kStartsWithColorTo[index];
}

}  // namespace

TGradientSteps StepsFor(TDirection direction, int width, int height, int count)
{
    const auto index = std::size_t(direction);
    if (index >= kStepRules.size())
        return {};
    const TStepRule rule = kStepRules[index];
    return {MakeAxis(rule.x, width, count), MakeAxis(rule.y, height, count)};
}

TShapeFamily FamilyOf(TDirection direction)
{
    switch (direction) {
    case EdgesToCenter:
    case CenterToEdges:
    case TopLeft:
    case BottomLeft:
    case TopRight:
    case BottomRight: return TShapeFamily::Frames;
    case EllipticIn:
    case EllipticOut: return TShapeFamily::Ellipses;
    default: return TShapeFamily::Stripes;
    }
}

TGradientEnds EndsFor(TDirection direction, TColor colorFrom, TColor colorTo)
{
    if (StartsWithColorTo(direction))
        return {colorTo, colorFrom};
    return {colorFrom, colorTo};
}

}  // namespace gradient
