// The owned pencils for a picture: the quality of the search against the usual pipeline of palette
// tools and against the best of 20 searches from random starts, and the time from a 24-megapixel
// JPEG to its palette of 12 against the toolkit decoding that file alone, side by side; and how
// long the window "Referentie" keeps input waiting while it reads and searches that photograph.
//
//   QT_QPA_PLATFORM=offscreen build/bench/palette_bench
//
// The pictures are made here, not downloaded, and are made to behave as photographs do where it
// matters to a palette: large smooth areas (a sky's gradient, shaded skin, a lit wall), textures
// (grass, foliage, wood grain, hair) from several octaves of value noise, hard and soft edges of
// objects, a sensor's noise of a few levels on every pixel, and then a camera's JPEG at quality 90
// (4:2:0 chroma, block artefacts) decoded back. The 24-megapixel one carries a Display P3
// profile, as a phone's photographs do, so that its time includes the colour conversion.

#include "app/MemoryArena.h"
#include "colour/Palette.h"
#include "colour/PencilLab.h"
#include "pencil_tools/OwnedSet.h"
#include "pencil_tools/Picture.h"
#include "pencil_tools/PictureRepaint.h"
#include "pencil_tools/ReferenceWindow.h"

#include <QApplication>
#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <numeric>
#include <random>
#include <stop_token>
#include <thread>
#include <vector>

