// The panel control: construction, property writes that repaint before they return, and its
// surface holding what the fast painter paints.

#include "controls/GradPnl.h"
#include "tests/support/GradientOracle.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr std::uint32_t kTransparent = 0;  // every paint starts from a clear surface

// Counts the paints and records the properties each paint saw.
class CountingPanel : public TGradientPanel {
public:
    using TGradientPanel::TGradientPanel;

    // Goes up on every call of Paint, also when the panel is empty and nothing gets drawn.
    int paints = 0;
    TGradient seen;

protected:
    // The properties are copied on entry, before the base class paints, so a setter that painted
    // first and stored afterwards would leave the old value in `seen`. The base call is needed for
    // Surface() to be filled.
    void Paint() override
    {
        ++paints;
        seen = {ColorFrom(), ColorTo(), ColorCount(), Direction()};
        TGradientPanel::Paint();
    }
};

// Read one getter at a time, so that a slip in Gradient() cannot hide behind itself.
TGradient PropertiesOf(const TGradientPanel& panel)
{
    return {panel.ColorFrom(), panel.ColorTo(), panel.ColorCount(), panel.Direction()};
}

bool SameGradient(const TGradient& a, const TGradient& b)
{
    return a.ColorFrom == b.ColorFrom && a.ColorTo == b.ColorTo && a.Count == b.Count && a.Direction == b.Direction;
}

class PanelTest : public testing::Test {
protected:
    // Held by pointer so that a test can swap in a fresh panel with default properties for each of
    // its cases.
    std::unique_ptr<CountingPanel> panel = std::make_unique<CountingPanel>(nullptr);
};

TEST_F(PanelTest, ConstructionSetsDefaultsAndOnlyDefersThePaint)
{
    EXPECT_EQ(panel->ColorFrom(), clBlue);
    EXPECT_EQ(panel->ColorTo(), clBlack);
    EXPECT_EQ(panel->ColorCount(), 64);
    EXPECT_EQ(panel->Direction(), TopToBottom);
    EXPECT_EQ(panel->width(), 100);
    EXPECT_EQ(panel->height(), 100);
    EXPECT_EQ(panel->paints, 0);
    EXPECT_TRUE(panel->Surface().isNull()) << "nothing painted yet";
}

// `same` has to write the default value and `change` another one. `after` lists all four
// properties, so a setter that disturbs a neighbouring property fails too.
struct TWrite {
    const char* name;
    std::function<void(TGradientPanel&)> same;
    std::function<void(TGradientPanel&)> change;
    TGradient after;  // the properties after Change
};

TEST_F(PanelTest, WriteOfANewValuePaintsOnceBeforeReturningAndAnEqualValueNever)
{
    // What Changed saw of the panel each time it was sent: the new gradient, already painted.
    struct TSeen {
        TGradient gradient;
        int paints;
    };
    std::vector<TSeen> changes;
    const std::array<TWrite, 4> kWrites = {{
        {"ColorFrom",
         [](auto& p) { p.SetColorFrom(clBlue); },
         [](auto& p) { p.SetColorFrom(clYellow); },
         {clYellow, clBlack, 64, TopToBottom}},
        {"ColorTo",
         [](auto& p) { p.SetColorTo(clBlack); },
         [](auto& p) { p.SetColorTo(clWhite); },
         {clBlue, clWhite, 64, TopToBottom}},
        {"ColorCount",
         [](auto& p) { p.SetColorCount(64); },
         [](auto& p) { p.SetColorCount(3); },
         {clBlue, clBlack, 3, TopToBottom}},
        {"Direction",
         [](auto& p) { p.SetDirection(TopToBottom); },
         [](auto& p) { p.SetDirection(EllipticOut); },
         {clBlue, clBlack, 64, EllipticOut}},
    }};
    for (const TWrite& write : kWrites) {
        SCOPED_TRACE(write.name);
        // A new panel for each row keeps the expected values independent of earlier writes. The
        // old panel takes its connection with it, so the raw pointer captured below never outlives
        // its panel.
        panel = std::make_unique<CountingPanel>(nullptr);
        changes.clear();
        // The handler reads the panel while the signal is being sent. A paint count of 1 there
        // means the paint came first; a signal sent too early would record 0.
        QObject::connect(panel.get(), &TGradientPanel::Changed, [&changes, p = panel.get()] {
            changes.push_back({p->Gradient(), p->paints});
        });
        write.same(*panel);
        EXPECT_EQ(panel->paints, 0);
        EXPECT_TRUE(changes.empty()) << "an equal value is no change";
        write.change(*panel);
        EXPECT_EQ(panel->paints, 1);
        EXPECT_TRUE(SameGradient(PropertiesOf(*panel), write.after));
        EXPECT_TRUE(SameGradient(panel->Gradient(), write.after));
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_TRUE(SameGradient(changes[0].gradient, write.after));
        EXPECT_EQ(changes[0].paints, 1) << "sent after the paint";
        EXPECT_TRUE(SameGradient(panel->seen, write.after)) << "stored before the paint";
        // The expected image starts from the same clear background, so pixels the direction leaves
        // unpainted are compared as well.
        EXPECT_EQ(panel->Surface(), GradientByPainter(100, 100, write.after, kTransparent));
        write.change(*panel);
        EXPECT_EQ(panel->paints, 1) << "writing the new value again";
        EXPECT_EQ(changes.size(), 1u) << "writing the new value again";
    }
}

TEST_F(PanelTest, SurfaceIsThePainterOutputOnTheMainWindowPanel)
{
    panel->resize(387, 94);
    panel->SetColorCount(255);
    panel->SetColorFrom(RGB(0x3F, 0x79, 0xD9));
    // When d is the direction already set, the write paints nothing, but the surface still holds
    // the paint made by SetColorFrom with that same direction.
    for (int d = 0; d < kDirectionCount; ++d) {
        SCOPED_TRACE(testing::Message() << "direction " << d);
        panel->SetDirection(TDirection(d));
        const QImage expected = GradientByPainter(387, 94, PropertiesOf(*panel), kTransparent);
        EXPECT_EQ(panel->Surface(), expected);
    }
}

// A write on an empty panel still goes through Paint, which then leaves a null surface.
TEST_F(PanelTest, EmptyPanelPaintsNothing)
{
    for (const auto& [w, h] : {std::pair{0, 40}, std::pair{40, 0}, std::pair{0, 0}}) {
        panel->resize(w, h);
        const int before = panel->paints;
        // Adding 1 gives a colour that differs from the stored one, so the setter cannot skip the
        // write. `before` is read after the resize, which keeps any paint caused by resizing out
        // of the count.
        panel->SetColorFrom(panel->ColorFrom() + 1);
        EXPECT_EQ(panel->paints, before + 1);
        EXPECT_TRUE(panel->Surface().isNull()) << w << " x " << h;
    }
}

}  // namespace
