// The tools beyond the main window: "Potloden ertussen" opened, copied from and closed, the
// nearest-pencil dialog opened, given a text and closed either way, the clipboard actions, and
// the card saved into a temporary folder.

#include "card/CardFile.h"
#include "main_window/CardContent.h"
#include "main_window/ContextMenus.h"
#include "pencil_tools/NearestPencilDialog.h"
#include "pencil_tools/OwnedSet.h"
#include "pencil_tools/PencilColours.h"
#include "pencil_tools/PencilsBetween.h"
#include "pencil_tools/PencilsBetweenWindow.h"
#include "tests/soak/Checks.h"
#include "tests/soak/RandomText.h"
#include "tests/soak/SoakEvents.h"
#include "tests/soak/Tally.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// Read afresh on each call, so the expected list follows the panel as it is when the check runs,
// not when the event began.
TGradient PanelGradient(const TMyForm& form)
{
    const TGradientPanel& panel = *form.GradientPanel1;
    return {panel.ColorFrom(), panel.ColorTo(), panel.ColorCount(), panel.Direction()};
}

// What the tool window's list must hold for the panel as it stands.
QString ExpectedListText(const TMyForm& form)
{
    // One line per run: name, tab, code, newline. The last line ends in a newline too, and the
    // copied text is compared character for character.
    QString text;
    for (const TPencilRun& run : PencilsBetween(PanelGradient(form), form.WindowActions->OwnedPencils().Pencils()))
        text += PencilName(run.entry) + QLatin1Char('\t') + HexCode(PencilColor(run.entry)) + QLatin1Char('\n');
    return text;
}

// A text for the colour field: a code of some form, the program's own colour line, or anything.
QString AnyColourText(Rng& rng)
{
    const TColor colour = RGB(Below(rng, 256), Below(rng, 256), Below(rng, 256));
    switch (Below(rng, 6)) {
    case 0: return HexCode(colour);
    case 1: return PencilName(Between(rng, 1, 120)) + QLatin1Char(' ') + HexCode(PencilColor(Between(rng, 1, 120)));
    case 2:
        return QStringLiteral("rgb(%1, %2, %3)").arg(GetRValue(colour)).arg(GetGValue(colour)).arg(GetBValue(colour));
    // The code stands between two invisible direction marks, a right-to-left mark and a
    // right-to-left override, as text copied from elsewhere may carry.
    case 3: return QChar(0x200F) + HexCode(colour) + QChar(0x202E);
    // Two codes in one text. Flipping 0x10 changes only the lowest byte, which is red: 0x20
    // becomes 0x30, so the two colours differ by 16 in one channel.
    case 4: return HexCode(colour) + QLatin1Char(' ') + HexCode(colour ^ 0x10);
    default: return RandomPasteText(rng).text;
    }
}

// The card's files go here and are removed with the run.
QTemporaryDir& SaveFolder()
{
    // Made on the first call and kept until the program exits, when its destructor removes the
    // folder and what is in it.
    static QTemporaryDir folder;
    return folder;
}

// Its keys reach it only while it is the active window, as for a user: the window's own key
// (F2) brings it to the front with the keyboard in it.
bool BringPencilsBetweenForward(TMyForm& form)
{
    // The trigger comes first because the window may not exist before it; the pointer is fetched
    // afterwards. The wait lets events run for up to a second, and a missing window or a timeout
    // both give false.
    form.WindowActions->PencilsBetweenAction()->trigger();
    TPencilsBetweenWindow* window = form.WindowActions->PencilsBetweenWindow();
    return window && QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 1000);
}

}  // namespace

