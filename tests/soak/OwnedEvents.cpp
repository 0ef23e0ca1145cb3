// The tools that answer from the artist's own pencils: "Mijn potloden" (ticks, "Alle", "Geen",
// the filter), the layering plan's step count and its copy, and a picture in "Referentie".

#include "catalogue/OwnedPencils.h"
#include "main_window/ProgUnit.h"
#include "main_window/WindowActions.h"
#include "pencil_tools/MyPencilsWindow.h"
#include "pencil_tools/OwnedSet.h"
#include "pencil_tools/PencilsBetweenWindow.h"
#include "pencil_tools/ReferenceWindow.h"
#include "tests/soak/Checks.h"
#include "tests/soak/SoakEvents.h"
#include "tests/soak/Tally.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

// A reference to the set itself, so SetOwned through it changes what the checks below read back.
TOwnedSet& Owned(TMyForm& form) { return form.WindowActions->OwnedPencils(); }

// The set on disk is the set in use once it has been written.
void ExpectKept(TMyForm& form, Findings& findings, const std::string& after)
{
    QFile file(Owned(form).Path());
    if (!file.open(QIODevice::ReadOnly))
        return;  // nothing changed yet: no file, every pencil owned
    const QByteArray text = file.readAll();
    // Compares the parsed entries, not the bytes, so the layout of the file does not matter here.
    Expect(ParseOwnedPencils(std::string_view(text.constData(), std::size_t(text.size()))).entries ==
               EntriesOf(Owned(form).Pencils()),
           findings, after + ": the owned pencils' file is not the set in use");
}

// Keys reach a tool window only while it is the active window, as for a user: opening it again
// brings it to the front with the keyboard in it.
bool BringForward(TToolWindow& window)
{
    // False when the window is still not active after a second; callers then report that instead
    // of sending a key that might go elsewhere.
    window.Open();
    return QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }, 1000);
}

// At most this many pencils leave the box: with fewer the tools have little left to answer from.
constexpr int kFewestOwned = 30;

}  // namespace

