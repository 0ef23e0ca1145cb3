// The tool window "Potloden ertussen" in the real window: its rows for a pair, following the
// pair and the shape while open and doing nothing while closed, its key and Esc, the copied
// list, and the gradient panel's tooltip.

#include "colour/NearestPencil.h"
#include "main_window/ContextMenus.h"
#include "pencil_tools/MyPencilsWindow.h"
#include "pencil_tools/NearestPencilDialog.h"
#include "pencil_tools/OwnedSet.h"
#include "pencil_tools/PencilsBetweenWindow.h"
#include "tests/support/ExpectedRuns.h"
#include "tests/support/GradientOracle.h"
#include "tests/support/TablePencils.h"
#include "tests/support/UpDownShapes.h"
#include "tests/support/WindowFixture.h"
#include "tests/support/WindowProbe.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>
#include <cmath>

namespace {

// Compares what the tool window shows with answers worked out apart from it. For a pair and a
// shape the tests compute the 255 band colours, and from those the runs of pencils, the layering
// plan or the nearest pencil, and turn them into the very texts the window should display. The
// fixture chooses pairs with the mouse, opens the window with F2, reads its rows once pending
// events have run, and closes it with Esc. Opening and closing wait until the right window is
// active, because the keys that follow depend on it. Later tests cover the clipboard, the panel's
// menu and tooltip, and answers from a reduced set of pencils.
QString Hex(TColor c) { return QStringLiteral("#%1").arg(ToPixel(c) & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper(); }

// One line of the band-by-band list: its three texts as displayed and the colour of its icon. The
// defaulted comparison covers all four.
struct Row {
    QString name;
    QString bands;
    QString deltaE;
    QRgb swatch;

    bool operator==(const Row&) const = default;
};

// Lets googletest print rows in a failure message. The stream goes back to decimal, or later
// numbers in the same message would come out in hex.
std::ostream& operator<<(std::ostream& out, const Row& r)
{
    return out << r.name.toStdString() << " | " << r.bands.toStdString() << " | " << r.deltaE.toStdString() << " | "
               << std::hex << r.swatch << std::dec;
}

// The third column holds the largest difference within the run, not the mean.
Row ExpectedRow(const ExpectedRun& run)
{
    return {NameOf(run.entry), BandsCaption(run), QStringLiteral("ΔE ") + Decimal(run.maxDeltaE),
            Pixel(ColourOf(run.entry))};
}

class PencilsBetweenWindow : public WindowTest {
protected:
    // May be null before the first opening, which is why PressF2 tests the pointer. The other
    // helpers use it unchecked and so need an earlier PressF2.
    TPencilsBetweenWindow* Tool() const { return form->WindowActions->PencilsBetweenWindow(); }

    // A list choice, as a user makes it. On the offscreen platform the dropped-down list's own
    // activation can arrive after it has closed; a user's main window stays active.
    void Choose(TComboBox* list, int item)
    {
        ChooseWithMouse(list, item);
        QCoreApplication::processEvents();
        form->activateWindow();
        // F2 is a shortcut of the main window and works only while that window is active, so a
        // test must not go on before it is.
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == form; }));
    }

    void ChoosePair(int left, int right)
    {
        // An open tool window sees two changes here, one for each side; its rows are to be read
        // after the second.
        Choose(form->cbFaberL, left);
        Choose(form->cbFaberR, right);
    }

    void PressF2(QWidget* at)
    {
        QTest::keyClick(at, Qt::Key_F2);
        // Stops here when F2 opened nothing, as the wait below uses the pointer.
        ASSERT_TRUE(Tool() && Tool()->isVisible());
        // A tool window counts as active while its owner is, so ask the application.
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == Tool(); }));
    }

    void CloseWithEsc()
    {
        QTest::keyClick(Tool()->List(), Qt::Key_Escape);
        // Closing only hides the window: the object stays, and its old rows can still be read.
        ASSERT_FALSE(Tool()->isVisible());
        // The keyboard goes back to the main window.
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == form; }));
    }

    std::vector<Row> ShownRows() const
    {
        QCoreApplication::processEvents();  // the refresh after the handler
        std::vector<Row> rows;
        const QTreeWidget* list = Tool()->List();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            // Asked for at 16 by 16 and a pixel ratio of 1, so that (8, 8) is the middle of the
            // swatch on any screen. The alpha byte is then set to match the opaque value in
            // ExpectedRow.
            const QImage swatch = item->icon(0).pixmap(QSize(16, 16), 1.0).toImage();
            rows.push_back({item->text(0), item->text(1), item->text(2), swatch.pixel(8, 8) | 0xFF000000u});
        }
        return rows;
    }

    // The direction matters as well as the pair, because some shapes count their bands from the
    // right-hand colour.
    std::vector<Row> ExpectedRows(int left, int right, TDirection direction) const
    {
        std::vector<Row> rows;
        for (const ExpectedRun& run : RunsOf(BandsOf(ColourOf(left), ColourOf(right), 255, direction)))
            rows.push_back(ExpectedRow(run));
        return rows;
    }
};

