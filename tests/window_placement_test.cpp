// Where the tool window opens beside the main window: beside it where the screen has room, else
// where it covers the least of it.

#include "pencil_tools/WindowPlacement.h"

#include <gtest/gtest.h>

namespace {

constexpr int kGap = 8;

struct Case {
    const char* what;
    QRect owner;
    QSize size;
    QRect area;
    QRect expected;
};

TEST(WindowPlacement, BesideWhereThereIsRoomElseCoveringTheLeast)
{
    const QRect wide(0, 0, 1920, 1040);
    const Case cases[] = {
        {"room on the right", QRect(700, 200, 420, 560), QSize(360, 340), wide, QRect(1128, 200, 360, 340)},
        {"right edge: on the left", QRect(1400, 100, 420, 560), QSize(360, 340), wide, QRect(1032, 100, 360, 340)},
        {"its top moved up to stay on the screen", QRect(700, 900, 420, 100), QSize(360, 340), wide,
         QRect(1128, 700, 360, 340)},
        {"a second screen's area", QRect(2100, 50, 420, 560), QSize(360, 340), QRect(1920, 0, 1280, 1024),
         QRect(2528, 50, 360, 340)},
        // 1280 device pixels at 150 %: 853 wide, the main window in the middle; nothing fits
        // beside it, above or below.
        {"no room: the least covered", QRect(215, 60, 423, 590), QSize(360, 340), QRect(0, 0, 853, 653),
         QRect(493, 60, 360, 340)},
        {"no room at the sides, room below", QRect(215, 10, 423, 290), QSize(360, 300), QRect(0, 0, 853, 653),
         QRect(215, 308, 360, 300)},
        {"no room but above", QRect(215, 350, 423, 290), QSize(360, 300), QRect(0, 0, 853, 653),
         QRect(215, 42, 360, 300)},
        // More covered on the right than the left: the left then.
        {"no room: the left covers less", QRect(100, 60, 660, 590), QSize(360, 600), QRect(0, 0, 853, 653),
         QRect(0, 53, 360, 600)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect placed = PlaceBeside(c.owner, c.size, c.area, kGap);
        EXPECT_EQ(placed, c.expected);
        EXPECT_TRUE(c.area.contains(placed));
    }
}

}  // namespace
