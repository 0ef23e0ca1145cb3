// The tool window "Mijn potloden": its rows and ticks as the set has them, read only when it
// opens; a tick, "Alle" and "Geen" changing the set, its file and the count; the filter; and the
// keyboard reaching every control.

#include "catalogue/OwnedPencils.h"
#include "pencil_tools/MyPencilsWindow.h"
#include "pencil_tools/OwnedSet.h"
#include "tests/support/TablePencils.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Turns pencil numbers into catalogue entries, sorted so they compare equal to lists gathered in
// row order. Sorting is needed because entry order is not number order: 144 comes before 143 in
// the list.
std::vector<int> Entries(std::initializer_list<int> numbers)
{
    std::vector<int> entries;
    for (int number : numbers)
        entries.push_back(EntryNumbered(number));
    std::sort(entries.begin(), entries.end());
    return entries;
}

// Fixture for a window over a set stored in a temporary file. A test calls MakeWith first, then
// Open; the helpers that read rows, ticks or the count use the window that MakeWith creates.
class MyPencilsWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        owner.resize(400, 300);
        owner.show();
        // Waits until the owner is really on screen before a tool window is put over it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    }

    // The window over a set whose file holds these bytes, not yet opened.
    void MakeWith(const QByteArray& file)
    {
        QFile out(Path());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file);
        // Closing flushes the bytes, so they are on disk before the set is given the path.
        out.close();
        set = std::make_unique<TOwnedSet>(Path());
        window = new TMyPencilsWindow(owner, *set);
    }

    void Open()
    {
        window->Open();
        // Activation arrives through the event loop, so this waits for it; the tests that send
        // keys rely on the window having the focus.
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == window; }));
    }

    QString Path() const { return dir.filePath("potloden.txt"); }
    // Entries count from 1 and rows from 0, so entry 120 is row 119. The filter hides rows instead
    // of removing them, which keeps this mapping valid while filtering.
    QTreeWidgetItem* Row(int entry) const { return window->List()->topLevelItem(entry - 1); }

    // The ticked rows' entries, as the window shows them.
    std::vector<int> Ticked() const
    {
        std::vector<int> entries;
        for (int entry = 1; entry <= window->List()->topLevelItemCount(); ++entry)
            if (Row(entry)->checkState(0) == Qt::Checked)
                entries.push_back(entry);
        return entries;
    }

    // Reads the file afresh through the parser instead of asking the set, so it proves what was
    // saved. It uses EXPECT because ASSERT cannot be used in a function that returns a value.
    std::vector<int> InFile() const
    {
        QFile in(Path());
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        return ParseOwnedPencils(std::string_view(bytes.constData(), std::size_t(bytes.size()))).entries;
    }

    std::string Count() const { return window->CountLabel()->text().toStdString(); }

    // Declared first and so destroyed last: the directory outlives the set and the window that
    // work with its file.
    QTemporaryDir dir;
    // The window holds on to this set by reference, so the set has to outlive it.
    std::unique_ptr<TOwnedSet> set;
    QWidget owner;  // after the set: the window goes first
    TMyPencilsWindow* window = nullptr;
};

TEST_F(MyPencilsWindow, ShowsEveryPencilTickedAsTheFileSaysReadOnlyWhenItOpens)
{
    // The middle line is a name where the others are numbers. It accounts for the single problem
    // expected on opening, and the valid lines around it still count.
    MakeWith("101\nCobalt blue\n143\n");
    QSignalSpy problems(set.get(), &TOwnedSet::Problem);
    // Lets queued events run, so a read that was merely postponed would show up here too.
    QCoreApplication::processEvents();
    EXPECT_EQ(problems.size(), 0) << "the file was read before the window opened";
    EXPECT_EQ(window->List()->topLevelItemCount(), 0);

    Open();
    EXPECT_EQ(window->windowTitle(), "Mijn potloden");
    EXPECT_EQ(problems.size(), 1);
    // Fatal on a mismatch, since Row gives null for an entry beyond the last row and the loop
    // below dereferences it.
    ASSERT_EQ(window->List()->topLevelItemCount(), 120);
    for (int entry = 1; entry <= 120; ++entry) {
        EXPECT_EQ(Row(entry)->text(0), NameOf(entry)) << entry;
        EXPECT_FALSE(Row(entry)->icon(0).isNull()) << entry;
    }
    EXPECT_EQ(Ticked(), Entries({101, 143}));
    EXPECT_EQ(Count(), "2 van 120");

    // A screen reader hears each row's name and whether it is ticked.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(window->List());
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->tableInterface(), nullptr);
    // One ticked and one unticked pencil, so a state that is always reported the same way fails
    // for one of them.
    for (int entry : {EntryNumbered(101), EntryNumbered(199)}) {
        QAccessibleInterface* cell = list->tableInterface()->cellAt(entry - 1, 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), NameOf(entry));
        EXPECT_TRUE(cell->state().checkable);
        EXPECT_EQ(cell->state().checked, entry == EntryNumbered(101));
    }
}