TEST_F(PencilsBetweenWindow, ListsThePlainSearchsPencilsInBandOrder)
{
    // Pairs that go up and down the table, so that an answer that depends on the order of the
    // indexes would show.
    const std::pair<int, int> pairs[] = {{68, 47}, {1, 120}, {45, 100}, {90, 3}};
    for (const auto& [left, right] : pairs) {
        SCOPED_TRACE(testing::Message() << left << " -> " << right);
        ChoosePair(left, right);
        PressF2(form->cbFaberR);
        EXPECT_EQ(ShownRows(), ExpectedRows(left, right, LeftToRight));
        // Closed in each round, so that the next F2 is a real opening for a new pair.
        CloseWithEsc();
    }
    // One pencil on both sides: one row over every band, at no difference at all.
    ChoosePair(30, 30);
    PressF2(form->cbFaberR);
    EXPECT_EQ(ShownRows(), (std::vector<Row>{{NameOf(30), QStringLiteral("banden 1–255"), QStringLiteral("ΔE 0,0"),
                                              Pixel(ColourOf(30))}}));
}

TEST_F(PencilsBetweenWindow, FollowsListChoicesArrowsAndTheShapeWhileOpen)
{
    ChoosePair(68, 47);
    PressF2(form->cbFaberL);
    ASSERT_EQ(ShownRows(), ExpectedRows(68, 47, LeftToRight));

    Choose(form->cbFaberR, 100);
    EXPECT_EQ(ShownRows(), ExpectedRows(68, 100, LeftToRight)) << "after a list choice";
    // One step forward on the left, from 68 to 69; the right side stays at 100.
    Click(form->btLMeer);
    EXPECT_EQ(ShownRows(), ExpectedRows(69, 100, LeftToRight)) << "after >>>";
    // Up to position 5: the two elliptic shapes included.
    for (int position = 2; position <= 5; ++position) {
        SCOPED_TRACE(position);
        Click(form->UpDown1->UpButton());
        // Makes sure that the panel itself took the step; otherwise a wrong list could not be told
        // from a click that missed.
        ASSERT_EQ(form->GradientPanel1->Direction(), ShapeAt(position).direction);
        EXPECT_EQ(ShownRows(), ExpectedRows(69, 100, ShapeAt(position).direction)) << "after an up-down step";
    }
    // Rnd changes both ends in one handler.
    Click(form->btLot);
    // The pair is random, so the expectation is built from the indexes the form holds after the
    // click. The shape is still that of position 5.
    EXPECT_EQ(ShownRows(), ExpectedRows(form->LeftIndex, form->RightIndex, ShapeAt(5).direction)) << "after Rnd";
}

