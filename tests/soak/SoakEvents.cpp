/*
 * Draws one kind of event from a weighted table and sends it at once. The draw comes from the
 * soak's seeded generator, so changing a weight or the order of the table changes what a seed
 * replays.
 */
#include "tests/soak/SoakEvents.h"

namespace {

struct EventKind {
    int weight;
    Event (*send)(SoakContext&);
};

// Weights favour what changes the pencils; the modal box and resizes are slower and rarer.
constexpr EventKind kKinds[] = {
    {8, ClickStep},          {5, ClickMainColour},
    {2, ClickRandomPair},    {1, ClickScheme},
    {3, ClickGradientStyle}, {1, ClickHelp},
    {1, ClickLink},          {5, ChooseByMouse},
    {4, ChooseByKeyboard},   {10, TypeKeys},
    {4, PasteText},          {1, ResizeWindow},
    {2, WheelOverList},      {2, TogglePencilsBetween},
    {1, CopyPencilsBetween}, {2, UseNearestPencil},
    {2, CopyColours},        {1, SaveCardToFolder},
    {2, UseMyPencils},       {1, UseLayeringPlan},
    {1, UseReference},
};

constexpr int TotalWeight()
{
    int total = 0;
    for (const EventKind& kind : kKinds)
        total += kind.weight;
    return total;
}

}  // namespace

Event RandomEvent(SoakContext& soak)
{
    // Walks the table by subtracting weights: of 59 in total, a pick of 9 passes ClickStep (8),
    // leaves 1, and lands in ClickMainColour (5).
    int pick = Below(soak.rng, TotalWeight());
    for (const EventKind& kind : kKinds) {
        if (pick < kind.weight)
            return kind.send(soak);
        pick -= kind.weight;
    }
    return kKinds[0].send(soak);
}
