#include "colour/NearestPencil.h"

#include "colour/PencilLab.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// Lower bounds of the library's CIEDE2000 (kL = kC = kH = 1), so that most pencils are dropped
// without asking it. Its square is (dL'/SL)^2 + u^2 + v^2 + RT u v with u = dC'/SC, v = dH'/SH.
// (1) L' = L, so dL' = dL, and SL depends only on the mean lightness M. RC <= 2 and the rotation
//     is at most 30 degrees, so |RT| <= 2 sin 60 deg = sqrt 3; with |u v| <= (u^2 + v^2) / 2 the
//     last three terms are at least (1 - sqrt 3 / 2)(u^2 + v^2) >= 0: the difference is at least
//     |dL| / SL.
// (2) dH' = 2 sqrt(C1' C2') sin(dh' / 2), so dC'^2 + dH'^2 = C1'^2 + C2'^2 - 2 C1' C2' cos dh', the
//     squared distance of the points (a', b) = ((1 + G) a, b): at least da^2 + db^2, as G >= 0.
//     SH = 1 + 0.015 C' T with T <= 1 + 0.17 + 0.24 + 0.32 + 0.2 < 3, so SH <= SC = 1 + 0.045 C',
//     C' being the mean of C1' and C2'; and C' <= 1.5 C as G <= 1/2. So
//     u^2 + v^2 >= (da^2 + db^2) / (1 + 0.0675 C)^2, C the mean of the two CIELAB chromas.
// (2) pays: without it the pencils between a new pair cost about 2.0 full repaints of the window
// in handler_bench, with it about 1.3.
constexpr double kChromaShare = 1 - 0.8660254037844386;  // 1 - sqrt 3 / 2
constexpr double kWidestChromaWeight = 0.045 * 1.5;

// SL = 1 + 0.015 (M - 50)^2 / sqrt(20 + (M - 50)^2) of two lightnesses.
double WeightL(double first, double second)
{
    const double m = (first + second) / 2 - 50;
    return 1 + 0.015 * (m * m) / std::sqrt(20 + m * m);
}

// The library rounds, so a bound only rules a pencil out when it is above the best difference by
// far more than rounding.
double Limit(double best) { return best * (1 + 1e-9) + 1e-12; }

struct TPencilPoint {
    int entry;
    double L, a, b, chroma;
};

// The pencils by lightness (then entry), for a walk outwards from a colour's lightness.
struct TLightnessOrder {
    std::array<TPencilPoint, kPencilCount> pencils;
    std::array<double, kPencilCount> L;
};

const TLightnessOrder& LightnessOrder()
{
    static const TLightnessOrder order = [] {
        const auto& labs = PencilLabs();
        TLightnessOrder o;
        for (int entry = 1; entry <= kPencilCount; ++entry) {
            const TLab& lab = labs[std::size_t(entry - 1)];
            o.pencils[std::size_t(entry - 1)] = {entry, lab.L, lab.a, lab.b, std::sqrt(lab.a * lab.a + lab.b * lab.b)};
        }
        std::stable_sort(o.pencils.begin(), o.pencils.end(),
                         [](const TPencilPoint& x, const TPencilPoint& y) { return x.L < y.L; });
        for (std::size_t i = 0; i < o.pencils.size(); ++i)
            o.L[i] = o.pencils[i].L;
        return o;
    }();
    return order;
}

// The pencil of the set nearest in lightness to L; none when the set is empty.
int NearestInLightness(const TLightnessOrder& order, const TPencilSet& among, double L)
{
    int nearest = 0;
    double gap = std::numeric_limits<double>::infinity();
    for (const TPencilPoint& pencil : order.pencils)
        if (Holds(among, pencil.entry) && (nearest == 0 || std::fabs(pencil.L - L) < gap)) {
            nearest = pencil.entry;
            gap = std::fabs(pencil.L - L);
        }
    return nearest;
}

// The plain search's rule: a smaller difference wins, and of equal ones the lower entry.
bool Better(const TPencilMatch& candidate, const TPencilMatch& best)
{
    return candidate.deltaE < best.deltaE || (candidate.deltaE == best.deltaE && candidate.entry < best.entry);
}

}  // namespace