TEST_F(PencilsBetweenWindow, DoesNothingWhileClosedAndCatchesUpWhenOpened)
{
    ChoosePair(68, 47);
    PressF2(form->cbFaberL);
    const std::vector<Row> before = ShownRows();
    CloseWithEsc();
    Choose(form->cbFaberL, 12);
    // Both the pair and the shape change while the window is closed, so reopening has two things
    // to catch up with.
    Click(form->UpDown1->UpButton());
    // ShownRows runs pending events first, so a refresh that was merely put off would show up here
    // too.
    EXPECT_EQ(ShownRows(), before) << "a closed window left as it was";
    PressF2(form->cbFaberL);
    EXPECT_EQ(ShownRows(), ExpectedRows(12, 47, CenterToEdges));
}

TEST_F(PencilsBetweenWindow, EscClosesOnlyTheToolWindow)
{
    // Leaves a digit in the field, so that an Esc reaching the main window's controls could show
    // in the snapshot.
    TypeInto(form->edLeft, "1");
    const WindowState state = ReadWindow(*form);
    for (const bool onList : {true, false}) {
        SCOPED_TRACE(onList ? "Esc in the list" : "Esc on the window");
        PressF2(form->edLeft);
        // The cast gives both branches one pointer type, which ?: needs.
        QTest::keyClick(onList ? static_cast<QWidget*>(Tool()->List()) : Tool(), Qt::Key_Escape);
        EXPECT_FALSE(Tool()->isVisible());
        EXPECT_TRUE(form->isVisible()) << "the program goes on";
        EXPECT_EQ(ReadWindow(*form), state);
        EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == form; }));
        EXPECT_EQ(QApplication::focusWidget(), form->edLeft) << "back in the control it was opened from";
    }
    // The main window's own Esc still closes the program.
    QTest::keyClick(form->edLeft, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(PencilsBetweenWindow, F2OpensItFromAnyFocusedControlAndChangesNothingThere)
{
    TypeInto(form->edLeft, "14");
    // The cursor stands between the two digits, where a text that was set again or selected would
    // move it.
    form->edLeft->setCursorPosition(1);
    QWidget* controls[] = {form->edLeft, form->edRight, form->cbFaberL, form->cbFaberR, form->btLot, form->btZW};
    for (QWidget* control : controls) {
        SCOPED_TRACE(control->objectName().toStdString());
        control->setFocus();
        // Taken after the focus has moved, so that only the effect of F2 is compared.
        const WindowState state = ReadWindow(*form);
        // Null for the lists and buttons, whose text and cursor are then not compared.
        const auto* edit = qobject_cast<QLineEdit*>(control);
        const QString text = edit ? edit->text() : QString();
        const int cursor = edit ? edit->cursorPosition() : -1;
        PressF2(control);
        EXPECT_EQ(ReadWindow(*form), state);
        // Asked of the form: its focusWidget() remembers the form's own focused child while
        // another window is active, and QApplication's does not.
        EXPECT_EQ(form->focusWidget(), control) << "the main window keeps its focused control";
        if (edit) {
            EXPECT_EQ(edit->text(), text);
            EXPECT_EQ(edit->cursorPosition(), cursor);
        }
        if (auto* list = dynamic_cast<TComboBox*>(control)) {
            EXPECT_FALSE(list->view()->isVisible()) << "F2 opens no list";
        }
        CloseWithEsc();
    }
}

TEST_F(PencilsBetweenWindow, KeysTheControlsUseStillReachThemWhileItIsOpen)
{
    PressF2(form->edLeft);
    // The tool window stays open but hands over the keyboard; without this the keys would be tried
    // in the wrong window.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    // The lists open with F4 and Alt+Down.
    const std::pair<TComboBox*, QKeyCombination> opens[] = {{form->cbFaberL, Qt::Key_F4},
                                                            {form->cbFaberR, Qt::ALT | Qt::Key_Down}};
    for (const auto& [list, key] : opens) {
        SCOPED_TRACE(list->objectName().toStdString());
        list->setFocus();
        QTest::keyClick(list, key.key(), key.keyboardModifiers());
        EXPECT_TRUE(list->view()->isVisible());
        // An open list is a popup and would take the input meant for the next control.
        list->hidePopup();
    }
    // Ctrl+C in a number field copies the field, not the list of pencils.
    TypeInto(form->edRight, "12");
    form->edRight->selectAll();
    // A known text first, so that a copy that did nothing cannot pass on an earlier clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(form->edRight, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "12");
    EXPECT_TRUE(Tool()->isVisible());
}

TEST_F(PencilsBetweenWindow, CopiesTheListAsNameTabColourLines)
{
    ChoosePair(45, 100);
    PressF2(form->cbFaberR);
    QString expected;
    for (const ExpectedRun& run : RunsOf(BandsOf(ColourOf(45), ColourOf(100), 255, LeftToRight)))
        expected += NameOf(run.entry) + QLatin1Char('\t') + Hex(ColourOf(run.entry)) + QLatin1Char('\n');
    // With two lines or more, a copy of just the current row cannot equal the whole list, and row
    // 1, made current below, exists.
    ASSERT_GT(expected.count(QLatin1Char('\n')), 1);

    Tool()->Views()->setCurrentWidget(Tool()->List()->parentWidget());  // the band-by-band view in front
    QPushButton* button = nullptr;
    // Found by its caption among all the buttons of the window.
    for (QPushButton* b : Tool()->findChildren<QPushButton*>())
        if (b->text() == "Kopieer lijst")
            button = b;
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->toolTip().contains(QStringLiteral("Ctrl+C"))) << button->toolTip().toStdString();
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Ctrl+C in the list", [&] { QTest::keyClick(Tool()->List(), Qt::Key_C, Qt::ControlModifier); }},
        {"the button", [&] { QTest::mouseClick(button, Qt::LeftButton); }},
    };
    for (const auto& [name, copy] : ways) {
        SCOPED_TRACE(name);
        // Put back before each way, or the first copy would make the second pass.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        // A row other than the first is current, to show that the selection does not limit what is
        // copied.
        Tool()->List()->setCurrentItem(Tool()->List()->topLevelItem(1));
        copy();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
    }
}