// With the window open, one time in three it is closed by Esc; otherwise the action is triggered,
// whether the window is open already or not.
Event TogglePencilsBetween(SoakContext& soak)
{
    TMyForm& form = soak.form;
    TPencilsBetweenWindow* open = form.WindowActions->PencilsBetweenWindow();
    if (open && open->isVisible() && OneIn(soak.rng, 3)) {
        // When the window does not become active no Esc is sent, and the failure is reported
        // through the event's check like other findings.
        if (!BringPencilsBetweenForward(form))
            return {"Esc in the pencils-between window",
                    [](Findings& findings) { findings.push_back("the pencils-between window did not become active"); }};
        QTest::keyClick(open->List(), Qt::Key_Escape);
        // The check uses the pointer after Esc, so closing must hide the window and not delete it.
        return {"Esc in the pencils-between window", [open](Findings& findings) {
                    Expect(!open->isVisible(), findings, "after Esc: the pencils-between window is still open");
                }};
    }
    // Taken before the action, so that the check can show that opening the tool left the main
    // window as it was.
    const WindowState before = ReadWindow(form);
    form.WindowActions->PencilsBetweenAction()->trigger();
    return {"open the pencils-between window", [&form, &tally = soak.tally, before](Findings& findings) {
                TPencilsBetweenWindow* window = form.WindowActions->PencilsBetweenWindow();
                Expect(window && window->isVisible(), findings, "the pencils-between window did not open");
                tally.Add("pencils-between windows opened");
                ExpectUnchanged(before, form, findings, "after opening the pencils-between window");
            }};
}

Event CopyPencilsBetween(SoakContext& soak)
{
    TMyForm& form = soak.form;
    TPencilsBetweenWindow* window = form.WindowActions->PencilsBetweenWindow();
    if (!window || !window->isVisible())
        return TogglePencilsBetween(soak);
    // Without this, a list copied by an earlier event could still match and hide a Ctrl+C that did
    // nothing.
    QGuiApplication::clipboard()->clear();
    if (!BringPencilsBetweenForward(form))
        return {"Ctrl+C in the pencils-between window",
                [](Findings& findings) { findings.push_back("the pencils-between window did not become active"); }};
    // The tabs accept only their own pages here, so this relies on the list being a direct child
    // of its page.
    window->Views()->setCurrentWidget(window->List()->parentWidget());  // Ctrl+C copies the view in front
    QTest::keyClick(window->List(), Qt::Key_C, Qt::ControlModifier);
    return {"Ctrl+C in the pencils-between window", [&form, &tally = soak.tally](Findings& findings) {
                // The emptiness test is needed because a panel without runs expects an empty text,
                // which an untouched clipboard would match. The expected text is worked out now,
                // so the panel must not change between the key and this check.
                const QString copied = QGuiApplication::clipboard()->text();
                Expect(!copied.isEmpty() && copied == ExpectedListText(form), findings,
                       "the pencils-between list copied is not the panel's pencils: " + Quoted(copied.left(80)));
                tally.Add("pencil lists copied");
            }};
}

