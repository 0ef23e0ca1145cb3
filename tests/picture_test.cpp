// A reference picture: read upright and in sRGB whatever profile it carries, refused with one
// message when it cannot be, and the owned pencils that draw it best.

#include "pencil_tools/Picture.h"
#include "colour/Palette.h"
#include "colour/PencilLab.h"
#include "pencil_tools/PictureRepaint.h"
#include "pencil_tools/ReleasedPictures.h"

#include "tests/support/PicturePencils.h"
#include <QBuffer>
#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>
#include <lcms2.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <sys/fsuid.h>
#include <thread>
#include <unistd.h>

namespace {

QRgb RgbOf(TColor colour) { return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

// A picture of the colours in bands, the i-th colour taking i + 1 columns, so that no two have
// the same share.
QImage Bands(const std::vector<QRgb>& colours, int height = 4)
{
    const int width = int(colours.size() * (colours.size() + 1) / 2);
    QImage image(width, height, QImage::Format_RGB32);
    int x = 0;
    for (std::size_t i = 0; i < colours.size(); ++i)
        for (std::size_t column = 0; column <= i; ++column, ++x)
            for (int y = 0; y < height; ++y)
                image.setPixel(x, y, colours[i]);
    return image;
}

TPalette PaletteOfPicture(const QImage& picture, const TPencilSet& owned, int k)
{
    const std::optional<TPalette> palette = PicturePalette(HistogramOf(PicturePixels(picture)), owned, k);
    return palette.value_or(TPalette{});
}

QByteArray Encoded(const QImage& image, const char* format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

// A JPEG segment put right after the start marker.
QByteArray WithSegment(const QByteArray& jpeg, char marker, const QByteArray& payload)
{
    const int length = int(payload.size()) + 2;
    const char header[] = {'\xFF', marker, char(length >> 8), char(length & 0xFF)};
    return jpeg.left(2) + QByteArray(header, 4) + payload + jpeg.mid(2);
}

std::uint32_t Crc32(const QByteArray& bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= std::uint8_t(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

// A PNG whose header claims width x height, its checksum right, over the pixels of a 1 x 1 one.
QByteArray PngClaiming(std::uint32_t width, std::uint32_t height)
{
    QByteArray png = Encoded(QImage(1, 1, QImage::Format_RGB32), "PNG");
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = char(width >> (24 - 8 * i));
        png[20 + i] = char(height >> (24 - 8 * i));
    }
    const std::uint32_t crc = Crc32(png.mid(12, 17));
    for (int i = 0; i < 4; ++i)
        png[29 + i] = char(crc >> (24 - 8 * i));
    return png;
}

// A GIF of 0 x 0 pixels: its screen and its one image, without a colour table.
const QByteArray kGifOfNoPixels(
    "GIF89a\0\0\0\0\0\0\0"
    "\x2C\0\0\0\0\0\0\0\0\0"
    "\x02\x02\x44\x01\0\x3B",
    29);

QImage Noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    std::mt19937 random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random() | 0xFF000000u);
    return image;
}

// Display P3: its primaries and D65 white, the sRGB tone curve.
QByteArray DisplayP3Profile()
{
    const cmsCIExyY white{0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries{{0.680, 0.320, 1.0}, {0.265, 0.690, 1.0}, {0.150, 0.060, 1.0}};
    const cmsFloat64Number srgbCurve[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
    cmsToneCurve* curve = cmsBuildParametricToneCurve(nullptr, 4, srgbCurve);
    cmsToneCurve* curves[3] = {curve, curve, curve};
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile, nullptr, &size);
    QByteArray bytes(qsizetype(size), '\0');
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    cmsFreeToneCurve(curve);
    return bytes;
}

// Each colour from Display P3 to sRGB by a transform of the test's own.
std::vector<QRgb> P3ToSrgb(const QByteArray& p3, const std::vector<QRgb>& colours)
{
    cmsHPROFILE from = cmsOpenProfileFromMem(p3.constData(), cmsUInt32Number(p3.size()));
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHTRANSFORM transform = cmsCreateTransform(from, TYPE_RGB_8, srgb, TYPE_RGB_8, INTENT_PERCEPTUAL, 0);
    std::vector<QRgb> converted;
    for (const QRgb colour : colours) {
        const std::uint8_t in[3] = {std::uint8_t(qRed(colour)), std::uint8_t(qGreen(colour)),
                                    std::uint8_t(qBlue(colour))};
        std::uint8_t out[3];
        cmsDoTransform(transform, in, out, 1);
        converted.push_back(qRgb(out[0], out[1], out[2]));
    }
    cmsDeleteTransform(transform);
    cmsCloseProfile(srgb);
    cmsCloseProfile(from);
    return converted;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
    // Whatever the umask, as a user's own pictures are: readable by the ordinary user.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
}

std::vector<int> EntriesOfPalette(const TPalette& palette)
{
    std::vector<int> entries;
    for (const TPaletteShare& pencil : palette.pencils)
        entries.push_back(pencil.entry);
    std::sort(entries.begin(), entries.end());
    return entries;
}

TEST(PicturePalette, APictureOfKPencilsGivesThoseKByShareWithNoDifference)
{
    for (const int k : {3, 12, 24}) {
        SCOPED_TRACE(k);
        const std::vector<int> entries = DistinctPencils(k, unsigned(k));
        ASSERT_EQ(int(entries.size()), k);
        std::vector<QRgb> colours;
        for (const int entry : entries)
            colours.push_back(RgbOf(PencilColor(entry)));
        const TPalette palette = PaletteOfPicture(Bands(colours), AllPencils(), k);

        ASSERT_EQ(int(palette.pencils.size()), k);
        const double columns = double(k * (k + 1) / 2);
        for (int i = 0; i < k; ++i) {  // the last band is the widest
            EXPECT_EQ(palette.pencils[std::size_t(i)].entry, entries[std::size_t(k - 1 - i)]);
            EXPECT_NEAR(palette.pencils[std::size_t(i)].share, (k - i) / columns, 1e-12);
        }
        EXPECT_EQ(palette.meanDeltaE, 0.0);
    }
}

TEST(PicturePalette, FewerOwnedThanAskedGivesAllOwnedAndNothingElse)
{
    const std::vector<int> entries = DistinctPencils(12, 1);
    std::vector<QRgb> colours;
    for (const int entry : entries)
        colours.push_back(RgbOf(PencilColor(entry)));
    TPencilSet owned;
    for (const int entry : {entries[0], entries[5], entries[9], 120, 1})
        owned.set(std::size_t(entry - 1));
    const TPalette palette = PaletteOfPicture(Bands(colours), owned, 12);
    EXPECT_EQ(EntriesOfPalette(palette), EntriesOf(owned));
    EXPECT_GT(palette.meanDeltaE, 0.0);
}

// Once the picture's colours are drawn, the rest of the k are not just the first pencils of the
// table: they are those that come nearest behind, which at full size take some of the pixels.
TEST(PicturePalette, PencilsBeyondThePicturesColoursAreTheOnesNearestToThem)
{
    const auto& labs = PencilLabs();
    const auto byDifferenceTo = [&](int entry) {
        std::vector<std::pair<double, int>> others;
        for (int other = 1; other <= kPencilCount; ++other)
            if (other != entry)
                others.emplace_back(DeltaE2000(labs[std::size_t(entry - 1)], labs[std::size_t(other - 1)]), other);
        std::sort(others.begin(), others.end());
        return others;
    };
    // The pencil whose two nearest others are nearest, so that both come close behind it.
    int entry = 1;
    for (int candidate = 2; candidate <= kPencilCount; ++candidate)
        if (byDifferenceTo(candidate)[1].first < byDifferenceTo(entry)[1].first)
            entry = candidate;
    const auto nearest = byDifferenceTo(entry);
    ASSERT_LT(nearest[1].first, 2.5);
    ASSERT_LT(nearest[1].first, nearest[2].first);
    ASSERT_GT(nearest[1].second, 2);  // not what the table's order alone would give

    const TPalette palette = PaletteOfPicture(Bands({RgbOf(PencilColor(entry))}), AllPencils(), 3);
    std::vector<int> expected{entry, nearest[0].second, nearest[1].second};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(EntriesOfPalette(palette), expected);
    EXPECT_EQ(palette.meanDeltaE, 0.0);
}

// The mean and every single swap worked out again from the bins and the pencils' Labs, the
// search's own bookkeeping left out: the answer is what it says, and no swap improves it.
TEST(PicturePalette, NoSwapImprovesTheAnswer)
{
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        std::vector<std::uint32_t> pixels;
        for (int i = 0; i < 400; ++i)  // clusters of colours, as a picture has
            pixels.insert(pixels.end(), 1 + random() % 20, (random() & 0x3F3F3Fu) * (1 + i % 4) | 0xFF000000u);
        const TColourHistogram histogram = HistogramOf(pixels);
        TPencilSet owned;
        for (int i = 0; i < 30; ++i)
            owned.set(random() % kPencilCount);
        const int k = 5;
        const TPalette palette = PicturePalette(histogram, owned, k).value();
        ASSERT_EQ(int(palette.pencils.size()), k);

        std::vector<TLab> binLabs;
        for (const TColourBin& bin : histogram.bins)
            binLabs.push_back(LabOf(bin.colour));
        const auto mean = [&](const std::vector<int>& chosen) {
            double sum = 0;
            for (std::size_t bin = 0; bin < binLabs.size(); ++bin) {
                double nearest = 1e9;
                for (const int entry : chosen)
                    nearest = std::min(nearest, DeltaE2000(binLabs[bin], PencilLabs()[std::size_t(entry - 1)]));
                sum += histogram.bins[bin].weight * nearest;
            }
            return sum;
        };
        const std::vector<int> chosen = EntriesOfPalette(palette);
        const double found = mean(chosen);
        EXPECT_NEAR(palette.meanDeltaE, found, 1e-4);
        for (std::size_t slot = 0; slot < chosen.size(); ++slot)
            for (const int other : EntriesOf(owned))
                if (std::find(chosen.begin(), chosen.end(), other) == chosen.end()) {
                    std::vector<int> swapped = chosen;
                    swapped[slot] = other;
                    EXPECT_GE(mean(swapped), found - 1e-4) << chosen[slot] << " for " << other;
                }
    }
}

TEST(PicturePalette, StopsWhenAskedAndReportsProgressUpToTheEnd)
{
    const TColourHistogram histogram = HistogramOf(PicturePixels(Noise(256, 256)));
    std::vector<double> reported;
    ASSERT_TRUE(PicturePalette(histogram, AllPencils(), 12, {}, [&](double done) { reported.push_back(done); }));
    ASSERT_FALSE(reported.empty());
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    EXPECT_EQ(reported.back(), 1.0);

    std::stop_source stop;
    int calls = 0;
    const auto stopOnFirst = [&](double) {
        ++calls;
        stop.request_stop();
    };
    EXPECT_FALSE(PicturePalette(histogram, AllPencils(), 12, stop.get_token(), stopOnFirst));
    EXPECT_EQ(calls, 1);  // the work stopped at the next check
}

// Each bin worked out again from the pixels at the histogram's own bits: the mean of its pixels
// and its share, each pixel counting as much as it is opaque.
void ExpectBinsOf(std::span<const std::uint32_t> pixels, const TColourHistogram& histogram)
{
    struct TSums {
        double weight = 0, red = 0, green = 0, blue = 0;
    };
    std::map<std::uint32_t, TSums> sums;
    double total = 0;
    for (const std::uint32_t pixel : pixels) {
        const double alpha = pixel >> 24;
        TSums& bin = sums[BinKey(pixel, histogram.bits)];
        bin.weight += alpha;
        bin.red += alpha * ((pixel >> 16) & 0xFF);
        bin.green += alpha * ((pixel >> 8) & 0xFF);
        bin.blue += alpha * (pixel & 0xFF);
        total += alpha;
    }
    std::erase_if(sums, [](const auto& bin) { return bin.second.weight == 0; });
    ASSERT_EQ(histogram.bins.size(), sums.size());
    ASSERT_EQ(histogram.binOf.size(), std::size_t(1) << (3 * histogram.bits));
    std::size_t index = 0;
    for (const auto& [key, bin] : sums) {
        ASSERT_EQ(histogram.binOf[key], std::int32_t(index)) << key;
        const auto mean = [&](double sum) { return int(std::lround(sum / bin.weight)); };
        EXPECT_EQ(histogram.bins[index].colour, RGB(mean(bin.red), mean(bin.green), mean(bin.blue))) << key;
        EXPECT_NEAR(histogram.bins[index].weight, bin.weight / total, 1e-12) << key;
        ++index;
    }
}

TEST(PictureHistogram, FineBinsUnlessThereAreTooManyThenCoarse)
{
    std::mt19937 random(7);
    std::vector<std::uint32_t> few;  // greys a fine bin apart, one of them half transparent
    for (int i = 0; i < 100; ++i)
        few.push_back(i % 3 == 0 ? 0x80808080u : 0xFF000000u | (0x80 + 8 * (i % 2)) * 0x010101u);
    std::vector<std::uint32_t> noise(std::size_t(1) << 16);
    for (std::uint32_t& pixel : noise)
        pixel = 0xFF000000u | (random() & 0xFFFFFFu);
    std::vector<std::uint32_t> transparent(10, 0x00FF0000u);
    struct TCase {
        const char* name;
        std::span<const std::uint32_t> pixels;
        int bits;
        std::size_t bins;
    };
    const TCase cases[] = {
        {"a few colours", few, kFineBinBits, 2},
        {"all colours", noise, kCoarseBinBits, kMostBins},
        {"nothing opaque", transparent, kFineBinBits, 0},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        const TColourHistogram histogram = HistogramOf(test.pixels);
        EXPECT_EQ(histogram.bits, test.bits);
        EXPECT_EQ(histogram.bins.size(), test.bins);
        ExpectBinsOf(test.pixels, histogram);
    }
}

TEST(PictureRepaint, EachPixelTakesItsPencilAndThePngHoldsIt)
{
    const std::vector<int> entries = DistinctPencils(6, 4);
    std::vector<QRgb> near;  // each pencil's colour, one level off in green where it can be
    for (const int entry : entries) {
        const QRgb colour = RgbOf(PencilColor(entry));
        near.push_back(qRgb(qRed(colour), qGreen(colour) ^ 1, qBlue(colour)));
    }
    const QImage picture = PictureFromImage(Bands(near), QStringLiteral("test")).picture;
    const TColourHistogram histogram = HistogramOf(PicturePixels(picture));
    const TPalette palette = PicturePalette(histogram, AllPencils(), 6).value();
    const QImage repainted = RepaintedPicture(picture, histogram, palette);
    const QImage expected = Bands([&] {
        std::vector<QRgb> colours;
        for (const int entry : entries)
            colours.push_back(RgbOf(PencilColor(entry)));
        return colours;
    }());
    const QImage fromPng = QImage::fromData(PngBytes(repainted), "PNG");
    ASSERT_EQ(repainted.size(), expected.size());
    ASSERT_EQ(fromPng.size(), expected.size());
    for (int x = 0; x < expected.width(); ++x) {
        EXPECT_EQ(repainted.pixel(x, 0), expected.pixel(x, 0)) << "column " << x;
        EXPECT_EQ(fromPng.pixel(x, 0), expected.pixel(x, 0)) << "column " << x;
    }
}

// Pixels that say on which thread they were let go of.
struct TWatchedPixels {
    std::array<std::uint32_t, 4> pixels{};
    std::atomic<bool> released = false;
    std::thread::id releasedOn;

    QImage Picture()
    {
        return QImage(
            reinterpret_cast<uchar*>(pixels.data()), 2, 2, QImage::Format_RGB32,
            [](void* info) {
                auto* watched = static_cast<TWatchedPixels*>(info);
                watched->releasedOn = std::this_thread::get_id();
                watched->released = true;
            },
            this);
    }
};

TEST(ReleasedPictures, TheLastReferenceGoesOnAnotherThreadAndAPictureStillShownStays)
{
    TWatchedPixels dropped, kept;
    QImage shown = kept.Picture();
    {
        TReleasedPictures released;
        released.Hold(dropped.Picture());
        released.Hold(std::vector<QImage>{shown, QImage()});
        EXPECT_FALSE(dropped.released);
    }
    QThreadPool::globalInstance()->waitForDone();
    ASSERT_TRUE(dropped.released);
    EXPECT_NE(dropped.releasedOn, std::this_thread::get_id());
    EXPECT_FALSE(kept.released);
    EXPECT_EQ(shown.pixel(1, 1), qRgb(0, 0, 0));
}

TEST(PictureRead, DisplayP3IsConvertedAndGivesThePaletteOfItsSrgbColours)
{
    const std::vector<int> entries = DistinctPencils(8, 5);
    std::vector<QRgb> colours;
    for (const int entry : entries)
        colours.push_back(RgbOf(PencilColor(entry)));
    const QByteArray p3 = DisplayP3Profile();
    QImage tagged = Bands(colours);
    tagged.setColorSpace(QColorSpace::fromIccProfile(p3));
    ASSERT_TRUE(tagged.colorSpace().isValid());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("p3.png"));
    WriteFile(path, Encoded(tagged, "PNG"));

    const TPictureRead read = ReadPicture(path);
    ASSERT_TRUE(read.failure.isEmpty()) << read.failure.toStdString();
    const std::vector<QRgb> converted = P3ToSrgb(p3, colours);
    ASSERT_NE(converted, colours);
    const QImage expected = Bands(converted);
    ASSERT_EQ(read.picture.size(), expected.size());
    for (int x = 0; x < expected.width(); ++x) {
        const QRgb got = read.picture.pixel(x, 0), want = expected.pixel(x, 0);
        EXPECT_LE(std::abs(qRed(got) - qRed(want)) + std::abs(qGreen(got) - qGreen(want)) +
                      std::abs(qBlue(got) - qBlue(want)),
                  1)
            << "column " << x;
    }
    const TPalette fromP3 = PaletteOfPicture(read.picture, AllPencils(), 8);
    const TPalette fromSrgb = PaletteOfPicture(expected, AllPencils(), 8);
    EXPECT_EQ(fromP3.pencils, fromSrgb.pencils);
    EXPECT_NEAR(fromP3.meanDeltaE, fromSrgb.meanDeltaE, 0.05);
    EXPECT_GT(fromSrgb.meanDeltaE, 0.5);  // the converted colours are not the pencils any more
}

TEST(PictureRead, ACameraTurnedJpegIsReadUpright)
{
    // 32 x 16 as stored: red on the left, blue on the right; EXIF Orientation 6 says "turn a
    // quarter clockwise to show it", which puts the left half on top.
    QImage stored(32, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            stored.setPixel(x, y, x < 16 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    // "Exif", a big-endian TIFF header, one IFD entry: 0x0112 SHORT 1 = 6, no next IFD.
    const QByteArray exif("Exif\0\0MM\0\x2A\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0", 32);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("camera.jpg"));
    WriteFile(path, WithSegment(Encoded(stored, "JPG", 95), '\xE1', exif));

    const TPictureRead read = ReadPicture(path);
    ASSERT_TRUE(read.failure.isEmpty()) << read.failure.toStdString();
    ASSERT_EQ(read.picture.size(), QSize(16, 32));
    const QRgb top = read.picture.pixel(8, 6), bottom = read.picture.pixel(8, 25);
    EXPECT_GT(qRed(top), 200);
    EXPECT_LT(qBlue(top), 60);
    EXPECT_GT(qBlue(bottom), 200);
    EXPECT_LT(qRed(bottom), 60);
}

// A GIF of 2 x 1 pixels, red and blue, as the toolkit cannot write one: a two-colour table and
// the LZW codes clear, 0, 1, end.
const QByteArray kGifRedBlue(
    "GIF89a\x02\0\x01\0\x80\0\0\xFF\0\0\0\0\xFF"
    "\x2C\0\0\0\0\x02\0\x01\0\0"
    "\x02\x02\x44\x0A\0\x3B",
    35);

// Every format the toolkit reads, WebP and TIFF through its image-format plugins: read whole, with
// the colours written.
TEST(PictureRead, EachFormatIsReadWhole)
{
    QImage redBlue(2, 1, QImage::Format_RGB32);
    redBlue.setPixel(0, 0, qRgb(255, 0, 0));
    redBlue.setPixel(1, 0, qRgb(0, 0, 255));
    QTemporaryDir folder;
    for (const char* format : {"png", "bmp", "gif", "webp", "tiff"}) {
        SCOPED_TRACE(format);
        const QString path = folder.filePath(QStringLiteral("rood-blauw.") + QString::fromLatin1(format));
        WriteFile(path, QByteArray(format) == "gif" ? kGifRedBlue : Encoded(redBlue, format, 100));
        const TPictureRead read = ReadPicture(path);
        ASSERT_TRUE(read.failure.isEmpty()) << read.failure.toStdString();
        ASSERT_EQ(read.picture.size(), QSize(2, 1));
        EXPECT_EQ(read.picture.pixel(0, 0), qRgb(255, 0, 0));
        EXPECT_EQ(read.picture.pixel(1, 0), qRgb(0, 0, 255));
    }
}

struct TBadInput {
    const char* what;
    const char* file;
    std::function<void(const QString& path)> make;
    const char* reason;  // what the message must say
};

// Only this thread, which reads, as an ordinary user: root reads any file.
class TAsOrdinaryUser {
public:
    TAsOrdinaryUser()
    {
        if (geteuid() == 0) {
            setfsgid(65534);
            setfsuid(65534);
        }
    }
    ~TAsOrdinaryUser()
    {
        if (geteuid() == 0) {
            setfsuid(0);
            setfsgid(0);
        }
    }
    TAsOrdinaryUser(const TAsOrdinaryUser&) = delete;
    TAsOrdinaryUser& operator=(const TAsOrdinaryUser&) = delete;
};

TEST(PictureRead, EachBadInputGivesOneMessageNamingTheFileAndNoPicture)
{
    const QByteArray jpeg = Encoded(Noise(256, 256), "JPG", 90);
    const QByteArray png = Encoded(Noise(64, 64), "PNG");
    const QByteArray brokenIcc = QByteArray("ICC_PROFILE", 12) + '\x01' + '\x01' + QByteArray(300, 'x');
    const std::vector<TBadInput> cases = {
        {"not a picture", "brief.png", [](const QString& p) { WriteFile(p, "Beste Jan,\nhierbij de foto.\n"); },
         "geen afbeelding"},
        {"truncated JPEG", "kort.jpg", [&](const QString& p) { WriteFile(p, jpeg.left(jpeg.size() * 7 / 10)); },
         "onvolledig"},
        {"truncated PNG", "kort.png", [&](const QString& p) { WriteFile(p, png.left(png.size() / 2)); }, "onvolledig"},
        {"0 x 0", "leeg.gif", [](const QString& p) { WriteFile(p, kGifOfNoPixels); }, "geen pixels"},
        {"100000 x 100000", "reus.png", [](const QString& p) { WriteFile(p, PngClaiming(100000, 100000)); },
         "te groot"},
        {"broken ICC profile", "profiel.jpg",
         [&](const QString& p) { WriteFile(p, WithSegment(jpeg, '\xE2', brokenIcc)); }, "kleurprofiel is beschadigd"},
        {"missing", "weg.jpg", [](const QString&) {}, "bestaat niet"},
        {"not to be read", "geheim.jpg",
         [&](const QString& p) {
             WriteFile(p, jpeg);
             QFile::setPermissions(p, QFileDevice::WriteOwner);
         },
         "geen toestemming"},
        {"a folder", "map.jpg", [](const QString& p) { QDir().mkdir(p); }, "map"},
    };
    QTemporaryDir folder;
    // The ordinary user may look into the folder, as into the user's own.
    QFile::setPermissions(folder.path(),
                          QFile::permissions(folder.path()) | QFileDevice::ExeOther | QFileDevice::ReadOther);
    for (const TBadInput& bad : cases) {
        SCOPED_TRACE(bad.what);
        const QString path = folder.filePath(QString::fromUtf8(bad.file));
        bad.make(path);
        const TAsOrdinaryUser user;
        const TPictureRead read = ReadPicture(path);
        EXPECT_TRUE(read.picture.isNull());
        EXPECT_TRUE(read.failure.contains(QDir::toNativeSeparators(path))) << read.failure.toStdString();
        EXPECT_TRUE(read.failure.contains(QString::fromUtf8(bad.reason))) << read.failure.toStdString();
    }
}

}  // namespace