TPencilMatch NearestPencilPlain(const TLab& colour, const TPencilSet& among)
{
    if (!ColourWorks() || among.none())
        return {};
    const auto& labs = PencilLabs();
    TPencilMatch best{0, std::numeric_limits<double>::infinity()};
    for (int entry : EntriesOf(among)) {
        const double d = DeltaE2000(colour, labs[std::size_t(entry - 1)]);
        if (d < best.deltaE)
            best = {entry, d};
    }
    return best;
}

TPencilMatch NearestPencil(const TLab& colour, int hint, const TPencilSet& among)
{
    if (!ColourWorks() || among.none())
        return {};
    const auto& labs = PencilLabs();
    const TLightnessOrder& order = LightnessOrder();
    const int count = int(order.L.size());
    int above = int(std::lower_bound(order.L.begin(), order.L.end(), colour.L) - order.L.begin());
    int below = above - 1;
    // Without a hint, the pencil of the set nearest in lightness sets the first limit.
    if (!Holds(among, hint))
        hint = NearestInLightness(order, among, colour.L);
    TPencilMatch best{hint, DeltaE2000(colour, labs[std::size_t(hint - 1)])};

    // The pencils the bounds do not rule out, with their bounds squared.
    struct TCandidate {
        double boundSquared;
        int entry;
    };
    std::array<TCandidate, kPencilCount> candidates;
    std::size_t n = 0;
    const double limit = Limit(best.deltaE);
    const double limitSquared = limit * limit;
    const double chroma = std::sqrt(colour.a * colour.a + colour.b * colour.b);
    // SL grows with the distance of the mean lightness from 50, so of all pencils the lightest or
    // the darkest gives the widest.
    const double widest = std::max(WeightL(colour.L, order.L.front()), WeightL(colour.L, order.L.back()));
    while (below >= 0 || above < count) {
        // The next pencil outwards in lightness, from either side.
        const bool takeAbove = below < 0 || (above < count && order.L[std::size_t(above)] - colour.L <=
                                                                  colour.L - order.L[std::size_t(below)]);
        const TPencilPoint& pencil = order.pencils[std::size_t(takeAbove ? above++ : below--)];
        const double dL = std::fabs(pencil.L - colour.L);
        // Every pencil still to come lies at least this far away in lightness.
        if (dL / widest > limit)
            break;
        if (pencil.entry == hint || !Holds(among, pencil.entry))
            continue;
        const double da = pencil.a - colour.a;
        const double db = pencil.b - colour.b;
        const double sc = 1 + kWidestChromaWeight * (chroma + pencil.chroma) / 2;
        const double chromaPart = kChromaShare * (da * da + db * db) / (sc * sc);
        // First with the widest SL, which needs no root; then with the pair's own.
        if ((dL / widest) * (dL / widest) + chromaPart > limitSquared)
            continue;
        const double lightness = dL / WeightL(colour.L, pencil.L);
        const double boundSquared = lightness * lightness + chromaPart;
        if (boundSquared <= limitSquared)
            candidates[n++] = {boundSquared, pencil.entry};
    }

    // Then the library's difference, most promising first, until no bound can win.
    std::sort(candidates.begin(), candidates.begin() + std::ptrdiff_t(n),
              [](const TCandidate& x, const TCandidate& y) { return x.boundSquared < y.boundSquared; });
    for (std::size_t i = 0; i < n; ++i) {
        const double reach = Limit(best.deltaE);
        if (candidates[i].boundSquared > reach * reach)
            break;
        const TPencilMatch candidate{candidates[i].entry,
                                     DeltaE2000(colour, labs[std::size_t(candidates[i].entry - 1)])};
        if (Better(candidate, best))
            best = candidate;
    }
    return best;
}

std::vector<TPencilMatch> NearestPencils(const TLab& colour, int k, const TPencilSet& among)
{
    if (!ColourWorks())
        return {};
    const auto& labs = PencilLabs();
    std::vector<TPencilMatch> all;
    all.reserve(among.count());
    for (int entry : EntriesOf(among))
        all.push_back({entry, DeltaE2000(colour, labs[std::size_t(entry - 1)])});
    const auto n = std::size_t(std::clamp(k, 0, int(all.size())));
    std::partial_sort(all.begin(), all.begin() + std::ptrdiff_t(n), all.end(), Better);
    all.resize(n);
    return all;
}
