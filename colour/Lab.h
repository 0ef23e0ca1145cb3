#pragma once
// CIELAB (D50) of a screen colour and the CIEDE2000 difference of two colours, both worked out
// by LittleCMS 2: an ICC transform from its built-in sRGB profile to its Lab profile, and its
// CIEDE2000 with the weights kL = kC = kH = 1.

#include "platform/ColorValues.h"

#include <span>

struct TLab {
    double L = 0;
    double a = 0;
    double b = 0;
};

// Whether the colour tools can work: LittleCMS could make the transform from sRGB to Lab. It is
// made on the first call, never at start-up. The other functions here need it: without it every
// Lab they give is not a number, and the pencil searches give nothing.
bool ColourWorks();

// The top byte of a colour is not looked at.
TLab LabOf(TColor colour);
// LabOf of every colour in one pass of the transform; labs holds colours.size() entries.
void LabsOf(std::span<const TColor> colours, std::span<TLab> labs);

// CIEDE2000 of two Lab colours; the pencil searches always pass the colour looked for first.
double DeltaE2000(const TLab& first, const TLab& second);
double DeltaE2000(TColor first, TColor second);