TEST_F(PencilsBetweenWindow, OpensFromTheGradientPanelsContextMenu)
{
    const QPoint at = form->GradientPanel1->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, form->GradientPanel1->mapToGlobal(at));
    // The call must return with the menu still open; a handler that ran the menu in its own event
    // loop would hold the test up here.
    QApplication::sendEvent(form->GradientPanel1, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* action = form->WindowActions->PencilsBetweenAction();
    ASSERT_TRUE(menu->actions().contains(action));
    EXPECT_EQ(action->text(), "Potloden ertussen...");
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_TRUE(action->toolTip().contains(QStringLiteral("F2")));
    // A click on the entry's own rectangle, as a user makes it, instead of triggering the action
    // in code.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    ASSERT_TRUE(Tool() && Tool()->isVisible());
    EXPECT_EQ(Tool()->windowTitle(), "Potloden ertussen");
    EXPECT_TRUE(Tool()->windowFlags().testFlag(Qt::Tool));
    // As a child of the main window, the tool window is also deleted with it.
    EXPECT_EQ(Tool()->parentWidget(), form);
}

TEST_F(PencilsBetweenWindow, ToAScreenReaderIsATitledWindowWithNamedColumns)
{
    PressF2(form->cbFaberL);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Tool());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Potloden ertussen");
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Tool()->List());
    ASSERT_NE(list, nullptr);
    // Screen readers get the column names through the table interface, so the list must offer one.
    ASSERT_NE(list->tableInterface(), nullptr);
    const QStringList names{"Potlood", "Banden", "Grootste verschil"};
    ASSERT_EQ(list->tableInterface()->columnCount(), names.size());
    for (int column = 0; column < names.size(); ++column)
        EXPECT_EQ(list->tableInterface()->columnDescription(column), names[column]) << "column " << column;
}

