#pragma once
// The picture drawn in the pencils of its palette: each pixel in the pencil that takes its bin.

#include "colour/Palette.h"
#include "colour/PictureHistogram.h"

#include <QByteArray>
#include <QImage>

// picture as ReadPicture gives it, histogram and palette worked out from it; alpha is kept.
QImage RepaintedPicture(const QImage& picture, const TColourHistogram& histogram, const TPalette& palette);

// A picture as the bytes of a PNG file, for WriteWholeFile; empty if it cannot be encoded.
QByteArray PngBytes(const QImage& picture);

// The picture's pixels for HistogramOf: 0xAARRGGBB words, rows one after another.
std::span<const std::uint32_t> PicturePixels(const QImage& picture);
