/*
 * Turns a gradient into pencil answers: its band colours, then a table of differences, then the
 * nearest-pencil runs and the layering plan drawn from that table. AnswerBetween fills the costs
 * first, since runs and plan both read them. ReplanBetween uses them again and so needs an earlier
 * AnswerBetween.
 */
#include "pencil_tools/PencilsBetween.h"

#include "controls/GradientGeometry.h"
#include "pencil_tools/PencilColours.h"
#include "pencil_tools/PencilRows.h"

std::vector<TColor> PanelBandColours(const TGradient& gradient)
{
    std::vector<TColor> bands(gradient.Count);
    gradient::BandColors(gradient::EndsFor(gradient.Direction, gradient.ColorFrom, gradient.ColorTo), gradient.Count,
                         bands);
    return bands;
}

std::vector<TPencilRun> PencilsBetween(const TGradient& gradient, const TPencilSet& among)
{
    return PencilRuns(PanelBandColours(gradient), among);
}

void AnswerBetween(const TGradient& gradient, const TPencilSet& among, int steps, TBetweenAnswer& answer)
{
    BandCostsOf(PanelBandColours(gradient), among, answer.costs);
    answer.runs = PencilRuns(answer.costs);
    ReplanBetween(answer, steps);
}

void ReplanBetween(TBetweenAnswer& answer, int steps)
{
    // With fewer steps than the most, a second plan is made just for its hint; at the most, the
    // plan's own hint serves.
    answer.plan = LayeringPlan(answer.costs, steps);
    // The hint looks past the steps asked for: the most steps' plan knows every count's mean.
    answer.hint = steps == kMaxPlanSteps ? answer.plan.hint : LayeringPlan(answer.costs, kMaxPlanSteps).hint;
}

QString PlanText(const TLayeringPlan& plan)
{
    QString text;
    for (const TPlanStep& step : plan.steps)
        text += PencilName(step.entry) + QLatin1Char('\t') + HexCode(PencilColor(step.entry)) + QLatin1Char('\t') +
                BandsText(step.firstBand, step.lastBand) + QLatin1Char('\n');
    return text;
}