// The tooltip's band, read from a gradient painted by the plain canvas calls at the panel's size
// in device pixels, whose band i has red i (or 254 - i where the shape starts from ColorTo), so
// that every band tells its number.
int BandByCanvas(QSize size, TDirection direction, QPoint device)
{
    // 255 bands have 254 steps between them, so a red that runs from 0 to 254 rises by exactly 1
    // per band and no two bands share a colour.
    const QImage numbered = GradientByCanvas(size.width(), size.height(), {clBlack, RGB(254, 0, 0), 255, direction});
    const QRgb pixel = numbered.pixel(device);
    // No band was painted at this pixel. The caller takes -1 to mean that no tooltip may appear
    // there.
    if (pixel == kUntouched)
        return -1;
    // Where band 0 has the end colour, red 254 gives 254 - 254 = 0; in the other shapes red is the
    // band's number as it stands.
    return StartsFromColorTo(direction) ? 254 - qRed(pixel) : qRed(pixel);
}

TEST_F(PencilsBetweenWindow, TooltipNamesTheBandItsColourAndTheNearestPencil)
{
    ChoosePair(68, 47);
    TGradientPanel* panel = form->GradientPanel1;
    // Corners, edges and the middle: at the rim a shape may leave pixels without a band, and that
    // case needs testing too.
    const QPoint points[] = {{0, 0}, {1, 50}, {60, 10}, {193, 47}, {300, 80}, {385, 93}, {386, 2}};
    // Positions 1 to 5: the elliptic shapes included.
    for (int position = 1; position <= 5; ++position) {
        // The window starts at position 1, so the up-down is clicked only from the second round
        // on.
        const UpDownShape& shape = ShapeAt(position);
        if (shape.position > 1)
            Click(form->UpDown1->UpButton());
        ASSERT_EQ(panel->Direction(), shape.direction);
        const std::vector<TColor> bands = BandsOf(ColourOf(68), ColourOf(47), 255, shape.direction);
        for (const QPoint& p : points) {
            SCOPED_TRACE(testing::Message() << "shape " << shape.position << " at " << p.x() << ", " << p.y());
            // The pointer's corner lies in this device pixel of the panel's paint.
            const qreal ratio = panel->devicePixelRatioF();
            // At a ratio of 1.5 the logical point (1, 50) falls in device pixel (1, 75).
            const QPoint device(int(std::floor(p.x() * ratio)), int(std::floor(p.y() * ratio)));
            const int band = BandByCanvas(QSize(panel->Width(), panel->Height()), shape.direction, device);
            if (band < 0) {
                // A tip fades out for a while after it is told to go: wait, then look whether
                // the point brings one back.
                QToolTip::hideText();
                ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
            }
            QHelpEvent help(QEvent::ToolTip, p, panel->mapToGlobal(p));
            QApplication::sendEvent(panel, &help);
            if (band < 0) {
                EXPECT_FALSE(QToolTip::isVisible()) << "no band, no tip: " << QToolTip::text().toStdString();
                continue;
            }
            const QRgb shown = panel->Surface().pixel(device) | 0xFF000000u;
            // Fatal: when the computed band and the painted panel disagree, comparing the tip's
            // text would say nothing about the tip.
            ASSERT_EQ(shown, Pixel(bands[std::size_t(band)])) << "the band's colour is what the panel shows there";
            // The nearest pencil is sought for the band's colour, not for either end of the pair.
            const TPencilMatch nearest = NearestPencilPlain(LabOf(bands[std::size_t(band)]));
            EXPECT_TRUE(QToolTip::isVisible());
            // Bands count from 0 in the code and from 1 in the tip, so band 0 reads "Band 1 van
            // 255". The three texts go in with a single arg() call, which does not search a text
            // it has inserted for further place markers.
            EXPECT_EQ(QToolTip::text().toStdString(),
                      QStringLiteral("Band %1 van 255: %2\nDichtstbij: %3, ΔE %4")
                          .arg(band + 1)
                          .arg(Hex(bands[std::size_t(band)]), NameOf(nearest.entry), Decimal(nearest.deltaE))
                          .toStdString());
        }
    }
}

