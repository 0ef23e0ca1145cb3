#include "colour/PictureProfile.h"

#include <lcms2.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <memory>
#include <thread>
#include <vector>

namespace {

struct TProfileCloser {
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};
using TProfile = std::unique_ptr<void, TProfileCloser>;

struct TTransformDeleter {
    void operator()(void* transform) const { cmsDeleteTransform(transform); }
};
using TTransform = std::unique_ptr<void, TTransformDeleter>;

// The byte order of a 0xAARRGGBB word in memory.
constexpr cmsUInt32Number kWordFormat = std::endian::native == std::endian::little ? TYPE_BGRA_8 : TYPE_ARGB_8;

// Perceptual: what viewers use for photographs; for the matrix profiles that phones and cameras
// write it is the same as relative colorimetric, and a table profile's own gamut mapping is used.
constexpr cmsUInt32Number kIntent = INTENT_PERCEPTUAL;

// Pixels a thread converts at a time.
constexpr std::size_t kChunkPixels = std::size_t(1) << 18;

TProfileOutcome ConvertRgb(cmsHPROFILE from, std::span<std::uint32_t> pixels)
{
    const TProfile srgb(cmsCreate_sRGBProfile());
    // No cache: it is the transform's one state that a call writes, so the threads can share it.
    const TTransform transform(cmsCreateTransform(from, kWordFormat, srgb.get(), kWordFormat, kIntent,
                                                  cmsFLAGS_COPY_ALPHA | cmsFLAGS_NOCACHE));
    if (!transform)
        return TProfileOutcome::Unsupported;
    // A 24-megapixel photograph takes a third of a second on one processor: every processor takes
    // a share. In place: LittleCMS allows it when both sides have the same layout.
    const std::size_t chunks = (pixels.size() + kChunkPixels - 1) / kChunkPixels;
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t chunk; (chunk = next++) < chunks;) {
            const std::span<std::uint32_t> part =
                pixels.subspan(chunk * kChunkPixels)
                    .first(std::min(kChunkPixels, pixels.size() - chunk * kChunkPixels));
            cmsDoTransform(transform.get(), part.data(), part.data(), cmsUInt32Number(part.size()));
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (unsigned i = 1; i < std::thread::hardware_concurrency() && i < chunks; ++i)
            helpers.emplace_back(work);
        work();
    }
    return TProfileOutcome::Converted;
}

// A grey picture arrives with red = green = blue: its 256 levels are converted once and looked up.
TProfileOutcome ConvertGrey(cmsHPROFILE from, std::span<std::uint32_t> pixels)
{
    const TProfile srgb(cmsCreate_sRGBProfile());
    const TTransform transform(cmsCreateTransform(from, TYPE_GRAY_8, srgb.get(), TYPE_RGB_8, kIntent, 0));
    if (!transform)
        return TProfileOutcome::Unsupported;
    std::array<std::uint8_t, 256> levels;
    std::array<std::uint8_t, 256 * 3> rgb;
    for (int level = 0; level < 256; ++level)
        levels[std::size_t(level)] = std::uint8_t(level);
    cmsDoTransform(transform.get(), levels.data(), rgb.data(), 256);
    for (std::uint32_t& pixel : pixels) {
        const std::size_t level = 3 * (pixel & 0xFF);
        pixel = (pixel & 0xFF000000u) | std::uint32_t(rgb[level]) << 16 | std::uint32_t(rgb[level + 1]) << 8 |
                rgb[level + 2];
    }
    return TProfileOutcome::Converted;
}

}  // namespace

TProfileOutcome ConvertToSrgb(std::span<const std::uint8_t> iccProfile, std::span<std::uint32_t> pixels)
{
    if (iccProfile.empty())
        return TProfileOutcome::AlreadySrgb;
    const TProfile profile(cmsOpenProfileFromMem(iccProfile.data(), cmsUInt32Number(iccProfile.size())));
    if (!profile)
        return TProfileOutcome::Broken;
    switch (cmsGetColorSpace(profile.get())) {
    case cmsSigRgbData: return ConvertRgb(profile.get(), pixels);
    case cmsSigGrayData: return ConvertGrey(profile.get(), pixels);
    default: return TProfileOutcome::Unsupported;
    }
}
