#pragma once
// The three families of gradient shapes. Each writes every pixel it covers exactly once, with
// the colour that the last of the overlapping canvas fills would have left there.

#include "RasterSupport.h"

// TopToBottom .. RightToLeft and HCenterToEdges .. EdgesToVCenter: bands across one axis.
void PaintStripes(const TRasterJob& job);
// EdgesToCenter, CenterToEdges and the four corners: nested rectangles.
void PaintFrames(const TRasterJob& job);
// EllipticIn, EllipticOut: nested ellipses on a background rectangle.
void PaintEllipses(const TRasterJob& job);