namespace {

constexpr int kStarts = 20;
constexpr int kSpeedRounds = 5;
constexpr int kPaletteColours = 12;
constexpr int kJpegQuality = 90;
// Input arrives at the window's thread about this often while the pointer moves.
constexpr auto kInputEvery = std::chrono::milliseconds(2);
// The longest the window may keep input waiting.
constexpr auto kAnswerWithin = std::chrono::milliseconds(50);
// Sets of pencils are judged on every pixel, through a histogram of six bits a channel: finer
// than the program's, each bin at the mean of its pixels.
constexpr int kJudgeBits = 6;

struct TRgb {
    double r, g, b;
};

TRgb Mix(const TRgb& a, const TRgb& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

TRgb Scale(const TRgb& c, double f) { return {c.r * f, c.g * f, c.b * f}; }

double Hash(int x, int y, int seed)
{
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + std::uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return double(h ^ (h >> 16)) / 4294967295.0;
}

// Smooth noise of one octave on a grid of cells, then several octaves: textures and soft shapes.
double ValueNoise(double x, double y, int seed)
{
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    const double fx = x - ix, fy = y - iy;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double top = Hash(ix, iy, seed) + (Hash(ix + 1, iy, seed) - Hash(ix, iy, seed)) * sx;
    const double bottom = Hash(ix, iy + 1, seed) + (Hash(ix + 1, iy + 1, seed) - Hash(ix, iy + 1, seed)) * sx;
    return top + (bottom - top) * sy;
}

double Fractal(double x, double y, int seed)
{
    double sum = 0, amplitude = 0.5;
    for (int octave = 0; octave < 4; ++octave, amplitude /= 2, x *= 2, y *= 2)
        sum += amplitude * ValueNoise(x, y, seed + octave);
    return sum / 0.9375;
}

// A scene as a colour at each point of the unit square (u across, v down), aspect = width/height.
using TScene = std::function<TRgb(double u, double v, double aspect)>;

TRgb Landscape(double u, double v, double aspect)
{
    const double horizon = 0.45 + 0.08 * Fractal(u * 3 * aspect, 0.5, 11);
    if (v < horizon) {
        const TRgb sky = Mix({40, 90, 190}, {190, 215, 240}, v / horizon);
        const double sun = std::exp(-(std::pow((u - 0.7) * aspect, 2) + std::pow(v - 0.3, 2)) / 0.01);
        const double cloud = std::max(0.0, Fractal(u * 4 * aspect, v * 8, 3) - 0.55) * 2.5;
        return Mix(Mix(sky, {255, 245, 220}, sun), {245, 245, 245}, cloud);
    }
    const double depth = (v - horizon) / (1 - horizon);
    const double grass = Fractal(u * 60 * aspect, v * 60, 5);
    TRgb ground = Mix({70, 110, 60}, {40, 85, 25}, depth);
    ground = Mix(ground, {150, 140, 70}, grass * 0.6);
    const double path = std::exp(-std::pow((u - 0.5 - 0.25 * depth) * aspect / (0.04 + 0.2 * depth), 2));
    return Scale(Mix(ground, {170, 150, 120}, path), 0.7 + 0.5 * depth);
}

TRgb Portrait(double u, double v, double aspect)
{
    const TRgb background = Mix({60, 45, 40}, {25, 20, 22}, u + 0.3 * Fractal(u * 3, v * 3, 21));
    const double x = (u - 0.5) * aspect, y = v - 0.45;
    const double face = x * x / 0.05 + y * y / 0.09;
    const double hair = x * x / 0.08 + (y + 0.08) * (y + 0.08) / 0.12;
    const double shoulders = v > 0.78 ? std::abs(x) / (0.1 + (v - 0.78) * 2) : 9;
    if (face < 1) {
        const double light = 1.1 - 0.35 * (x + 0.25) * 2 - 0.2 * face;
        TRgb skin = Scale({225, 170, 140}, light);
        const double cheeks = std::exp(-(std::pow(std::abs(x) - 0.12, 2) + std::pow(y - 0.05, 2)) / 0.004);
        skin = Mix(skin, {215, 120, 110}, 0.35 * cheeks);
        const double eyes = std::exp(-(std::pow(std::abs(x) - 0.09, 2) + std::pow(y + 0.06, 2) * 4) / 0.0006);
        return Mix(skin, {50, 40, 35}, eyes);
    }
    if (hair < 1)
        return Scale({90, 55, 30}, 0.6 + 0.6 * Fractal(u * 200, v * 20, 23));
    if (shoulders < 1)
        return Mix({30, 60, 110}, {20, 35, 70}, u + 0.2 * Fractal(u * 30, v * 30, 25));
    return background;
}

TRgb StillLife(double u, double v, double aspect)
{
    if (v > 0.65) {  // a wooden table
        const double grain = std::sin((u * 40 + 6 * Fractal(u * 4, v * 30, 31)) * 3.14159);
        return Scale(Mix({140, 90, 50}, {95, 55, 30}, 0.5 + 0.5 * grain), 1.2 - 0.4 * v);
    }
    TRgb colour = Mix({200, 195, 180}, {120, 115, 105}, u * 0.7 + v * 0.3);  // a lit wall
    struct TFruit {
        double x, y, r;
        TRgb c;
    };
    constexpr TFruit fruits[] = {{0.3, 0.58, 0.12, {200, 30, 30}},
                                 {0.5, 0.6, 0.1, {240, 140, 20}},
                                 {0.68, 0.57, 0.13, {230, 210, 40}},
                                 {0.84, 0.61, 0.08, {90, 160, 40}}};
    for (const TFruit& fruit : fruits) {
        const double dx = (u - fruit.x) * aspect, dy = v - fruit.y, d = std::sqrt(dx * dx + dy * dy) / fruit.r;
        if (d < 1) {
            const double shade = 1.05 - 0.5 * (dx + dy) / fruit.r - 0.2 * d;
            const double highlight =
                std::exp(-(std::pow(dx / fruit.r + 0.4, 2) + std::pow(dy / fruit.r + 0.4, 2)) / 0.02);
            colour = Mix(Scale(fruit.c, shade), {255, 250, 240}, highlight);
        }
    }
    return colour;
}

TRgb Flowers(double u, double v, double aspect)
{
    const double leaves = Fractal(u * 25 * aspect, v * 25, 41);
    TRgb colour = Mix({20, 50, 15}, {110, 160, 60}, leaves);
    constexpr TRgb petals[] = {{220, 30, 80}, {250, 200, 30}, {140, 60, 200}, {250, 250, 245}, {240, 100, 20}};
    const double cell = 12;
    const int cx = int(u * cell * aspect), cy = int(v * cell);
    for (int ny = cy - 1; ny <= cy + 1; ++ny)
        for (int nx = cx - 1; nx <= cx + 1; ++nx) {
            if (Hash(nx, ny, 43) < 0.35)
                continue;
            const double fx = (nx + Hash(nx, ny, 44)) / cell, fy = (ny + Hash(nx, ny, 45)) / cell;
            const double dx = u * aspect - fx, dy = v - fy, d = std::sqrt(dx * dx + dy * dy) * cell;
            const double petal = 0.45 + 0.12 * std::cos(5 * std::atan2(dy, dx) + 7 * Hash(nx, ny, 46));
            if (d < petal) {
                const TRgb c = petals[int(Hash(nx, ny, 47) * 5) % 5];
                colour = d < 0.12 ? TRgb{230, 170, 20} : Scale(c, 0.75 + 0.35 * d / petal);
            }
        }
    return colour;
}

QByteArray Jpeg(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", kJpegQuality);
    return bytes;
}

// The scene with a sensor's noise, as the JPEG a camera would write.
QByteArray Photograph(const TScene& scene, int width, int height, unsigned seed, bool displayP3)
{
    QImage image(width, height, QImage::Format_RGB32);
    std::mt19937 random(seed);
    std::normal_distribution<double> noise(0, 2.5);
    const double aspect = double(width) / height;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const TRgb c = scene((x + 0.5) / width, (y + 0.5) / height, aspect);
            const auto channel = [&](double value) {
                return std::clamp(int(std::lround(value + noise(random))), 0, 255);
            };
            line[x] = qRgb(channel(c.r), channel(c.g), channel(c.b));
        }
    }
    if (displayP3)
        image.setColorSpace(QColorSpace(QColorSpace::DisplayP3));
    return Jpeg(image);
}

