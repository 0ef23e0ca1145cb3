// Where the window opens: centred, frame included, on the rectangle spanning all monitors in
// device pixels, whatever the scale; the toolkit's coordinates it is given for that place put it
// there, read as the toolkit reads them (in the coordinates of the monitor holding its centre).

#include "platform/Form.h"

#include <QRectF>
#include <cctype>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Case {
    std::string name;
    std::vector<TMonitor> monitors;
    QSize client;
    QMargins frame;
    QPoint deviceTopLeft;  // worked out by hand from the desktop's device rectangle
};

const QRect kLeft(0, 0, 1280, 1024), kRight(1280, 0, 1280, 1024), kBelow(0, 1024, 1280, 1024);
const QMargins kNoFrame, kOpenboxFrame(4, 30, 4, 4);

const Case kCases[] = {
    {"one monitor", {{kLeft, 1}}, {414, 300}, {1, 20, 1, 1}, {432, 351}},
    {"two side by side", {{kLeft, 1}, {kRight, 1}}, {414, 300}, {1, 20, 1, 1}, {1072, 351}},
    // 828 x 600 device pixels: (2560 - 828) / 2, on the left monitor and straddling the seam.
    {"two side by side at 200 %", {{kLeft, 2}, {kRight, 2}}, {414, 300}, kNoFrame, {866, 212}},
    {"two side by side at 200 %, framed", {{kLeft, 2}, {kRight, 2}}, {414, 300}, kOpenboxFrame, {858, 178}},
    {"two side by side at 125 %", {{kLeft, 1.25}, {kRight, 1.25}}, {414, 300}, kNoFrame, {1021, 324}},
    {"two side by side at 150 %", {{kLeft, 1.5}, {kRight, 1.5}}, {414, 300}, kNoFrame, {969, 287}},
    {"one above the other at 200 %", {{kLeft, 2}, {kBelow, 2}}, {414, 300}, kNoFrame, {226, 724}},
    {"a wider monitor left of the first",
     {{kLeft, 1}, {QRect(-1920, 0, 1920, 1080), 1}},
     {400, 300},
     kNoFrame,
     {-520, 390}},
    {"window larger than the desktop", {{QRect(0, 0, 800, 600), 1}}, {1000, 700}, kNoFrame, {0, 0}},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class DesktopCentreCase : public ::testing::TestWithParam<Case> {};

TEST_P(DesktopCentreCase, PutsTheFrameAtTheDeviceCentre)
{
    const Case& c = GetParam();
    const TDesktopPlace place = DesktopCentre(c.monitors, c.client, c.frame);
    ASSERT_GE(place.monitor, 0);
    ASSERT_LT(place.monitor, int(c.monitors.size()));
    const TMonitor& m = c.monitors[std::size_t(place.monitor)];
    const QPoint origin = m.device.topLeft();

    // The monitor's own rectangle in the toolkit's coordinates holds the window's centre.
    const QSizeF outer(c.client.grownBy(c.frame));
    const QRectF logical(QPointF(origin), QSizeF(m.device.size()) / m.scale);
    EXPECT_TRUE(logical.contains(QRectF(QPointF(place.frameTopLeft), outer).center()));

    // Back in device pixels, where the toolkit puts it: at a scale s it can put a window only
    // every s device pixels from the monitor's origin, so the nearest of those, half s at most.
    const QPointF device = QPointF(origin) + QPointF(place.frameTopLeft - origin) * m.scale;
    const double slack = m.scale / 2;
    EXPECT_LE(std::abs(device.x() - c.deviceTopLeft.x()), slack) << device.x();
    EXPECT_LE(std::abs(device.y() - c.deviceTopLeft.y()), slack) << device.y();
}

INSTANTIATE_TEST_SUITE_P(Monitors, DesktopCentreCase, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    for (char ch : info.param.name)
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
});

TEST(DesktopCentre, NoMonitorsNoPlace) { EXPECT_EQ(DesktopCentre({}, {400, 300}, kNoFrame).monitor, -1); }

}  // namespace
