#pragma once
// Colours as the layout and the pencil table write them: 0x00BBGGRR, red in the lowest byte.
// The standard library only, so that the widget-free code (colour/, catalogue's callers) shares
// the window's one colour type.

#include <cstdint>

using TColor = std::int32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clCream = 0xF0FBFF;
inline constexpr TColor clPurple = 0xA35CA0;  // the link colour of the light scheme
// A system colour: top byte set, low byte the system colour's number (window text = 8).
inline constexpr TColor clWindowText = static_cast<TColor>(0xFF000008u);

constexpr int GetRValue(TColor c) { return c & 0xFF; }
constexpr int GetGValue(TColor c) { return (c >> 8) & 0xFF; }
constexpr int GetBValue(TColor c) { return (c >> 16) & 0xFF; }
constexpr TColor RGB(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// An opaque 0xAARRGGBB pixel from the low three bytes (the top byte is not looked at).
constexpr std::uint32_t ToPixel(TColor c)
{
    return 0xFF000000u | (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) |
           std::uint32_t(GetBValue(c));
}

// The colour of an 0xAARRGGBB pixel: ToPixel turned round, the alpha dropped.
constexpr TColor FromPixel(std::uint32_t pixel)
{
    return RGB(int((pixel >> 16) & 0xFF), int((pixel >> 8) & 0xFF), int(pixel & 0xFF));
}
