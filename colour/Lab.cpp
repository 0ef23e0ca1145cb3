#include "colour/Lab.h"

#include <lcms2.h>

#include <algorithm>
#include <cassert>
#include <limits>
#include <memory>
#include <vector>

namespace {

struct TTransformDeleter {
    void operator()(void* transform) const { cmsDeleteTransform(transform); }
};
using TTransform = std::unique_ptr<void, TTransformDeleter>;

// None when the library cannot make a profile or the transform.
TTransform MakeScreenToLab()
{
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);  // D50
    // No optimisation: it would resample the transform into a grid of 8-bit samples and
    // interpolate. No cache: one transform is shared, and the one-pixel cache is written by
    // every call.
    cmsHTRANSFORM transform =
        srgb && lab ? cmsCreateTransform(srgb, TYPE_RGB_8, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC,
                                         cmsFLAGS_NOOPTIMIZE | cmsFLAGS_NOCACHE)
                    : nullptr;
    if (lab)
        cmsCloseProfile(lab);
    if (srgb)
        cmsCloseProfile(srgb);
    return TTransform(transform);
}

// Made when a colour is first looked at, never at start-up.
void* ScreenToLab()
{
    static const TTransform transform = MakeScreenToLab();
    return transform.get();
}

cmsCIELab ToCms(const TLab& lab) { return {lab.L, lab.a, lab.b}; }

}  // namespace

bool ColourWorks() { return ScreenToLab() != nullptr; }

void LabsOf(std::span<const TColor> colours, std::span<TLab> labs)
{
    assert(labs.size() >= colours.size());
    if (!ColourWorks()) {
        constexpr double none = std::numeric_limits<double>::quiet_NaN();
        std::fill_n(labs.begin(), colours.size(), TLab{none, none, none});
        return;
    }
    std::vector<std::uint8_t> rgb(colours.size() * 3);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        rgb[3 * i] = std::uint8_t(colours[i] & 0xFF);
        rgb[3 * i + 1] = std::uint8_t((colours[i] >> 8) & 0xFF);
        rgb[3 * i + 2] = std::uint8_t((colours[i] >> 16) & 0xFF);
    }
    std::vector<cmsCIELab> out(colours.size());
    cmsDoTransform(ScreenToLab(), rgb.data(), out.data(), cmsUInt32Number(colours.size()));
    for (std::size_t i = 0; i < colours.size(); ++i)
        labs[i] = {out[i].L, out[i].a, out[i].b};
}

TLab LabOf(TColor colour)
{
    TLab lab;
    LabsOf(std::span(&colour, 1), std::span(&lab, 1));
    return lab;
}

double DeltaE2000(const TLab& first, const TLab& second)
{
    const cmsCIELab one = ToCms(first);
    const cmsCIELab two = ToCms(second);
    return cmsCIE2000DeltaE(&one, &two, 1.0, 1.0, 1.0);
}

double DeltaE2000(TColor first, TColor second) { return DeltaE2000(LabOf(first), LabOf(second)); }
