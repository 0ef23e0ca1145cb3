/*
 * Redraws a picture in its palette's pencils and encodes pictures as PNG. RepaintedPicture first
 * builds a table from histogram key to pencil colour, then passes each pixel through it into a new
 * image of the same size and format.
 */
#include "pencil_tools/PictureRepaint.h"

#include "catalogue/Data.h"

#include <QBuffer>
#include <QColorSpace>

namespace {

// TColor has red in its low byte, where QRgb has blue: 0x0000FF becomes 0xFFFF0000, with alpha
// full.
QRgb RgbOf(TColor colour) { return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

}  // namespace

std::span<const std::uint32_t> PicturePixels(const QImage& picture)
{
    Q_ASSERT(picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32);
    return {reinterpret_cast<const std::uint32_t*>(picture.constBits()), std::size_t(picture.sizeInBytes()) / 4};
}

QImage RepaintedPicture(const QImage& picture, const TColourHistogram& histogram, const TPalette& palette)
{
    // One look-up a pixel: every key's pencil, worked out once for the bins that hold pixels.
    std::vector<QRgb> pencilOfKey(histogram.binOf.size(), 0);
    for (std::size_t key = 0; key < pencilOfKey.size(); ++key)
        if (const std::int32_t bin = histogram.binOf[key]; bin >= 0 && std::size_t(bin) < palette.entryOfBin.size())
            pencilOfKey[key] = RgbOf(PencilColor(palette.entryOfBin[std::size_t(bin)])) & 0x00FFFFFFu;
    QImage repainted(picture.size(), picture.format());
    const std::span<const std::uint32_t> from = PicturePixels(picture);
    auto* to = reinterpret_cast<std::uint32_t*>(repainted.bits());
    // The table's colours carry no alpha bits, so the pixel's own go in: 0x80102030 with table
    // colour 0x00E0A98A gives 0x80E0A98A.
    for (std::size_t i = 0; i < from.size(); ++i)
        to[i] = (from[i] & 0xFF000000u) | pencilOfKey[histogram.KeyOf(from[i])];
    repainted.setColorSpace(picture.colorSpace());
    return repainted;
}

QByteArray PngBytes(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return picture.save(&buffer, "PNG") ? bytes : QByteArray();
}
