#pragma once
// The three families of gradient shapes. Each writes every pixel it covers exactly once, with
// the colour that the last of the overlapping canvas fills would have left there; each is built
// for 32-bit colours and for one-byte colour indices.

#include "controls/RasterSupport.h"

namespace gradient {

// TopToBottom .. RightToLeft and HCenterToEdges .. EdgesToVCenter: bands across one axis.
template <typename Pixel>
void PaintStripes(const TRasterJob<Pixel>& job);
// EdgesToCenter, CenterToEdges and the four corners: nested rectangles.
template <typename Pixel>
void PaintFrames(const TRasterJob<Pixel>& job);
// EllipticIn, EllipticOut: nested ellipses on a background rectangle.
template <typename Pixel>
void PaintEllipses(const TRasterJob<Pixel>& job);

}  // namespace gradient
