#include "colour/NearestPencil.h"

#include "colour/PencilLab.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace {

// CIEDE2000's lightness weight S_L of two lightnesses, written as LittleCMS writes it, so that
// |dL| / S_L is the number the library squares as the sum's first term.
double WeightL(double first, double second)
{
    const double m = (second + first) / 2 - 50;
    return 1 + (0.015 * (m * m)) / std::sqrt(20 + m * m);
}

// Lower bounds on the library's CIEDE2000, cheap enough to drop most pencils before the library
// is asked. The sum under the root is (dL/SL)^2 + u^2 + v^2 + RT u v with u = dC'/SC and
// v = dH'/SH. Since |RT| <= RC sin 60 deg, the last three terms are at least
// (1 - RC sin 60 deg / 2)(u^2 + v^2) >= 0, so the difference is at least |dL| / SL. And as
// SH <= SC (T never exceeds 3) and dC'^2 + dH'^2 is the squared distance of the two points
// (a', b), u^2 + v^2 >= ((1 + G)^2 da^2 + db^2) / SC^2. The library's rounding differs from
// these by a few units in the last place; a bound is trusted only with a margin far wider.
constexpr double kMargin = 1e-9;
constexpr double kSin60Above = 0.8660255;  // sin 60 deg rounded up

bool CannotWin(double bound, double best) { return bound > best * (1 + kMargin); }

// sqrt(a^2 + b^2) as the library writes it; std::hypot's care for overflow costs several times more.
double Modulus(double a, double b) { return std::sqrt(a * a + b * b); }

// C^7 / (C^7 + 25^7), the chroma weight both G and RC are made of.
double ChromaWeight(double c)
{
    constexpr double k25To7 = 6103515625.0;
    const double c2 = c * c;
    const double c7 = c2 * c2 * c2 * c;
    return c7 / (c7 + k25To7);
}

struct TPencilPoint {
    int entry;
    double L, a, b, c;
};

// The squared lower bound of the pair's difference from its chroma and hue; cand is a pencil.
double ChromaBoundSquared(const TLab& colour, double chroma, const TPencilPoint& cand)
{
    const double g = 1 + 0.5 * (1 - std::sqrt(ChromaWeight((chroma + cand.c) / 2)));
    const double c1 = Modulus(g * colour.a, colour.b);
    const double c2 = Modulus(g * cand.a, cand.b);
    const double meanC = (c1 + c2) / 2;
    const double sc = 1 + 0.045 * meanC;
    const double rc = 2 * std::sqrt(ChromaWeight(meanC));
    const double da = g * (cand.a - colour.a);
    const double db = cand.b - colour.b;
    return (1 - kSin60Above * rc / 2) * (da * da + db * db) / (sc * sc);
}

