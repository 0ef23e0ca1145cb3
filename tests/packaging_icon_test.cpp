// The scalable icon is drawn by hand; it must show what the code draws for the window and the
// PNG icons, at every size a desktop asks for.

#include "AppIcon.h"

#include <QImage>
#include <QImageReader>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

const QString kSvg = QStringLiteral(PALVENDA_ICON_SVG);

class ScalableIcon : public ::testing::TestWithParam<int> {};

TEST_P(ScalableIcon, MatchesTheDrawnIcon)
{
    const int size = GetParam();
    ASSERT_TRUE(QImageReader::supportedImageFormats().contains("svg"))
        << "Qt's SVG image plugin is missing (Debian package libqt6svg6)";
    QImageReader reader(kSvg);
    reader.setScaledSize(QSize(size, size));
    const QImage svg = reader.read().convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(svg.isNull()) << reader.errorString().toStdString();
    const QImage drawn = AppIconImage(size).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(svg.size(), drawn.size());

    // Renderers may round an edge differently; a moved square or tick changes far more.
    long long difference = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb a = svg.pixel(x, y), b = drawn.pixel(x, y);
            difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                          std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
        }
    EXPECT_LT(double(difference) / (size * size * 4), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScalableIcon, ::testing::Values(16, 32, 48, 256));

}  // namespace
