/*
 * Two routes lead to the same pixels: the shapes drawn straight into the image, or a colour index
 * per pixel from the band map, turned into colours through a table. The map's key holds size,
 * count and direction but no colour, so colours enter only through the table.
 */
#include "controls/GradientPainter.h"

#include "controls/GradientGeometry.h"
#include "controls/GradientRaster.h"

namespace gradient {

TGradientPainter::TGradientPainter(TLookupKernel kernel) : kernel_(kernel) {}

bool TGradientPainter::UsesBandMap(TDirection direction) const
{
    return kernel_ != TLookupKernel::Portable || FamilyOf(direction) == TShapeFamily::Ellipses;
}

void TGradientPainter::Paint(QImage& image, const TGradient& gradient)
{
    // Tested first, so FamilyOf and the map see only directions 0 to 15.
    if (std::size_t(gradient.Direction) >= kDirectionCount || image.isNull())
        return;
    ClearUpperVectorHalves();  // the surface was just filled by Qt
    if (!UsesBandMap(gradient.Direction)) {
        PaintGradient(image, gradient);
        return;
    }
    const int width = image.width();
    const auto indices = map_.For({width, image.height(), gradient.Count, gradient.Direction});
    const TColourTable table = ColourTable(gradient);
    if (image.bytesPerLine() == width * int(sizeof(std::uint32_t))) {
        // Rows follow each other without a gap: one call for the whole image.
        LookupPixels(kernel_, indices, table, reinterpret_cast<std::uint32_t*>(image.bits()));
        return;
    }
    for (int y = 0; y < image.height(); ++y) {
        // Indices are packed width apart, whatever the image's row padding: with width 5, row 2
        // starts at index 10.
        LookupPixels(kernel_, indices.subspan(std::size_t(y) * std::size_t(width), std::size_t(width)), table,
                     reinterpret_cast<std::uint32_t*>(image.scanLine(y)));
    }
}

}  // namespace gradient