// The four columns are the pencil, its bands, and the mean and the largest difference, in the
// order in which RowsOf builds them.
std::vector<std::array<QString, 4>> PlanRows(const QTreeWidget& plan)
{
    QCoreApplication::processEvents();  // the refresh after the handler
    std::vector<std::array<QString, 4>> rows;
    for (int i = 0; i < plan.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = plan.topLevelItem(i);
        rows.push_back({item->text(0), item->text(1), item->text(2), item->text(3)});
    }
    return rows;
}

// Turns a computed plan into the texts of the plan's list, so that a mismatch in number, order or
// rounding of the steps shows as a differing row.
std::vector<std::array<QString, 4>> RowsOf(const TLayeringPlan& plan)
{
    std::vector<std::array<QString, 4>> rows;
    for (const TPlanStep& step : plan.steps)
        rows.push_back({NameOf(step.entry), StepBands(step), QStringLiteral("ΔE ") + Decimal(step.meanDeltaE),
                        QStringLiteral("ΔE ") + Decimal(step.maxDeltaE)});
    return rows;
}

TEST_F(PencilsBetweenWindow, OpensOnTheLayeringPlanAndFollowsItsStepCount)
{
    ChoosePair(11, 38);
    PressF2(form->cbFaberR);
    ASSERT_EQ(Tool()->Views()->tabText(Tool()->Views()->currentIndex()), "Laagplan");
    const std::vector<TColor> bands = BandsOf(ColourOf(11), ColourOf(38), 255, LeftToRight);
    // The count the window opens with. The first round below sets 5 again, which changes nothing
    // and so checks the plan as it was first shown.
    EXPECT_EQ(Tool()->Steps()->value(), 5);
    for (const int steps : {5, 2, 9}) {
        SCOPED_TRACE(steps);
        Tool()->Steps()->setValue(steps);
        const TLayeringPlan expected = ExpectedPlan(bands, AllPencils(), steps);
        // Two empty lists would compare equal, so the expected plan must have steps before the
        // rows are compared.
        ASSERT_FALSE(expected.steps.empty());
        EXPECT_EQ(PlanRows(*Tool()->Plan()), RowsOf(expected));
        EXPECT_TRUE(
            Tool()->PlanSummary()->text().contains(QStringLiteral("gemiddeld ΔE ") + Decimal(expected.meanDeltaE)))
            << Tool()->PlanSummary()->text().toStdString();
        // With the whole range in use, the summary must not speak of the artist's own pencils.
        EXPECT_FALSE(Tool()->PlanSummary()->text().contains(QStringLiteral("eigen")));
        // "Kopieer plan": name, tab, #RRGGBB, tab, bands, a line a step.
        QString copied;
        for (const TPlanStep& step : expected.steps)
            copied += NameOf(step.entry) + u'\t' + Hex(ColourOf(step.entry)) + u'\t' + StepBands(step) + u'\n';
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        // Sent to the plan's list, where Ctrl+C copies three fields a line; in the band-by-band
        // list it copies two.
        QTest::keyClick(Tool()->Plan(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), copied);
    }
    // The hint looks at every count, whatever the count shown.
    const TLayeringPlan most = ExpectedPlan(bands, AllPencils(), 9);
    EXPECT_TRUE(Tool()->Hint()->text().startsWith(QStringLiteral("Advies: %1 stappen").arg(most.hint)))
        << Tool()->Hint()->text().toStdString();
}