TEST_F(MyPencilsWindow, ATickAlleAndGeenChangeTheSetItsFileAndTheCount)
{
    MakeWith("101\n143\n");
    Open();
    const int cobalt = EntryNumbered(143);
    window->List()->setFocus();
    // Space acts on the list's current item, so both the focus and the current row must be set
    // before the key is sent.
    window->List()->setCurrentItem(Row(cobalt));

    QTest::keyClick(window->List(), Qt::Key_Space);
    EXPECT_FALSE(Holds(set->Pencils(), cobalt));
    EXPECT_EQ(Ticked(), Entries({101}));
    // The file is read straight after the key with no waiting, so the change must already be saved
    // when the key event has been handled.
    EXPECT_EQ(InFile(), Entries({101}));
    EXPECT_EQ(Count(), "1 van 120");
    // The second press ticks the same row again, bringing back the two pencils of the starting
    // file.
    QTest::keyClick(window->List(), Qt::Key_Space);
    EXPECT_EQ(InFile(), Entries({101, 143}));
    EXPECT_EQ(Count(), "2 van 120");

    QTest::mouseClick(window->NoneButton(), Qt::LeftButton);
    EXPECT_EQ(set->Count(), 0);
    EXPECT_EQ(Ticked(), std::vector<int>());
    EXPECT_EQ(InFile(), std::vector<int>());
    EXPECT_EQ(Count(), "0 van 120");
    QTest::mouseClick(window->AllButton(), Qt::LeftButton);
    EXPECT_EQ(set->Count(), 120);
    EXPECT_EQ(Ticked().size(), 120u);
    EXPECT_EQ(InFile().size(), 120u);
    EXPECT_EQ(Count(), "120 van 120");

    // Changed elsewhere, by another tool: the window follows.
    set->SetOwned(cobalt, false);
    EXPECT_EQ(Row(cobalt)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(Count(), "119 van 120");
}

TEST_F(MyPencilsWindow, TypingFiltersByTheNumbersStartOrTheName)
{
    MakeWith("101\n");
    Open();
    struct Case {
        QString typed;
        QStringList shown;
    };
    // Digits match only the start of a number, so "14" finds 140 to 146 and 149. Letters match
    // anywhere in the name whatever their case, so "COBALT" finds "154 Light cobalt turquoise".
    // Expected rows are listed in entry order, which is how the loop below collects them.
    const Case cases[] = {
        {"14",
         {"142 Madder / Kraplak", "141 Delft blue", "144 Cobalt blue-greenish", "143 Cobalt blue",
          "140 Light ultramarine", "146 Smalt blue / Hemels...", "145 Light phthalo blue", "149 Bluish turquoise"}},
        {"COBALT",
         {"144 Cobalt blue-greenish", "143 Cobalt blue", "153 Cobalt turquoise", "154 Light cobalt turquoise",
          "156 Cobalt green", "158 Deep cobalt green"}},
        {"grey v", {"275 Warm grey VI", "274 Warm grey V", "234 Cold grey V", "235 Cold grey VI"}},
        {"20", {"205 Cadmium yellow lemon"}},  // not 120
        {"999", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Typing adds to what is already in the field, so the previous case's text has to go
        // first.
        window->Filter()->clear();
        QTest::keyClicks(window->Filter(), c.typed);
        QStringList shown;
        for (int entry = 1; entry <= 120; ++entry)
            if (!Row(entry)->isHidden())
                shown += Row(entry)->text(0);
        EXPECT_EQ(shown.join(", ").toStdString(), c.shown.join(", ").toStdString());
        // With "999" no row is left to hold the keyboard, so the current item is checked only when
        // something is shown.
        if (!shown.isEmpty()) {
            ASSERT_NE(window->List()->currentItem(), nullptr);
            EXPECT_FALSE(window->List()->currentItem()->isHidden()) << "the keyboard is on a hidden row";
        }
    }
    // An empty filter must bring back every row that the last case, which matched nothing, had
    // hidden.
    window->Filter()->clear();
    for (int entry = 1; entry <= 120; ++entry)
        EXPECT_FALSE(Row(entry)->isHidden()) << entry;
    EXPECT_EQ(Count(), "1 van 120") << "the count is of the whole box, not of the rows shown";
}

TEST_F(MyPencilsWindow, TheKeyboardGoesFromTheFilterToTheListAndTheButtons)
{
    MakeWith("101\n");
    Open();
    EXPECT_EQ(window->Filter()->accessibleName(), "Zoek een potlood op nummer of naam");
    EXPECT_EQ(window->Filter()->placeholderText(), "Zoek op nummer of naam");
    // The filter stands at both ends, so the fourth Tab proves that the focus wraps round. It also
    // shows that Tab leaves the list instead of moving between its rows.
    const QWidget* order[] = {window->Filter(), window->List(), window->AllButton(), window->NoneButton(),
                              window->Filter()};
    EXPECT_EQ(QApplication::focusWidget(), order[0]);
    for (std::size_t at = 1; at < std::size(order); ++at) {
        // The key goes to whichever widget has the focus at that moment, so each step continues
        // from where the previous Tab really landed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[at]) << "after Tab number " << at;
    }
}

}  // namespace
