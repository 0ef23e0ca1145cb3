// The icon has one source, its SVG. The PNGs that the build renders from it for the hicolor theme
// exist at every size, show a picture, and are that SVG at their size; the window's icon is made
// of the same PNGs.

#include "app/AppIcon.h"

#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QSet>
#include <QSize>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace {

const QString kSvg = QStringLiteral(PALVENDA_ICON_SVG);
const QString kPngDir = QStringLiteral(PALVENDA_ICON_DIR);

QString PngOf(int size) { return QStringLiteral("%1/%2/nl.palvenda.Palvenda.png").arg(kPngDir).arg(size); }

QImage Argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

// The largest difference of any channel at any pixel.
int LargestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q), qAlpha(p) - qAlpha(q)})
                largest = std::max(largest, std::abs(d));
        }
    return largest;
}

class RenderedIcon : public ::testing::TestWithParam<int> {};

TEST_P(RenderedIcon, IsAPictureOfItsSizeThatMostlyCoversItsSquare)
{
    const int size = GetParam();
    const QImage png = Argb(QImage(PngOf(size)));
    ASSERT_FALSE(png.isNull()) << "not rendered: " << PngOf(size).toStdString();
    ASSERT_EQ(png.width(), size);
    ASSERT_EQ(png.height(), size);

    // Opaque over most of the square (only the rounded corners are not), in more than a few
    // colours: not a transparent or flat image.
    int opaque = 0;
    QSet<QRgb> colours;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb p = png.pixel(x, y);
            opaque += qAlpha(p) == 255;
            if (qAlpha(p) == 255)
                colours.insert(p);
        }
    EXPECT_GT(opaque, size * size * 9 / 10);
    EXPECT_GE(colours.size(), 12);
}

TEST_P(RenderedIcon, IsTheSvgRenderedAtThatSize)
{
    const int size = GetParam();
    ASSERT_TRUE(QImageReader::supportedImageFormats().contains("svg"))
        << "Qt's SVG image plugin is missing (Debian package libqt6svg6)";
    QImageReader reader(kSvg);
    reader.setScaledSize(QSize(size, size));
    const QImage svg = Argb(reader.read());
    ASSERT_FALSE(svg.isNull()) << reader.errorString().toStdString();
    const QImage png = Argb(QImage(PngOf(size)));
    ASSERT_EQ(png.width(), svg.width());
    ASSERT_EQ(png.height(), svg.height());
    // The PNG's 8 bits per channel may round a blended edge one way or the other.
    EXPECT_LE(LargestDifference(png, svg), 2) << PngOf(size).toStdString() << " is not the SVG of today";
}

INSTANTIATE_TEST_SUITE_P(HicolorSizes, RenderedIcon, ::testing::Values(16, 32, 48, 64, 128, 256));

TEST(WindowIcon, HoldsTheRenderedPngsAtTheSizesOfAWindowFrame)
{
    const QIcon icon = AppIcon();
    ASSERT_FALSE(icon.isNull());
    std::vector<int> sizes;
    for (const QSize& size : icon.availableSizes())
        sizes.push_back(size.width() == size.height() ? size.width() : -1);
    EXPECT_EQ(sizes, (std::vector<int>{16, 32, 64}));
    for (const int size : {16, 32, 64}) {
        const QImage shown = Argb(icon.pixmap(QSize(size, size)).toImage());
        ASSERT_EQ(shown.width(), size);
        ASSERT_EQ(shown.height(), size);
        EXPECT_EQ(LargestDifference(shown, Argb(QImage(PngOf(size)))), 0)
            << "the window's icon at " << size << " pixels is not " << PngOf(size).toStdString();
    }
}

}  // namespace
