#include "pencil_tools/PencilsBetween.h"

#include "controls/GradientGeometry.h"

std::vector<TColor> PanelBandColours(const TGradient& gradient)
{
    std::vector<TColor> bands(gradient.Count);
    gradient::BandColors(gradient::EndsFor(gradient.Direction, gradient.ColorFrom, gradient.ColorTo), gradient.Count,
                         bands);
    return bands;
}

std::vector<TPencilRun> PencilsBetween(const TGradient& gradient) { return PencilRuns(PanelBandColours(gradient)); }