// The dialog is opened, filled and closed before the event is returned; the check only judges what
// is left behind. This needs the action to return while the dialog is still open, rather than wait
// for its answer.
Event UseNearestPencil(SoakContext& soak)
{
    TMyForm& form = soak.form;
    const TSide side = OneIn(soak.rng, 2) ? TSide::Left : TSide::Right;
    const WindowState before = ReadWindow(form);
    form.WindowActions->NearestPencilAction(side)->trigger();
    auto* dialog = form.findChild<TNearestPencilDialog*>();
    if (!dialog || !dialog->isVisible())
        return {"open the nearest-pencil dialog",
                [](Findings& findings) { findings.push_back("the nearest-pencil dialog did not open"); }};
    const QString text = AnyColourText(soak.rng);
    // The paste must replace the text already in the field; otherwise the two would be joined.
    dialog->Code()->selectAll();
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(dialog->Code(), Qt::Key_V, Qt::ControlModifier);
    const QTreeWidgetItem* current = dialog->List()->currentItem();
    // The entry has to be read before the key that closes the dialog. Entries count from 1, so 0
    // stands for no current item.
    const int chosen = current ? current->data(0, Qt::UserRole).toInt() : 0;
    // Return is pressed only when there is a pencil to choose, and then two times in three;
    // without one the dialog is always cancelled.
    const bool choose = chosen > 0 && !OneIn(soak.rng, 3);
    QTest::keyClick(dialog->Code(), choose ? Qt::Key_Return : Qt::Key_Escape);
    // Noted now because the dialog may be deleted before the check runs, so the check keeps this
    // result and not the pointer.
    const bool closed = !dialog->isVisible();
    // A dialog that ignored its key is closed by force so that it does not stand in the way of
    // later events; closed stays false, so it is still reported.
    if (!closed)
        dialog->reject();
    const std::string line = std::string("nearest pencil, ") + SideName(side) + ", " +
                             (choose ? "chosen " + std::to_string(chosen) : std::string("cancelled")) + ", " +
                             std::to_string(text.size()) + " characters pasted";
    return {line, [&form, &tally = soak.tally, before, side, choose, chosen, closed](Findings& findings) {
                Expect(closed, findings, "the nearest-pencil dialog stayed open");
                // Hiding is not enough: a leftover dialog would be found by the next event's
                // findChild in place of the new one.
                Expect(form.findChild<TNearestPencilDialog*>() == nullptr, findings,
                       "the nearest-pencil dialog is still there after closing");
                if (choose) {
                    ExpectSideShows(form, side, chosen, findings, "after the nearest-pencil dialog");
                    tally.Add("nearest pencils chosen");
                } else {
                    ExpectUnchanged(before, form, findings, "after a cancelled nearest-pencil dialog");
                }
            }};
}

Event CopyColours(SoakContext& soak)
{
    TMyForm& form = soak.form;
    // Emptied first, so that what the check reads can only have been put there after this point.
    QGuiApplication::clipboard()->clear();
    // Draws 0 to 4 are the swatches and 5 is the whole gradient. The log counts swatches from 1,
    // so draw 0 reads "copy swatch 1".
    const int swatch = Below(soak.rng, 6);
    if (swatch == 5) {
        form.WindowActions->CopyGradientAction()->trigger();
        return {"copy the gradient", [&form](Findings& findings) {
                    // A clipboard without an image gives a null one, which fails first. Beyond
                    // that only the size is compared, not the pixels.
                    const QImage copied = QGuiApplication::clipboard()->image();
                    const QSize expected = form.GradientPanel1->Surface().size();
                    Expect(!copied.isNull() && copied.size() == expected, findings,
                           "the gradient copied is not the panel's size");
                }};
    }
    form.WindowActions->CopyPencilAction(swatch)->trigger();
    return {"copy swatch " + std::to_string(swatch + 1), [&tally = soak.tally](Findings& findings) {
                const QString copied = QGuiApplication::clipboard()->text();
                Expect(copied.contains(QLatin1Char('#')), findings, "the colour copied reads " + Quoted(copied));
                tally.Add("colours copied");
            }};
}

Event SaveCardToFolder(SoakContext& soak)
{
    TMyForm& form = soak.form;
    // One save in four is a PDF. With just two names in use, the folder does not fill up over a
    // long run.
    const QString path =
        SaveFolder().filePath(OneIn(soak.rng, 4) ? QStringLiteral("kaart.pdf") : QStringLiteral("kaart.png"));
    const WindowState before = ReadWindow(form);
    // Saved at once, from the state just recorded in before; the check gets the message by value,
    // and an empty one means success.
    const QString failure = SaveCard(CardOf(form), path);
    return {"save the card as " + QFileInfo(path).fileName().toStdString(),
            [&form, &tally = soak.tally, before, path, failure](Findings& findings) {
                Expect(failure.isEmpty() && QFileInfo(path).size() > 0, findings,
                       "the card was not saved: " + Quoted(failure));
                tally.Add("cards saved");
                ExpectUnchanged(before, form, findings, "after saving the card");
            }};
}
