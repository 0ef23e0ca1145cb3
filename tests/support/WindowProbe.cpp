/*
 * Takes snapshots of a window's visible state as plain comparable structs and drives its controls
 * with synthetic mouse and key events. The window snapshot is put together from two side
 * snapshots, the check against a table entry takes one side snapshot, and the stream operators
 * print them in failure messages. Nothing is remembered between calls, so a caller that wants to
 * prove an action changed nothing reads the state before and after it.
 */
#include "tests/support/WindowProbe.h"

#include "catalogue/Data.h"
#include "tests/support/TablePencils.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QTest>

SideState ReadSide(const TMyForm& f, TSide side)
{
    const bool left = side == TSide::Left;
    const TComboBox* list = left ? f.cbFaberL : f.cbFaberR;
    // Filled by position, so the order must follow SideState's fields; the two leading ints would
    // still compile if swapped.
    return {left ? f.LeftIndex : f.RightIndex,
            list->ItemIndex(),
            list->Text(),
            (left ? f.Shape1 : f.Shape2)->BrushColor(),
            (left ? f.lbKleur1 : f.lbKleur2)->Caption(),
            (left ? f.lbKleur1 : f.lbKleur2)->FontColor(),
            left ? f.GradientPanel1->ColorFrom() : f.GradientPanel1->ColorTo(),
            (left ? f.edLeft : f.edRight)->Text()};
}

WindowState ReadWindow(const TMyForm& f)
{
    // Tones and tone names both run light, middle, dark, so element i of one belongs to element i
    // of the other.
    return {ReadSide(f, TSide::Left),
            ReadSide(f, TSide::Right),
            f.Label1->Caption(),
            {f.Shape3->BrushColor(), f.Shape4->BrushColor(), f.Shape5->BrushColor()},
            {f.lbLicht->Caption(), f.lbMiddel->Caption(), f.lbDonker->Caption()},
            f.lbLMD->Caption()};
}

::testing::AssertionResult SideShows(const TMyForm& form, TSide side, int entry)
{
    const SideState s = ReadSide(form, side);
    const TColor colour = ColourOf(entry);
    const TColor nameColour = PencilTable[entry].DarkFlag == "1" ? clWhite : clBlack;
    // Index, list and number field do not decide the result; they only appear in the failure text.
    // `entry` must be a valid PencilTable index.
    if (s.swatch == colour && s.name == NameOf(entry) && s.nameColor == nameColour && s.gradientEnd == colour)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected entry " << entry << " (" << NameOf(entry).toStdString()
                                         << "), side shows " << s;
}

std::ostream& operator<<(std::ostream& out, const SideState& s)
{
    // std::hex stays set on a stream, so std::dec restores it before the next side's index is
    // printed.
    return out << "{index " << s.index << ", list " << s.listIndex << " '" << s.listText.toStdString() << "', swatch "
               << std::hex << s.swatch << ", name '" << s.name.toStdString() << "' colour " << s.nameColor
               << ", gradient end " << s.gradientEnd << std::dec << ", number '" << s.number.toStdString() << "'}";
}

std::ostream& operator<<(std::ostream& out, const WindowState& s)
{
    return out << "left " << s.left << ", right " << s.right << ", Label1 '" << s.label1.toStdString() << "', tones '"
               << s.toneNames[0].toStdString() << "' '" << s.toneNames[1].toStdString() << "' '"
               << s.toneNames[2].toStdString() << "' '" << s.toneCaption.toStdString() << "'";
}

void Click(QWidget* control) { ClickAt(control, control->rect().center()); }

void ClickAt(QWidget* control, QPoint point)
{
    // Found by position in the window, as a user's click finds its control: whatever covers
    // the point takes the click.
    QWidget* window = control->window();
    // childAt() expects window coordinates, while `point` is relative to the control.
    const QPoint inWindow = control->mapTo(window, point);
    QWidget* target = window->childAt(inWindow);
    if (!target)
        target = window;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, inWindow));
}

void ChooseWithMouse(TComboBox* list, int item)
{
    list->showPopup();
    QAbstractItemView* view = list->view();
    const QModelIndex index = view->model()->index(item, 0);
    // A row outside the visible part has no usable rectangle until it is scrolled into view.
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    // The list view acts on release; press first so the click is a whole one.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    // A list still open after the click would stay in front of later input.
    if (view->isVisible())
        list->hidePopup();
}

void TypeInto(QWidget* control, const QString& text)
{
    control->setFocus();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x80) {
            QTest::keyClick(control, char(c.unicode()));
            continue;
        }
        // Beyond ASCII there is no key code: the key event carries the text, a surrogate
        // pair as one typed character.
        const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
}

void PasteInto(QWidget* control, const QString& text)
{
    // Replaces whatever the clipboard held.
    QGuiApplication::clipboard()->setText(text);
    control->setFocus();
    QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
}
