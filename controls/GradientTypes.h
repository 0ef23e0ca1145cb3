#pragma once
// The gradient panel's property types, shared by the control and its widget-free geometry.

#include "platform/Colors.h"

#include <cstdint>

// The shape of the bands; the name says where ColorFrom lies. Held in one byte.
enum class TDirection : std::uint8_t {
    TopToBottom,     // 0
    BottomToTop,     // 1
    LeftToRight,     // 2
    RightToLeft,     // 3
    EdgesToCenter,   // 4
    CenterToEdges,   // 5
    HCenterToEdges,  // 6
    EdgesToHCenter,  // 7
    VCenterToEdges,  // 8
    EdgesToVCenter,  // 9
    TopLeft,         // 10
    BottomLeft,      // 11
    TopRight,        // 12
    BottomRight,     // 13
    EllipticIn,      // 14
    EllipticOut,     // 15
};
using enum TDirection;

inline constexpr int kDirectionCount = 16;

// The number of bands, 1..255 in one byte. Writes are not range-checked, so 0 can be stored
// and paints only the background and closing shapes.
using TCountOfColor = std::uint8_t;

// The four properties that decide every pixel of the panel, besides its size.
struct TGradient {
    TColor ColorFrom = clBlue;
    TColor ColorTo = clBlack;
    TCountOfColor Count = 64;
    TDirection Direction = TopToBottom;
};
