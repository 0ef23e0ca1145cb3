#pragma once
// Which colour each pixel of a gradient takes, as an index into the paint's colours: one byte a
// pixel. It depends on the size, the count and the direction only, so a change of colours, the
// panel's everyday repaint, looks the pixels up again without working out the shapes.

#include "controls/BandLookup.h"
#include "controls/GradientTypes.h"

#include <optional>
#include <span>
#include <vector>

namespace gradient {

// Index i < count is band i, whose first is also the start colour; kClosingIndex is the closing
// colour, which is also band 254 of 255; kUnpaintedIndex a pixel no fill covers.
inline constexpr std::uint8_t kClosingIndex = 254;

struct TShapeKey {
    int width = 0;
    int height = 0;
    TCountOfColor count = 0;
    TDirection direction = TopToBottom;

    friend bool operator==(const TShapeKey&, const TShapeKey&) = default;
};

class TBandMap {
public:
    // The index of every pixel, row after row, Width a row; worked out anew only when the shape
    // differs from the last one asked for.
    std::span<const std::uint8_t> For(const TShapeKey& shape);

private:
    std::optional<TShapeKey> shape_;
    std::vector<std::uint8_t> indices_;
};

// The colours of one paint, by index.
TColourTable ColourTable(const TGradient& gradient);

}  // namespace gradient