double Seconds(const std::function<void()>& action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// The differences of the picture's colours to every owned pencil: how any set of pencils is judged.
struct TJudge {
    std::vector<TLab> labs;       // the colours of the picture
    std::vector<double> weights;  // their shares of it
    std::vector<float> deltaE;    // colour * pencils + pencil
    std::vector<int> entries;     // the owned pencils
    std::size_t Pencils() const { return entries.size(); }

    double MeanDeltaE(const std::vector<int>& chosen) const  // chosen: entries
    {
        double sum = 0;
        for (std::size_t i = 0; i < labs.size(); ++i) {
            float nearest = std::numeric_limits<float>::infinity();
            for (const int entry : chosen) {
                const auto at = std::lower_bound(entries.begin(), entries.end(), entry) - entries.begin();
                nearest = std::min(nearest, deltaE[i * Pencils() + std::size_t(at)]);
            }
            sum += weights[i] * nearest;
        }
        return sum;
    }
};

TJudge JudgeOf(const QImage& picture, const TPencilSet& owned)
{
    TJudge judge;
    judge.entries = EntriesOf(owned);
    const std::span<const std::uint32_t> pixels = PicturePixels(picture);
    constexpr int shift = 8 - kJudgeBits, mask = (1 << kJudgeBits) - 1;
    struct TSums {
        std::uint64_t count = 0, red = 0, green = 0, blue = 0;
    };
    std::vector<TSums> sums(std::size_t(1) << (3 * kJudgeBits));
    for (const std::uint32_t p : pixels) {
        TSums& bin = sums[((p >> (16 + shift)) & mask) << (2 * kJudgeBits) | ((p >> (8 + shift)) & mask) << kJudgeBits |
                          ((p >> shift) & mask)];
        ++bin.count;
        bin.red += (p >> 16) & 0xFF;
        bin.green += (p >> 8) & 0xFF;
        bin.blue += p & 0xFF;
    }
    std::vector<TColor> colours;
    for (const TSums& bin : sums)
        if (bin.count > 0) {
            const auto mean = [&](std::uint64_t sum) { return TColor((sum + bin.count / 2) / bin.count); };
            colours.push_back(mean(bin.red) | mean(bin.green) << 8 | mean(bin.blue) << 16);
            judge.weights.push_back(double(bin.count) / double(pixels.size()));
        }
    judge.labs.resize(colours.size());
    LabsOf(colours, judge.labs);
    for (const TLab& lab : judge.labs)
        for (const int entry : judge.entries)
            judge.deltaE.push_back(float(DeltaE2000(lab, PencilLabs()[std::size_t(entry - 1)])));
    return judge;
}

double Distance2(const TLab& a, const TLab& b)
{
    return (a.L - b.L) * (a.L - b.L) + (a.a - b.a) * (a.a - b.a) + (a.b - b.b) * (a.b - b.b);
}

// The usual pipeline of palette tools: k-means in CIELAB over the picture's pixels (k-means++
// start, Lloyd's steps until nothing moves; a colour of the judge's histogram counts as its
// pixels), then each centre's nearest owned pencil, the largest cluster first, a pencil
// taken already replaced by the centre's next nearest.
std::vector<int> KMeansPipeline(const TJudge& judge, int k, unsigned seed)
{
    const std::vector<TLab>& points = judge.labs;
    std::mt19937 random(seed);
    std::discrete_distribution<std::size_t> first(judge.weights.begin(), judge.weights.end());
    std::vector<TLab> centres{points[first(random)]};
    std::vector<double> nearest(points.size(), std::numeric_limits<double>::infinity()), chance(points.size());
    while (int(centres.size()) < k) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            nearest[i] = std::min(nearest[i], Distance2(points[i], centres.back()));
            chance[i] = judge.weights[i] * nearest[i];
        }
        std::discrete_distribution<std::size_t> pick(chance.begin(), chance.end());
        centres.push_back(points[pick(random)]);
    }
    std::vector<int> cluster(points.size(), -1);
    std::vector<double> sizes(static_cast<std::size_t>(k));
    for (int step = 0; step < 100; ++step) {
        bool moved = false;
        for (std::size_t i = 0; i < points.size(); ++i) {
            int best = 0;
            for (int c = 1; c < k; ++c)
                if (Distance2(points[i], centres[std::size_t(c)]) < Distance2(points[i], centres[std::size_t(best)]))
                    best = c;
            moved |= cluster[i] != best;
            cluster[i] = best;
        }
        if (!moved)
            break;
        std::vector<TLab> sums(std::size_t(k), TLab{0, 0, 0});
        std::fill(sizes.begin(), sizes.end(), 0.0);
        for (std::size_t i = 0; i < points.size(); ++i) {
            TLab& sum = sums[std::size_t(cluster[i])];
            const double w = judge.weights[i];
            sum = {sum.L + w * points[i].L, sum.a + w * points[i].a, sum.b + w * points[i].b};
            sizes[std::size_t(cluster[i])] += w;
        }
        for (std::size_t c = 0; c < std::size_t(k); ++c)
            if (sizes[c] > 0)
                centres[c] = {sums[c].L / sizes[c], sums[c].a / sizes[c], sums[c].b / sizes[c]};
    }
    std::vector<std::size_t> order(static_cast<std::size_t>(k));
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return sizes[a] > sizes[b]; });
    std::vector<int> chosen;
    for (const std::size_t c : order) {
        std::vector<std::pair<double, int>> byDifference;
        for (const int entry : judge.entries)
            byDifference.emplace_back(DeltaE2000(centres[c], PencilLabs()[std::size_t(entry - 1)]), entry);
        std::sort(byDifference.begin(), byDifference.end());
        for (const auto& [difference, entry] : byDifference)
            if (std::find(chosen.begin(), chosen.end(), entry) == chosen.end()) {
                chosen.push_back(entry);
                break;
            }
    }
    return chosen;
}

