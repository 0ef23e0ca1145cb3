#pragma once
// The gradient painted the plain way: every canvas call of every band, one after another, on a
// control of the given size. The fast painter must leave exactly the same pixels.

#include "Canvas.h"
#include "GradientTypes.h"

void PaintGradientByCanvas(TCanvas& canvas, int width, int height, const TGradient& gradient);

// A pixel no painter ever writes: not opaque, so it marks the pixels a paint left alone.
inline constexpr std::uint32_t kUntouched = 0x5A3C7E11;

// A fresh image of that size, every pixel `background`, painted by the canvas calls ...
QImage GradientByCanvas(int width, int height, const TGradient& gradient,
                        std::uint32_t background = kUntouched);
// ... or by the fast painter.
QImage GradientByPainter(int width, int height, const TGradient& gradient,
                         std::uint32_t background = kUntouched);