// A closed window is only opened, and that is the whole event; the other actions need it visible.
// With it open, one draw in six is Esc, one the buttons, one the filter and three a tick.
// Everything but Esc shares the check at the end.
Event UseMyPencils(SoakContext& soak)
{
    TMyForm& form = soak.form;
    TMyPencilsWindow* window = form.WindowActions->MyPencilsWindow();
    if (!window || !window->isVisible()) {
        form.WindowActions->MyPencilsAction()->trigger();
        return {"open Mijn potloden", [&form, &tally = soak.tally](Findings& findings) {
                    TMyPencilsWindow* opened = form.WindowActions->MyPencilsWindow();
                    Expect(opened && opened->isVisible(), findings, "Mijn potloden did not open");
                    tally.Add("owned-pencil windows opened");
                }};
    }
    std::string description;
    switch (Below(soak.rng, 6)) {
    case 0:
        if (!BringForward(*window))
            return {"Esc in Mijn potloden",
                    [](Findings& findings) { findings.push_back("Mijn potloden did not become active"); }};
        // The check reads the window again after the events have settled, deferred deletions
        // included, so Esc must close the window without destroying it.
        QTest::keyClick(window->List(), Qt::Key_Escape);
        return {"Esc in Mijn potloden", [window](Findings& findings) {
                    Expect(!window->isVisible(), findings, "after Esc: Mijn potloden is still open");
                }};
    case 1:
        // Below 30 owned pencils it fills the box with "Alle", otherwise it empties it with
        // "Geen", so repeated events swing between the two instead of staying at one end.
        QTest::mouseClick(Owned(form).Count() < kFewestOwned ? window->AllButton() : window->NoneButton(),
                          Qt::LeftButton);
        // Sixty draws that may repeat a pencil, so at most 60 end up owned, and at least one.
        // Should fewer than 30 be left, the next press of a button here is "Alle".
        if (Owned(form).Count() == 0)  // "Geen" then a few ticks, as an artist fills a new box
            for (int entry = 1; entry <= kFewestOwned * 2; ++entry)
                Owned(form).SetOwned(Between(soak.rng, 1, kPencilCount), true);
        description = "Alle or Geen in Mijn potloden";
        break;
    case 2: {
        const QString filters[] = {QString(), QStringLiteral("1"), QStringLiteral("blue"), QStringLiteral("ochre"),
                                   QStringLiteral("2x")};
        // The 5 is the length of the array above; a text added there is not drawn until this
        // number follows.
        window->Filter()->setText(filters[Below(soak.rng, 5)]);
        description = "filter Mijn potloden";
        break;
    }
    default: {
        QTreeWidgetItem* row = window->List()->topLevelItem(Below(soak.rng, kPencilCount));
        // Ticking is open to any row, unticking only while more than 30 are owned: at 31 a ticked
        // row may go, at 30 it stays and the event changes nothing. topLevelItem gives null for an
        // index without a row.
        if (row && (row->checkState(0) == Qt::Unchecked || Owned(form).Count() > kFewestOwned))
            row->setCheckState(0, row->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        description = "tick a pencil in Mijn potloden";
    }
    }
    return {description, [&form, window, &tally = soak.tally, description](Findings& findings) {
                // Counted when the check runs, after settling, so the label and the file are
                // compared with the set as it is then, not as it was when the input was sent.
                const int owned = Owned(form).Count();
                Expect(window->CountLabel()->text() == QStringLiteral("%1 van 120").arg(owned), findings,
                       description + ": the count says " + Quoted(window->CountLabel()->text()));
                ExpectKept(form, findings, description);
                tally.Add("owned-pencil changes");
            }};
}

// With the window closed this event becomes TogglePencilsBetween, with that event's own
// description and check.
Event UseLayeringPlan(SoakContext& soak)
{
    TMyForm& form = soak.form;
    TPencilsBetweenWindow* window = form.WindowActions->PencilsBetweenWindow();
    if (!window || !window->isVisible())
        return TogglePencilsBetween(soak);
    window->Views()->setCurrentIndex(0);
    window->Steps()->setValue(Between(soak.rng, 2, 9));
    // Must come before CopyPlan: the soak settles only after this function returns, so without it
    // the copy could still hold the plan for the previous number of steps.
    QCoreApplication::processEvents();  // the refresh after the handler
    const bool copy = !OneIn(soak.rng, 3);
    if (copy) {
        // Emptied first, so that text from an earlier copy cannot pass for this one.
        QGuiApplication::clipboard()->clear();
        window->CopyPlan();
    }
    return {"steps of the layering plan", [&form, window, copy, &tally = soak.tally](Findings& findings) {
                TBetweenAnswer expected;
                // Works the answer out afresh from the gradient, the owned pencils and the step
                // count as they stand once settled, so a window that missed a refresh shows up as
                // a difference.
                AnswerBetween(form.GradientPanel1->Gradient(), Owned(form).Pencils(), window->Steps()->value(),
                              expected);
                Expect(window->Answer().plan == expected.plan, findings,
                       "the plan shown is not the best plan for the pair, the steps and the owned pencils");
                Expect(window->Plan()->topLevelItemCount() == int(expected.plan.steps.size()), findings,
                       "the plan's rows are not its steps");
                // Two events in three copy; in the others the clipboard may hold anything and is
                // not compared.
                if (copy)
                    Expect(QGuiApplication::clipboard()->text() == PlanText(expected.plan), findings,
                           "the plan copied is not the plan shown");
                tally.Add("plans followed");
            }};
}

// With the window open, one event in three closes it with Esc. Otherwise a picture is handed over,
// whether the window was open or not, and its search is waited for before the event returns.
Event UseReference(SoakContext& soak)
{
    TMyForm& form = soak.form;
    TReferenceWindow* window = form.WindowActions->ReferenceWindow();
    if (window && window->isVisible() && OneIn(soak.rng, 3)) {
        if (!BringForward(*window))
            return {"Esc in Referentie",
                    [](Findings& findings) { findings.push_back("Referentie did not become active"); }};
        QTest::keyClick(window, Qt::Key_Escape);
        return {"Esc in Referentie", [window](Findings& findings) {
                    Expect(!window->isVisible(), findings, "after Esc: Referentie is still open");
                }};
    }
    // A small picture of a few pencils' colours in blocks, as a photo of flat areas.
    QImage picture(48, 32, QImage::Format_RGB32);
    // Three blocks across and two down, 16 pixels square, fill the 48 by 32 picture exactly. Block
    // 4 has row 1 and column 1, so it covers x 16 to 31 and y 16 to 31.
    for (int block = 0; block < 6; ++block) {
        const TColor colour = PencilColor(Between(soak.rng, 1, kPencilCount));
        // TColor keeps red in its lowest byte and QRgb keeps blue there, so the channels are taken
        // apart and put together again: 0x0000FF is pure red here.
        const QRgb pixel = qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
        for (int y = (block / 3) * 16; y < (block / 3 + 1) * 16; ++y)
            for (int x = (block % 3) * 16; x < (block % 3 + 1) * 16; ++x)
                picture.setPixel(x, y, pixel);
    }
    // Read before the tool gets the picture, so that a change the tool makes to the main window is
    // seen by the check.
    const WindowState before = ReadWindow(form);
    form.WindowActions->OpenReference().OpenImage(picture, QStringLiteral("uit de test"));
    TReferenceWindow* opened = form.WindowActions->ReferenceWindow();
    // Waiting runs the event loop while the search works, for at most 5 s. A timeout is kept in
    // ended and reported by the check, since no findings list is at hand here.
    const bool ended = QTest::qWaitFor([opened] { return !opened->Busy(); }, 5000);
    return {"a picture in Referentie", [&form, opened, ended, before, &tally = soak.tally](Findings& findings) {
                Expect(ended, findings, "Referentie's search did not end within 5 s");
                // There may be no palette, and then no pencil is checked. The owned set does not
                // change in this event, so the pencils chosen can be held against it now.
                if (opened->Palette())
                    for (const TPaletteShare& pencil : opened->Palette()->pencils)
                        Expect(Holds(Owned(form).Pencils(), pencil.entry), findings,
                               "Referentie chose a pencil that is not owned");
                ExpectUnchanged(before, form, findings, "after a picture in Referentie");
                tally.Add("reference pictures");
            }};
}