// A pencil the artist does not own leaves every answer: the plan, the band-by-band list, the
// gradient's tooltip and the nearest dialog, and each says it answers from part of the range.
TEST_F(PencilsBetweenWindow, AnswersOnlyFromTheArtistsOwnPencils)
{
    ChoosePair(11, 38);
    PressF2(form->cbFaberR);
    const std::vector<TColor> bands = BandsOf(ColourOf(11), ColourOf(38), 255, LeftToRight);
    // The pencil to take away is one the plan really uses; removing an unused one could leave the
    // answers as they were.
    const int gone = ExpectedPlan(bands, AllPencils(), 5).steps.front().entry;
    ASSERT_EQ(gone, 11);  // the left pencil itself draws the first bands
    TPencilSet owned = AllPencils();
    // Pencils count from 1 and the set from 0, so pencil 11 is bit 10. The rows of "Mijn potloden"
    // are offset in the same way.
    owned.reset(std::size_t(gone - 1));
    // Ticked off in "Mijn potloden" (F3), as the artist does.
    QTest::keyClick(form->cbFaberR, Qt::Key_F3);
    TMyPencilsWindow* mine = form->WindowActions->MyPencilsWindow();
    ASSERT_TRUE(mine && mine->isVisible());
    QTreeWidgetItem* row = mine->List()->topLevelItem(gone - 1);
    ASSERT_EQ(row->text(0), NameOf(gone));
    // The tool window is already open and is not opened again, so the checks below also show that
    // it follows the change by itself.
    row->setCheckState(0, Qt::Unchecked);
    ASSERT_EQ(mine->CountLabel()->text(), "119 van 120");

    const TLayeringPlan expected = ExpectedPlan(bands, owned, 5);
    EXPECT_EQ(PlanRows(*Tool()->Plan()), RowsOf(expected));
    EXPECT_TRUE(Tool()->PlanSummary()->text().endsWith(QStringLiteral("uit 119 eigen potloden")))
        << Tool()->PlanSummary()->text().toStdString();
    // Shows that the pencil did stand in this list, so that its absence in the loop below means
    // something.
    ASSERT_EQ(RunsOf(bands).front().entry, gone);  // it led the band-by-band list before
    for (const Row& row : ShownRows())
        EXPECT_NE(row.name, NameOf(gone));

    // Near the left end the bands are close to the left pencil's own colour: its tip and its
    // dialog name another.
    TGradientPanel* panel = form->GradientPanel1;
    const QPoint point(0, 10);
    const int band =
        BandByCanvas(QSize(panel->Width(), panel->Height()), LeftToRight, point * int(panel->devicePixelRatioF()));
    // -1 would mean no band at this point, and it must not be used as an index below.
    ASSERT_GE(band, 0);
    QHelpEvent help(QEvent::ToolTip, point, panel->mapToGlobal(point));
    QApplication::sendEvent(panel, &help);
    const TPencilMatch nearest = NearestPencilPlain(LabOf(bands[std::size_t(band)]), owned);
    // Guards the test itself: the tip can prove nothing unless the reduced set gives another
    // answer here.
    ASSERT_NE(nearest.entry, gone);
    EXPECT_EQ(QToolTip::text().toStdString(),
              QStringLiteral("Band %1 van 255: %2\nDichtstbij uit 119 eigen potloden: %3, ΔE %4")
                  .arg(band + 1)
                  .arg(Hex(bands[std::size_t(band)]), NameOf(nearest.entry), Decimal(nearest.deltaE))
                  .toStdString());

    form->WindowActions->NearestPencilAction(TSide::Left)->trigger();
    auto* dialog = form->findChild<TNearestPencilDialog*>();
    ASSERT_NE(dialog, nullptr);
    const QTreeWidgetItem* top = dialog->List()->topLevelItem(0);
    ASSERT_NE(top, nullptr);
    // The left colour is the removed pencil's own, so with all pencils that one would come first.
    // Now the nearest of the other 119 must.
    EXPECT_EQ(top->text(0), NameOf(NearestPencilPlain(LabOf(ColourOf(gone)), owned).entry));
    for (int i = 0; i < dialog->List()->topLevelItemCount(); ++i)
        EXPECT_NE(dialog->List()->topLevelItem(i)->text(0), NameOf(gone));
    // Closes the dialog before the set changes once more.
    dialog->reject();

    // An empty box: no pencils, and the tools say why.
    form->WindowActions->OwnedPencils().SetPencils(TPencilSet());
    EXPECT_TRUE(PlanRows(*Tool()->Plan()).empty());
    EXPECT_EQ(Tool()->PlanSummary()->text(), "Er staan geen potloden in Mijn potloden.");
}

}  // namespace
