#pragma once
// The gradient painted the plain way: every canvas call of every band, one after another, on a
// control of the given size. The fast painter must leave exactly the same pixels.

#include "controls/BandLookup.h"
#include "controls/GradientPainter.h"
#include "controls/GradientTypes.h"
#include "platform/Canvas.h"

#include <vector>

void PaintGradientByCanvas(TCanvas& canvas, int width, int height, const TGradient& gradient);

// A pixel no painter ever writes: not opaque, so it marks the pixels a paint left alone.
inline constexpr std::uint32_t kUntouched = 0x5A3C7E11;

// A fresh image of that size, every pixel `background`, painted by the canvas calls ...
QImage GradientByCanvas(int width, int height, const TGradient& gradient, std::uint32_t background = kUntouched);
// ... or by the panel's painter, by default with the fastest lookup kernel here.
QImage GradientByPainter(int width, int height, const TGradient& gradient, std::uint32_t background = kUntouched,
                         gradient::TLookupKernel kernel = gradient::FastestKernel());
// ... or by a painter that may hold the shape of an earlier paint.
QImage PaintedBy(gradient::TGradientPainter& painter, int width, int height, const TGradient& gradient,
                 std::uint32_t background = kUntouched);

// The lookup kernels this processor runs, the portable one first.
std::vector<gradient::TLookupKernel> AvailableKernels();
