#pragma once
// The black and the white surround, and what each one colours.

#include "platform/Colors.h"

class TMyForm;

struct TColourScheme {
    TColor background;
    TColor captions;       // Label1 .. Label9
    TColor swatchOutline;  // the two side swatches
    TColor toneCaptions;   // lbLicht, lbMiddel, lbDonker, lbLMD
    TColor link;           // lblurl
};

inline constexpr TColourScheme kLightScheme{clWhite, clBlack, clSilver, clBlack, clPurple};
inline constexpr TColourScheme kDarkScheme{clBlack, clWhite, clSilver, clWhite, clYellow};

// Sets the scheme's colours in the order of its fields, the labels in the order of their numbers.
void ApplyScheme(TMyForm& form, const TColourScheme& scheme);
