#pragma once
// Turns a row of colour indices into pixels through a table of 256 colours, in one pass. The
// portable loop costs about a table load per pixel; on processors with AVX-512 VBMI, byte
// permutes look up 64 pixels at a time, close to the cost of a plain fill.

#include <array>
#include <cstdint>
#include <span>

namespace gradient {

using TColourTable = std::array<std::uint32_t, 256>;

// The index of a pixel that no fill covers: lookups leave it as it was.
inline constexpr std::uint8_t kUnpaintedIndex = 255;

enum class TLookupKernel { Portable, Avx512Vbmi };

// Whether this processor (and this build) can run the kernel.
bool KernelAvailable(TLookupKernel kernel);
// The fastest kernel available here.
TLookupKernel FastestKernel();

// pixels[i] = table[indices[i]] for every i whose index is not kUnpaintedIndex. The kernel must
// be available, the table's colours opaque (as every gradient colour is); pixels holds
// indices.size() pixels.
void LookupPixels(TLookupKernel kernel, std::span<const std::uint8_t> indices, const TColourTable& table,
                  std::uint32_t* pixels);

// Qt's image fills use AVX and leave the upper halves of the vector registers dirty; until they
// are cleared, our code (built for the x86-64 baseline, so legacy SSE) ran about three times
// slower right after a fill. Clears them where the processor has AVX; elsewhere does nothing.
void ClearUpperVectorHalves();

}  // namespace gradient
