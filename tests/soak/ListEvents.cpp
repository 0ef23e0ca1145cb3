// Choosing in the pencil lists: an item clicked in the dropped-down list, or keys that move the
// selection. The watchers check each change as it happens; these add what the choice itself means.

#include "tests/soak/Checks.h"
#include "tests/soak/SoakEvents.h"
#include "tests/soak/Watchers.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <array>

namespace {

TSide AnySide(Rng& rng) { return OneIn(rng, 2) ? TSide::Left : TSide::Right; }

// The header now and then, the items where the arrows and the jump stop often, any item mostly.
int AnyItem(Rng& rng)
{
    constexpr std::array<int, 6> kNearTheEnds{1, 2, 110, 111, 119, 120};
    switch (Below(rng, 10)) {
    case 0: return 0;
    case 1:
    case 2: return kNearTheEnds[Below(rng, int(kNearTheEnds.size()))];
    default: return Between(rng, 1, 120);
    }
}

// The header item: the index moves, the side keeps showing the pencil it had, nothing is emptied.
void ExpectHeaderKeepsSide(const WindowState& before, const TMyForm& form, TSide side, Findings& findings)
{
    const SideState& was = side == TSide::Left ? before.left : before.right;
    const SideState now = ReadSide(form, side);
    const bool kept = now.swatch == was.swatch && now.name == was.name && now.nameColor == was.nameColor &&
                      now.gradientEnd == was.gradientEnd && now.number == was.number &&
                      form.Label1->Caption() == before.label1;
    Expect(kept, findings, std::string("after the header in the ") + SideName(side) + " list: the window changed");
}

struct ListKey {
    Qt::Key key;
    const char* name;
};

constexpr std::array<ListKey, 6> kListKeys{{
    {Qt::Key_Up, "Up"},
    {Qt::Key_Down, "Down"},
    {Qt::Key_PageUp, "PageUp"},
    {Qt::Key_PageDown, "PageDown"},
    {Qt::Key_Home, "Home"},
    {Qt::Key_End, "End"},
}};

}  // namespace

Event ChooseByMouse(SoakContext& soak)
{
    TMyForm& form = soak.form;
    const TSide side = AnySide(soak.rng);
    const int item = AnyItem(soak.rng);
    const WindowState before = ReadWindow(form);
    ChooseWithMouse(ListOf(form, side), item);
    return {std::string("choose item ") + std::to_string(item) + " in the " + SideName(side) + " list by mouse",
            [&form, &watchers = soak.watchers, side, item, before](Findings& findings) {
                const std::string after =
                    std::string("after clicking item ") + std::to_string(item) + " in the " + SideName(side) + " list";
                const int selected = ListOf(form, side)->ItemIndex();
                Expect(selected == item, findings, after + ": the list selects " + std::to_string(selected));
                Expect(IndexOf(form, side) == item, findings,
                       after + ": side index " + std::to_string(IndexOf(form, side)));
                const bool onlyThisChoice = watchers.ListChanges(side) == 1 && !watchers.ListChanges(OtherSide(side));
                if (item == 0 && onlyThisChoice)
                    ExpectHeaderKeepsSide(before, form, side, findings);
            }};
}

Event ChooseByKeyboard(SoakContext& soak)
{
    TMyForm& form = soak.form;
    const TSide side = AnySide(soak.rng);
    TComboBox* list = ListOf(form, side);
    list->setFocus();
    std::string keys;
    for (int count = Between(soak.rng, 1, 4); count > 0; --count) {
        const ListKey& key = kListKeys[Below(soak.rng, int(kListKeys.size()))];
        QTest::keyClick(list, key.key);
        keys += std::string(" ") + key.name;
    }
    return {std::string("keys") + keys + " in the " + SideName(side) + " list", {}};
}

Event WheelOverList(SoakContext& soak)
{
    TMyForm& form = soak.form;
    const TSide side = AnySide(soak.rng);
    TComboBox* list = ListOf(form, side);
    const bool down = OneIn(soak.rng, 2);
    const int before = list->ItemIndex();
    // One notch of the wheel over the list's middle, as the mouse sends it.
    const QPointF at = QRectF(list->rect()).center();
    QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), QPoint(0, down ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(list, &wheel);
    return {std::string("wheel ") + (down ? "down" : "up") + " over the " + SideName(side) + " list",
            [&form, side, down, before](Findings& findings) {
                // From a pencil the wheel moves one item, never onto the header; the side follows.
                if (before < 1 || (down && before == 120) || (!down && before == 1))
                    return;
                const int expected = before + (down ? 1 : -1);
                Expect(IndexOf(form, side) == expected, findings,
                       std::string("after the wheel over the ") + SideName(side) + " list from item " +
                           std::to_string(before) + ": side index " + std::to_string(IndexOf(form, side)));
            }};
}
