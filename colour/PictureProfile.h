#pragma once
// A picture's pixels from the colour space of its embedded ICC profile to sRGB, by LittleCMS 2.

#include <cstdint>
#include <span>

enum class TProfileOutcome {
    Converted,    // the pixels are sRGB now
    AlreadySrgb,  // no profile: the pixels are taken as sRGB, as they were
    Broken,       // the bytes are no ICC profile LittleCMS can read
    Unsupported,  // a profile, but of a kind these pixels cannot come from (CMYK, a device link...)
};

// Converts pixels in place, each a 32-bit word 0xAARRGGBB (alpha kept as it is), from the colour
// space the ICC profile describes to 8-bit sRGB. An empty profile changes nothing. On Broken and
// Unsupported the pixels are as they were.
TProfileOutcome ConvertToSrgb(std::span<const std::uint8_t> iccProfile, std::span<std::uint32_t> pixels);