std::vector<int> EntriesOfPalette(const TPalette& palette)
{
    std::vector<int> entries;
    for (const TPaletteShare& pencil : palette.pencils)
        entries.push_back(pencil.entry);
    return entries;
}

// The swap search from k owned pencils drawn at random.
std::vector<int> FromRandomStart(const TPaletteCosts& costs, int k, std::mt19937& random)
{
    std::vector<int> pencils(costs.entries.size());
    std::iota(pencils.begin(), pencils.end(), 0);
    std::shuffle(pencils.begin(), pencils.end(), random);
    std::vector<int> chosen(pencils.begin(), pencils.begin() + k);
    ImproveBySwaps(costs, chosen);
    std::vector<int> entries;
    for (const int pencil : chosen)
        entries.push_back(costs.entries[std::size_t(pencil)]);
    return entries;
}

TPencilSet RandomBox(int count, unsigned seed)
{
    std::vector<int> entries(kPencilCount);
    std::iota(entries.begin(), entries.end(), 1);
    std::shuffle(entries.begin(), entries.end(), std::mt19937(seed));
    TPencilSet box;
    for (int i = 0; i < count; ++i)
        box.set(std::size_t(entries[std::size_t(i)] - 1));
    return box;
}

// The window reads the photograph and searches its palette of 12, rounds times over, while another
// thread posts a call to the window's thread every kInputEvery, as input arrives while the pointer
// moves: the longest any call waited for the window's thread, in all rounds.
std::chrono::steady_clock::duration LongestWait(const QString& path, int rounds)
{
    using TClock = std::chrono::steady_clock;
    QTemporaryDir folder;
    TOwnedSet owned(folder.filePath(QStringLiteral("potloden.txt")));
    QWidget owner;
    owner.show();
    TReferenceWindow window(owner, owned);
    window.Open();
    QObject receiver;
    TClock::duration longest{};
    std::jthread input([&](std::stop_token stop) {
        while (!stop.stop_requested()) {
            QMetaObject::invokeMethod(
                &receiver, [&longest, posted = TClock::now()] { longest = std::max(longest, TClock::now() - posted); },
                Qt::QueuedConnection);
            std::this_thread::sleep_for(kInputEvery);
        }
    });
    for (int round = 0; round < rounds; ++round) {
        window.OpenFile(path);
        while (window.Busy() || !window.Palette())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return longest;
}

}  // namespace