// CIEDE2000 worked out as LittleCMS works it out, step for step, with cheaper arithmetic (powers
// as products, the four cosines of T from one sine and cosine). It differs from the library's by
// rounding only, except where the two hues lie nearly opposite: there the library's branch on
// 180 degrees may go the other way, and no estimate is given.
std::optional<double> EstimateDeltaE2000(const TLab& colour, double chroma, const TPencilPoint& cand)
{
    constexpr double kDegree = std::numbers::pi / 180;
    const auto hueOf = [](double b, double a) {
        double h = (a == 0 && b == 0) ? 0.0 : std::atan2(b, a) / kDegree;
        while (h > 360)
            h -= 360;
        while (h < 0)
            h += 360;
        return h;
    };
    const double g = 1 + 0.5 * (1 - std::sqrt(ChromaWeight((chroma + cand.c) / 2)));
    const double a1 = g * colour.a;
    const double a2 = g * cand.a;
    const double c1 = Modulus(a1, colour.b);
    const double c2 = Modulus(a2, cand.b);
    const double h1 = hueOf(colour.b, a1);
    const double h2 = hueOf(cand.b, a2);
    const double diff = h2 - h1;
    if (std::fabs(std::fabs(diff) - 180) < 1e-4)
        return std::nullopt;
    const double sum = h2 + h1;
    const double meanH = std::fabs(diff) <= 180 ? sum / 2 : sum < 360 ? (sum + 360) / 2 : (sum - 360) / 2;
    const double dh = diff < -180 ? diff + 360 : diff > 180 ? diff - 360 : diff;
    const double dL = cand.L - colour.L;
    const double dC = c2 - c1;
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(dh * kDegree / 2);

    // T = 1 - 0.17 cos(h - 30) + 0.24 cos 2h + 0.32 cos(3h + 6) - 0.2 cos(4h - 63)
    const double ch = std::cos(meanH * kDegree);
    const double sh = std::sin(meanH * kDegree);
    const double c2h = 2 * ch * ch - 1, s2h = 2 * sh * ch;
    const double c3h = ch * (4 * ch * ch - 3), s3h = sh * (3 - 4 * sh * sh);
    const double c4h = 2 * c2h * c2h - 1, s4h = 2 * s2h * c2h;
    const double t = 1 - 0.17 * (ch * std::cos(30 * kDegree) + sh * std::sin(30 * kDegree)) + 0.24 * c2h +
                     0.32 * (c3h * std::cos(6 * kDegree) - s3h * std::sin(6 * kDegree)) -
                     0.2 * (c4h * std::cos(63 * kDegree) + s4h * std::sin(63 * kDegree));

    const double sl = WeightL(colour.L, cand.L);
    const double meanC = (c1 + c2) / 2;
    const double sc = 1 + 0.045 * meanC;
    const double sHue = 1 + 0.015 * meanC * t;
    const double rotation = 30 * std::exp(-((meanH - 275) / 25) * ((meanH - 275) / 25));
    const double rt = -std::sin(2 * rotation * kDegree) * 2 * std::sqrt(ChromaWeight(meanC));
    const double u = dC / sc;
    const double v = dH / sHue;
    return std::sqrt(std::max(0.0, (dL / sl) * (dL / sl) + u * u + v * v + rt * u * v));
}

// An estimate is trusted within this much of the library's value, far beyond its rounding.
constexpr double kEstimateSlack = 1e-9;

struct TLightnessOrder {
    std::array<TPencilPoint, kPencilCount> pencils;  // by lightness, then entry
    std::array<double, kPencilCount> L;
};

const TLightnessOrder& LightnessOrder()
{
    static const TLightnessOrder order = [] {
        const auto& labs = PencilLabs();
        TLightnessOrder o;
        for (int entry = 1; entry <= kPencilCount; ++entry) {
            const TLab& lab = labs[std::size_t(entry - 1)];
            o.pencils[std::size_t(entry - 1)] = {entry, lab.L, lab.a, lab.b, Modulus(lab.a, lab.b)};
        }
        std::stable_sort(o.pencils.begin(), o.pencils.end(),
                         [](const TPencilPoint& x, const TPencilPoint& y) { return x.L < y.L; });
        for (std::size_t i = 0; i < o.pencils.size(); ++i)
            o.L[i] = o.pencils[i].L;
        return o;
    }();
    return order;
}

// The plain search's rule: a smaller difference wins, and of equal ones the lower entry.
bool Better(const TPencilMatch& candidate, const TPencilMatch& best)
{
    return candidate.deltaE < best.deltaE || (candidate.deltaE == best.deltaE && candidate.entry < best.entry);
}

}  // namespace

TPencilMatch NearestPencilPlain(const TLab& colour)
{
    const auto& labs = PencilLabs();
    TPencilMatch best{0, std::numeric_limits<double>::infinity()};
    for (int entry = 1; entry <= kPencilCount; ++entry) {
        const double d = DeltaE2000(colour, labs[std::size_t(entry - 1)]);
        if (d < best.deltaE)
            best = {entry, d};
    }
    return best;
}

