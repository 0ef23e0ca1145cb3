#include "controls/BandLookup.h"

#include <algorithm>
#include <cassert>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define PALVENDA_X86_KERNELS 1
#include <immintrin.h>
#endif

namespace gradient {

namespace {

void LookupPortable(std::span<const std::uint8_t> indices, const TColourTable& table, std::uint32_t* pixels)
{
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] != kUnpaintedIndex)
            pixels[i] = table[indices[i]];
    }
}

#ifdef PALVENDA_X86_KERNELS

// Compiled for AVX-512 VBMI whatever the build's target; called only after the processor said
// it has it.
#define PALVENDA_TARGET_VBMI __attribute__((target("avx512f,avx512bw,avx512vbmi")))

constexpr int kLanes = 64;  // pixels looked up together: one byte register of indices

// One byte of each table colour (blue, green or red), 256 entries in four registers.
struct TBytePlane {
    __m512i part[4];
};

PALVENDA_TARGET_VBMI TBytePlane LoadPlane(const TColourTable& table, int byte)
{
    alignas(64) std::array<std::uint8_t, 256> plane;
    for (std::size_t i = 0; i < plane.size(); ++i)
        plane[i] = std::uint8_t(table[i] >> (8 * byte));
    TBytePlane p;
    for (int k = 0; k < 4; ++k)
        p.part[k] = _mm512_load_si512(plane.data() + kLanes * k);
    return p;
}

// Two-table permutes take the low seven bits of each index; the top bit picks the half.
PALVENDA_TARGET_VBMI inline __m512i LookupBytes(const TBytePlane& p, __m512i indices, __mmask64 upperHalf)
{
    const __m512i lower = _mm512_permutex2var_epi8(p.part[0], indices, p.part[1]);
    const __m512i upper = _mm512_permutex2var_epi8(p.part[2], indices, p.part[3]);
    return _mm512_mask_blend_epi8(upperHalf, lower, upper);
}

// The byte unpacks below interleave within each 128-bit lane, so that store j would hold, from
// lane l, bytes 16l + 4j .. 16l + 4j + 3. Moving pixel 16j + 4l + m to byte 16l + 4j + m first
// puts every store's sixteen pixels in order.
PALVENDA_TARGET_VBMI __m512i StoreOrder()
{
    alignas(64) std::array<std::uint8_t, kLanes> order;
    for (int lane = 0; lane < 4; ++lane) {
        for (int store = 0; store < 4; ++store) {
            for (int m = 0; m < 4; ++m)
                order[std::size_t(16 * lane + 4 * store + m)] = std::uint8_t(16 * store + 4 * lane + m);
        }
    }
    return _mm512_load_si512(order.data());
}

// Pixels 16 q .. 16 q + 15 of the 64, those with an index other than kUnpaintedIndex.
PALVENDA_TARGET_VBMI inline void StoreSixteen(std::uint32_t* pixels, __mmask64 painted, int q, __m512i values)
{
    _mm512_mask_storeu_epi32(pixels + 16 * q, __mmask16(painted >> (16 * q)), values);
}

PALVENDA_TARGET_VBMI void LookupVbmi(std::span<const std::uint8_t> indices, const TColourTable& table,
                                     std::uint32_t* pixels)
{
    assert(std::all_of(table.begin(), table.end(), [](std::uint32_t c) { return c >> 24 == 0xFF; }));
    const TBytePlane blue = LoadPlane(table, 0);
    const TBytePlane green = LoadPlane(table, 1);
    const TBytePlane red = LoadPlane(table, 2);
    const __m512i storeOrder = StoreOrder();
    const __m512i unpainted = _mm512_set1_epi8(char(kUnpaintedIndex));
    const __m512i a = _mm512_set1_epi8(char(0xFF));  // opaque: one lookup fewer

    std::size_t i = 0;
    for (; i + kLanes <= indices.size(); i += kLanes) {
        const __m512i raw = _mm512_loadu_si512(indices.data() + i);
        const __mmask64 painted = _mm512_cmpneq_epi8_mask(raw, unpainted);
        // The zero-masking form: the plain one trips GCC 12's uninitialised warning in its header.
        const __m512i index = _mm512_maskz_permutexvar_epi8(~__mmask64(0), storeOrder, raw);
        const __mmask64 upperHalf = _mm512_movepi8_mask(index);
        const __m512i b = LookupBytes(blue, index, upperHalf);
        const __m512i g = LookupBytes(green, index, upperHalf);
        const __m512i r = LookupBytes(red, index, upperHalf);
        const __m512i bgLow = _mm512_unpacklo_epi8(b, g);
        const __m512i bgHigh = _mm512_unpackhi_epi8(b, g);
        const __m512i raLow = _mm512_unpacklo_epi8(r, a);
        const __m512i raHigh = _mm512_unpackhi_epi8(r, a);
        // Written out rather than looped over an array, which sent the registers through the stack.
        StoreSixteen(pixels + i, painted, 0, _mm512_unpacklo_epi16(bgLow, raLow));
        StoreSixteen(pixels + i, painted, 1, _mm512_unpackhi_epi16(bgLow, raLow));
        StoreSixteen(pixels + i, painted, 2, _mm512_unpacklo_epi16(bgHigh, raHigh));
        StoreSixteen(pixels + i, painted, 3, _mm512_unpackhi_epi16(bgHigh, raHigh));
    }
    LookupPortable(indices.subspan(i), table, pixels + i);
}

__attribute__((target("avx"))) void ZeroUpper() { _mm256_zeroupper(); }

#endif

}  // namespace

void ClearUpperVectorHalves()
{
#ifdef PALVENDA_X86_KERNELS
    static const bool hasAvx = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx") != 0;
    }();
    if (hasAvx)
        ZeroUpper();
#endif
}

bool KernelAvailable(TLookupKernel kernel)
{
    switch (kernel) {
    case TLookupKernel::Portable: return true;
    case TLookupKernel::Avx512Vbmi:
#ifdef PALVENDA_X86_KERNELS
        __builtin_cpu_init();  // in case this runs before the library's own initialiser
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
               __builtin_cpu_supports("avx512vbmi");
#else
        return false;
#endif
    }
    return false;
}

TLookupKernel FastestKernel()
{
    static const TLookupKernel fastest =
        KernelAvailable(TLookupKernel::Avx512Vbmi) ? TLookupKernel::Avx512Vbmi : TLookupKernel::Portable;
    return fastest;
}

void LookupPixels(TLookupKernel kernel, std::span<const std::uint8_t> indices, const TColourTable& table,
                  std::uint32_t* pixels)
{
    assert(KernelAvailable(kernel));
#ifdef PALVENDA_X86_KERNELS
    if (kernel == TLookupKernel::Avx512Vbmi) {
        LookupVbmi(indices, table, pixels);
        return;
    }
#endif
    LookupPortable(indices, table, pixels);
}

}  // namespace gradient
