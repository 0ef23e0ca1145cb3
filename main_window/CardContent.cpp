/*
 * Gathers a card's content from the window as it stands. Names and colours are read back from the
 * captions and swatches, the gradient and its surface from the panel, and the layering plan is
 * worked out on each call. Both the plan's title and its list of steps come from that one answer.
 */
#include "main_window/CardContent.h"

#include "main_window/ProgUnit.h"
#include "main_window/WindowActions.h"
#include "pencil_tools/ColourToolsOff.h"
#include "pencil_tools/OwnedSet.h"
#include "pencil_tools/PencilColours.h"
#include "pencil_tools/PencilRows.h"
#include "pencil_tools/PencilsBetween.h"
#include "pencil_tools/PencilsBetweenWindow.h"

#include <QSpinBox>

namespace {

TCardPencil Shown(const TShape* swatch, const TLabel* caption) { return {caption->Caption(), swatch->BrushColor()}; }

// The plan as the tool window shows it: its step count, else the one it starts with.
int PlanSteps(const TMyForm& f)
{
    // The tool window may not exist; once it does, its spin box decides, so card and window use
    // the same step count.
    const TPencilsBetweenWindow* window = f.WindowActions->PencilsBetweenWindow();
    return window ? window->Steps()->value() : kDefaultPlanSteps;
}

std::vector<TCardRun> StepsOf(const TLayeringPlan& plan)
{
    std::vector<TCardRun> steps;
    for (const TPlanStep& step : plan.steps)
        steps.push_back({{PencilName(step.entry), PencilColor(step.entry)},
                         BandsText(step.firstBand, step.lastBand),
                         DeltaEText(step.meanDeltaE) + QStringLiteral(" / ") + DecimalText(step.maxDeltaE)});
    return steps;
}

QString PlanTitle(const TLayeringPlan& plan, const TPencilSet& among)
{
    // The three values go in with one arg call, so a percent sign inside one is not taken for a
    // placeholder. The last is empty for the full set, else for 24 pencils " (24 eigen)".
    return QStringLiteral("Laagplan: %1, gemiddeld %2%3")
        .arg(CountedText(plan.steps.size(), "stap", "stappen"), DeltaEText(plan.meanDeltaE),
             among.all() ? QString() : QStringLiteral(" (%1 eigen)").arg(among.count()));
}

}  // namespace

TCardContent CardOf(const TMyForm& f)
{
    const TGradientPanel& panel = *f.GradientPanel1;
    const TGradient gradient = panel.Gradient();
    const TPencilSet& among = f.WindowActions->OwnedPencils().Pencils();
    // With the colour tools off this keeps its initial state, and the title and steps are still
    // built from it.
    TBetweenAnswer answer;
    if (ColourToolsOn(&f))
        AnswerBetween(gradient, among, PlanSteps(f), answer);
    // Designated initialisers must follow the order in which TCardContent declares its members.
    return {
        .left = Shown(f.Shape1, f.lbKleur1),
        .right = Shown(f.Shape2, f.lbKleur2),
        .gradient = gradient,
        .panel = panel.Surface(),
        .tones = {Shown(f.Shape3, f.lbLicht), Shown(f.Shape4, f.lbMiddel), Shown(f.Shape5, f.lbDonker)},
        .toneCaption = f.lbLMD->Caption(),
        .betweenTitle = PlanTitle(answer.plan, among),
        .between = StepsOf(answer.plan),
    };
}