TPencilMatch NearestPencil(const TLab& colour, int hint)
{
    const auto& labs = PencilLabs();
    const TLightnessOrder& order = LightnessOrder();
    const double chroma = Modulus(colour.a, colour.b);

    // What the winner's difference can be at most: the hint's, while the estimates shrink it.
    double ceiling = std::numeric_limits<double>::infinity();
    const auto lower = [&](double estimate) { return estimate * (1 - kEstimateSlack) - kEstimateSlack; };
    double ceilingSquared = ceiling;
    const auto tighten = [&](double estimate) {
        ceiling = std::min(ceiling, estimate * (1 + kEstimateSlack) + kEstimateSlack);
        ceilingSquared = ceiling * ceiling * (1 + kMargin);
    };
    if (hint >= 1 && hint <= kPencilCount) {
        const auto it = std::find_if(order.pencils.begin(), order.pencils.end(),
                                     [&](const TPencilPoint& p) { return p.entry == hint; });
        if (const auto estimate = EstimateDeltaE2000(colour, chroma, *it))
            tighten(*estimate);
        else
            ceiling = DeltaE2000(colour, labs[std::size_t(hint - 1)]);
        ceilingSquared = ceiling * ceiling * (1 + kMargin);
    }

    // The pencils no bound rules out, each with a lower bound of its difference.
    struct TCandidate {
        double bound;
        int entry;
    };
    std::array<TCandidate, kPencilCount> candidates;
    std::size_t n = 0;
    // The largest S_L any pencil can give with this colour: S_L grows with the distance of the
    // mean lightness from 50, so it is largest at the lightest or the darkest pencil.
    const double widest =
        std::max(WeightL(colour.L, order.L.front()), WeightL(colour.L, order.L.back())) * (1 + kMargin);
    const int count = int(order.L.size());
    int above = int(std::lower_bound(order.L.begin(), order.L.end(), colour.L) - order.L.begin());
    int below = above - 1;
    while (below >= 0 || above < count) {
        // The next pencil outwards in lightness, from either side.
        const bool takeAbove = below < 0 || (above < count && order.L[std::size_t(above)] - colour.L <=
                                                                  colour.L - order.L[std::size_t(below)]);
        const TPencilPoint& pencil = order.pencils[std::size_t(takeAbove ? above++ : below--)];
        const double dL = std::fabs(pencil.L - colour.L);
        // Every pencil still to come lies at least this far away in lightness.
        if (CannotWin(dL / widest, ceiling))
            break;
        // First with the widest S_L and the bounds' weakest factors (1 + G >= 1, C' <= 1.5 C,
        // RC <= 2), which need no root; then as they are for this pair.
        const double da = pencil.a - colour.a;
        const double db = pencil.b - colour.b;
        const double widestSc = 1 + 0.045 * 1.5 * (chroma + pencil.c) / 2;
        const double rough =
            (dL / widest) * (dL / widest) + (1 - kSin60Above) * (da * da + db * db) / (widestSc * widestSc);
        if (CannotWin(rough, ceilingSquared))
            continue;
        const double lightness = dL / WeightL(colour.L, pencil.L);
        if (CannotWin(lightness, ceiling))
            continue;
        double bound = std::sqrt(lightness * lightness + ChromaBoundSquared(colour, chroma, pencil));
        if (CannotWin(bound, ceiling))
            continue;
        if (const auto estimate = EstimateDeltaE2000(colour, chroma, pencil)) {
            bound = std::max(bound, lower(*estimate));
            tighten(*estimate);
        }
        if (!CannotWin(bound, ceiling))
            candidates[n++] = {bound, pencil.entry};
    }

    // Then the library's difference, most promising first, until no bound can win.
    std::sort(candidates.begin(), candidates.begin() + std::ptrdiff_t(n),
              [](const TCandidate& x, const TCandidate& y) { return x.bound < y.bound; });
    TPencilMatch best{0, std::numeric_limits<double>::infinity()};
    for (std::size_t i = 0; i < n && !CannotWin(candidates[i].bound, best.deltaE); ++i) {
        const TPencilMatch candidate{candidates[i].entry,
                                     DeltaE2000(colour, labs[std::size_t(candidates[i].entry - 1)])};
        if (Better(candidate, best))
            best = candidate;
    }
    return best;
}

std::vector<TPencilMatch> NearestPencils(const TLab& colour, int k)
{
    const auto& labs = PencilLabs();
    std::vector<TPencilMatch> all;
    all.reserve(kPencilCount);
    for (int entry = 1; entry <= kPencilCount; ++entry)
        all.push_back({entry, DeltaE2000(colour, labs[std::size_t(entry - 1)])});
    const auto n = std::size_t(std::clamp(k, 0, kPencilCount));
    std::partial_sort(all.begin(), all.begin() + std::ptrdiff_t(n), all.end(), Better);
    all.resize(n);
    return all;
}
