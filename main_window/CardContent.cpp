#include "main_window/CardContent.h"

#include "main_window/ProgUnit.h"
#include "pencil_tools/ColourToolsOff.h"
#include "pencil_tools/PencilColours.h"
#include "pencil_tools/PencilRows.h"
#include "pencil_tools/PencilsBetween.h"

namespace {

TCardPencil Shown(const TShape* swatch, const TLabel* caption) { return {caption->Caption(), swatch->BrushColor()}; }

std::vector<TCardRun> BetweenOf(const TGradient& gradient)
{
    std::vector<TCardRun> runs;
    for (const TPencilRun& run : PencilsBetween(gradient))
        runs.push_back({{PencilName(run.entry), PencilColor(run.entry)},
                        BandsText(run.firstBand, run.lastBand),
                        DeltaEText(run.maxDeltaE)});
    return runs;
}

}  // namespace

TCardContent CardOf(const TMyForm& f)
{
    const TGradientPanel& panel = *f.GradientPanel1;
    const TGradient gradient = panel.Gradient();
    return {
        .left = Shown(f.Shape1, f.lbKleur1),
        .right = Shown(f.Shape2, f.lbKleur2),
        .gradient = gradient,
        .panel = panel.Surface(),
        .tones = {Shown(f.Shape3, f.lbLicht), Shown(f.Shape4, f.lbMiddel), Shown(f.Shape5, f.lbDonker)},
        .toneCaption = f.lbLMD->Caption(),
        .between = ColourToolsOn(&f) ? BetweenOf(gradient) : std::vector<TCardRun>{},
    };
}