int main(int argc, char** argv)
{
    ShareOneMemoryArena();                 // as the program does
    QApplication application(argc, argv);  // the image format plugins, and the window
    QTemporaryDir folder;
    struct TPhoto {
        const char* name;
        TScene scene;
        int width, height;
        bool displayP3;
    };
    const TPhoto photos[] = {
        {"flowers 6000 x 4000 (Display P3)", Flowers, 6000, 4000, true},
        {"landscape 1600 x 1200", Landscape, 1600, 1200, false},
        {"portrait 1200 x 1600", Portrait, 1200, 1600, false},
        {"still life 1600 x 1200", StillLife, 1600, 1200, false},
    };
    struct TBox {
        const char* name;
        TPencilSet owned;
    };
    const TBox boxes[] = {{"all 120", AllPencils()}, {"a box of 48", RandomBox(48, 9)}};

    double worstPipeline = 0, worstStarts = 0;
    QString bigPath;
    for (const TPhoto& photo : photos) {
        const QString path =
            folder.filePath(QString::fromUtf8(photo.name).section(u' ', 0, 0) + QStringLiteral(".jpg"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(Photograph(photo.scene, photo.width, photo.height, 1, photo.displayP3)) <= 0)
            return 1;
        file.close();
        if (photo.width * photo.height >= 24'000'000)
            bigPath = path;
        const TPictureRead read = ReadPicture(path);
        if (read.picture.isNull()) {
            std::printf("%s\n", qPrintable(read.failure));
            return 1;
        }
        const TColourHistogram histogram = HistogramOf(PicturePixels(read.picture));
        std::printf("%s: %zu bins of %d bits a channel\n", photo.name, histogram.bins.size(), histogram.bits);
        for (const TBox& box : boxes) {
            const TJudge judge = JudgeOf(read.picture, box.owned);
            const TPaletteCosts costs = PaletteCostsOf(histogram, box.owned).value();
            for (const int k : {6, kPaletteColours, 24}) {
                const double ours = judge.MeanDeltaE(EntriesOfPalette(PicturePalette(histogram, box.owned, k).value()));
                const double pipeline = judge.MeanDeltaE(KMeansPipeline(judge, k, 1));
                std::mt19937 random{unsigned(k)};
                double best = std::numeric_limits<double>::infinity();
                for (int start = 0; start < kStarts; ++start)
                    best = std::min(best, judge.MeanDeltaE(FromRandomStart(costs, k, random)));
                std::printf("  %-12s k %2d: mean dE %.3f, k-means pipeline %.3f, best of %d starts %.3f\n", box.name, k,
                            ours, pipeline, kStarts, best);
                worstPipeline = std::max(worstPipeline, ours / pipeline);
                worstStarts = std::max(worstStarts, ours / best);
            }
        }
    }

    // Side by side, alternating: the toolkit decoding the file alone, and the file to its palette.
    std::vector<double> decode, palette;
    for (int round = 0; round < kSpeedRounds; ++round) {
        decode.push_back(Seconds([&] {
            QImageReader reader(bigPath);
            reader.setAllocationLimit(kPictureMegabytes);
            if (reader.read().isNull())
                std::exit(1);
        }));
        palette.push_back(Seconds([&] {
            const TPictureRead read = ReadPicture(bigPath);
            const TColourHistogram histogram = HistogramOf(PicturePixels(read.picture));
            if (!PicturePalette(histogram, AllPencils(), kPaletteColours))
                std::exit(1);
        }));
    }
    std::printf("24 MP: decode %.3f s, picture palette %.3f s (medians of %d)\n", Median(decode), Median(palette),
                kSpeedRounds);
    const double waited = std::chrono::duration<double>(LongestWait(bigPath, kSpeedRounds)).count();
    std::printf("Referentie, the 24 MP photograph read and searched %d times: input waited at most %.0f ms\n",
                kSpeedRounds, waited * 1000);
    std::printf("palette mean dE / k-means pipeline: %.5f\n", worstPipeline);
    std::printf("palette mean dE / best of %d starts: %.5f\n", kStarts, worstStarts);
    std::printf("picture palette / decode: %.2f\n", Median(palette) / Median(decode));
    std::printf("longest wait of input / %lld ms: %.2f\n", static_cast<long long>(kAnswerWithin.count()),
                waited / std::chrono::duration<double>(kAnswerWithin).count());
    return 0;
}
