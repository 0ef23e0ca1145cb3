// The window as it first shows: layout, starting look, lists, keyboard.

#include "catalogue/Data.h"
#include "tests/support/TablePencils.h"
#include "tests/support/UpDownShapes.h"
#include "tests/support/WindowFixture.h"
#include "tests/support/WindowLayout.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QTest>
#include <QTimer>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace {

// A successful cast gives a non-null pointer, which becomes true. An object of a derived class
// passes as its base kind too.
bool IsKind(QObject* o, ControlKind kind)
{
    switch (kind) {
    case ControlKind::Label: return dynamic_cast<TLabel*>(o);
    case ControlKind::Gradient: return dynamic_cast<TGradientPanel*>(o);
    case ControlKind::Shape: return dynamic_cast<TShape*>(o);
    case ControlKind::SpeedButton: return dynamic_cast<TSpeedButton*>(o);
    case ControlKind::Button: return dynamic_cast<TButton*>(o);
    case ControlKind::Edit: return dynamic_cast<TEdit*>(o);
    case ControlKind::UpDown: return dynamic_cast<TUpDown*>(o);
    case ControlKind::ComboBox: return dynamic_cast<TComboBox*>(o);
    }
    // Reached for a kind without a case above, so the caller's assertion fails instead of passing
    // by accident.
    return false;
}

// The caption or text the control shows, through the class's own property.
QString CaptionOf(QWidget* w)
{
    if (auto* label = dynamic_cast<TLabel*>(w))
        return label->Caption();
    if (auto* speed = dynamic_cast<TSpeedButton*>(w))
        return speed->Caption();
    if (auto* button = dynamic_cast<TButton*>(w))
        return button->Caption();
    if (auto* edit = dynamic_cast<TEdit*>(w))
        return edit->Text();
    // Records a failure without stopping the test; the caller goes on with an empty text.
    ADD_FAILURE() << "no caption on " << w->objectName().toStdString();
    return {};
}

// The family the control asks for, not the one the machine falls back to.
QString FamilyAskedFor(const QFont& font)
{
    // The first name in the list is the preferred one. family() serves a font that carries no
    // list.
    return font.families().isEmpty() ? font.family() : font.families().front();
}

// Adds nothing to the fixture; the name groups the tests of the freshly opened window.
class StartUp : public WindowTest {};

TEST_F(StartUp, CreatesTheStoredLayoutInOrder)
{
    // The form's own caption and Qt's window title are read separately, so a caption that never
    // reaches the title is noticed.
    EXPECT_EQ(form->Caption(), "Palvenda vs.4.0");
    EXPECT_EQ(form->windowTitle(), "Palvenda vs.4.0");
    EXPECT_EQ(Application->Title(), "Palvenda");
    EXPECT_EQ(form->size(), kClientSize);

    // children() keeps the order of creation as long as no widget is raised or lowered, so
    // position i can be compared with kWindowLayout[i]. Children that are windows themselves are
    // left out, since they are not part of the layout.
    const QObjectList children = form->children();
    std::vector<QWidget*> controls;
    for (QObject* c : children)
        if (auto* w = qobject_cast<QWidget*>(c); w && !w->isWindow())
            controls.push_back(w);
    // Fatal, because the loop below indexes `controls` by the layout's size.
    ASSERT_EQ(controls.size(), kWindowLayout.size());
    for (std::size_t i = 0; i < kWindowLayout.size(); ++i) {
        const ControlLayout& e = kWindowLayout[i];
        SCOPED_TRACE(e.name);
        QWidget* w = controls[i];
        EXPECT_EQ(w->objectName(), e.name);
        // Fatal as well: the checks that follow rely on the control being of the expected class.
        ASSERT_TRUE(IsKind(w, e.kind));
        EXPECT_EQ(w->pos(), e.bounds.topLeft());
        // An auto-sized control takes its size from its text and font, so only its position is
        // compared.
        if (!e.autoSize) {
            EXPECT_EQ(w->size(), e.bounds.size());
        }
        // A null caption means the layout has no text to compare for this control.
        if (e.caption) {
            EXPECT_EQ(CaptionOf(w).toStdString(), QString::fromUtf16(e.caption).toStdString());
        }
        EXPECT_EQ(FamilyAskedFor(w->font()).toStdString(), e.font.family);
        EXPECT_EQ(w->font().pixelSize(), e.font.pixelSize);
        EXPECT_EQ(w->font().bold(), e.font.bold);
        EXPECT_EQ(w->font().underline(), e.font.underline);
        EXPECT_EQ(w->cursor().shape(), e.cursor);
        if (auto* label = dynamic_cast<TLabel*>(w)) {  // text at the top of the box, left or centred
            EXPECT_EQ(label->alignment(), Qt::AlignTop | (e.alignment == taCenter ? Qt::AlignHCenter : Qt::AlignLeft));
        }
        if (auto* shape = dynamic_cast<TShape*>(w)) {
            EXPECT_EQ(shape->Shape(), e.shape);
        }
    }
    // Edit3 is in the layout like the others but must stay hidden.
    EXPECT_FALSE(form->Edit3->isVisible());
    EXPECT_TRUE(form->KeyPreview());
    // The opening size is also the maximum, so the window cannot be enlarged.
    EXPECT_EQ(form->maximumSize(), kClientSize);
    EXPECT_EQ(form->minimumHeight(), kMinClientHeight);
}

// The captions' widths assume the Tahoma: where the machine has the one fonts-wine ships outside
// fontconfig's folders, every Tahoma control shows it, the bold ones in its own bold face rather
// than a regular one thickened.
TEST_F(StartUp, TahomaControlsShowTheWineTahomaInBothWeights)
{
    // Both weights are needed: with either file absent the style check below could not hold, so
    // the test is skipped, not failed.
    if (!QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")) ||
        !QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf")))
        GTEST_SKIP() << "no wine Tahoma on this machine";
    int bold = 0;
    for (const ControlLayout& e : kWindowLayout) {
        // Wrapped in a string_view to compare the characters; two char pointers would compare
        // addresses.
        if (std::string_view(e.font.family) != "Tahoma")
            continue;
        SCOPED_TRACE(e.name);
        // QFontInfo reports the font really used after matching, where font() would only repeat
        // what was asked for.
        const QFontInfo shown(form->findChild<QWidget*>(QString::fromLatin1(e.name))->font());
        EXPECT_EQ(shown.family().toStdString(), "Tahoma");
        EXPECT_EQ(shown.styleName().toStdString(), e.font.bold ? "Bold" : "Regular");
        bold += e.font.bold;
    }
    // Without this the test would pass even if no bold control had been looked at.
    EXPECT_GT(bold, 0) << "the layout holds bold Tahoma captions";
}

TEST_F(StartUp, ShowsTheBlackSchemeTheTonesAndAConsistentPair)
{
    EXPECT_EQ(form->Color(), clBlack);
    EXPECT_TRUE(form->DarkBackground);
    // lblurl is not in this list because it has its own colour, checked next.
    for (TLabel* l : {form->Label1, form->Label2, form->Label3, form->Label4, form->Label5, form->Label6, form->Label7,
                      form->Label8, form->Label9, form->lbLicht, form->lbMiddel, form->lbDonker, form->lbLMD})
        EXPECT_EQ(l->FontColor(), clWhite) << l->objectName().toStdString();
    EXPECT_EQ(form->lblurl->FontColor(), clYellow);
    EXPECT_TRUE(form->lblurl->font().underline());
    EXPECT_EQ(form->Shape1->PenColor(), clSilver);
    EXPECT_EQ(form->Shape2->PenColor(), clSilver);
    EXPECT_EQ(form->Shape1->Shape(), stRoundRect);
    EXPECT_EQ(form->Shape3->Shape(), stRectangle);

    // Captions and brushes are checked in the same order, light, middle, dark, so a tone that
    // lands on the wrong swatch shows up.
    EXPECT_EQ(form->lbLicht->Caption(), "119 Light magenta");
    EXPECT_EQ(form->lbMiddel->Caption(), "134 Crimson");
    EXPECT_EQ(form->lbDonker->Caption(), "194 Red-violet");
    EXPECT_EQ(form->Shape3->BrushColor(), 0xD09EED);
    EXPECT_EQ(form->Shape4->BrushColor(), 0xCA87E4);
    EXPECT_EQ(form->Shape5->BrushColor(), 0x6D4E98);
    EXPECT_EQ(form->lbLMD->Caption(), "3 Toonwaarden Rood-Violet");

    EXPECT_EQ(form->Label1->Caption(), "KleurNr");
    EXPECT_TRUE(form->edLeft->Text().isEmpty());
    EXPECT_TRUE(form->edRight->Text().isEmpty());
    EXPECT_EQ(form->UpDown1->Position(), kFirstShapePosition);
    EXPECT_EQ(form->Edit3->Text(), "1");
    // The direction must be the one the up-down's first position stands for, so panel and up-down
    // agree before any click.
    EXPECT_EQ(form->GradientPanel1->Direction(), ShapeAt(kFirstShapePosition).direction);
    EXPECT_EQ(form->GradientPanel1->ColorCount(), kGradientBands);

    // The pair on the sides is the one the indices and the lists name.
    for (auto [index, list, swatch, caption, end] :
         {std::tuple{form->LeftIndex, form->cbFaberL, form->Shape1, form->lbKleur1, form->GradientPanel1->ColorFrom()},
          std::tuple{form->RightIndex, form->cbFaberR, form->Shape2, form->lbKleur2,
                     form->GradientPanel1->ColorTo()}}) {
        // Row 0 of the lists is the header, so pencils run from 1 to kPencilCount. Both bounds are
        // fatal because the index is used on PencilTable below.
        ASSERT_GE(index, 1);
        ASSERT_LE(index, kPencilCount);
        EXPECT_EQ(list->ItemIndex(), index);
        EXPECT_EQ(caption->Caption(), NameOf(index));
        EXPECT_EQ(caption->FontColor(), PencilTable[index].DarkFlag == "1" ? clWhite : clBlack);
        // The pair is drawn at random, so the swatch is compared with its gradient end and not
        // with a fixed colour.
        EXPECT_EQ(swatch->BrushColor(), end);
    }
    // The draw must not put the same pencil on both sides.
    EXPECT_NE(form->LeftIndex, form->RightIndex);
}

TEST_F(StartUp, WindowPixelsShowTheSchemeSwatchesAndGradient)
{
    // Pixel() turns a control colour into the form in which grabbed pixels are compared.
    const QRgb black = Pixel(clBlack);
    EXPECT_EQ(PixelAt(form, {5, 200}), black);  // window background left of the panel
    EXPECT_EQ(PixelAt(form->Shape1, {20, 80}), Pixel(form->Shape1->BrushColor()));
    EXPECT_EQ(PixelAt(form->Shape2, {150, 20}), Pixel(form->Shape2->BrushColor()));
    EXPECT_EQ(PixelAt(form->Shape4, {65, 20}), Pixel(0xCA87E4));
    EXPECT_EQ(PixelAt(form->Shape3, {0, 20}), Pixel(clSilver));  // outline
    // Gradient: column 0 is band 1, close to the left colour; column 385 the right colour;
    // column 386 and row 93 are never painted and show the black window.
    EXPECT_EQ(PixelAt(form->GradientPanel1, {385, 40}), Pixel(form->GradientPanel1->ColorTo()));
    EXPECT_EQ(PixelAt(form->GradientPanel1, {386, 40}), black);
    EXPECT_EQ(PixelAt(form->GradientPanel1, {100, 93}), black);
    // Band 1 already lies one step away from the left colour, so each channel may differ by up to
    // 2.
    const QRgb first = PixelAt(form->GradientPanel1, {0, 40});
    const QRgb from = Pixel(form->GradientPanel1->ColorFrom());
    EXPECT_LE(std::abs(qRed(first) - qRed(from)), 2);
    EXPECT_LE(std::abs(qGreen(first) - qGreen(from)), 2);
    EXPECT_LE(std::abs(qBlue(first) - qBlue(from)), 2);
}

TEST_F(StartUp, OpensCentredOnTheWholeDesktop)
{
    // virtualGeometry() spans all screens joined into one desktop, so with two screens side by
    // side the centre may fall on their border. The frame, title bar included, is what gets
    // centred: on a desktop 1920 wide starting at 0, a frame 800 wide opens at (1920 - 800) / 2 =
    // 560.
    const QRect desktop = form->screen()->virtualGeometry();
    const QRect frame = form->frameGeometry();
    EXPECT_EQ(frame.left(), desktop.left() + (desktop.width() - frame.width()) / 2);
    EXPECT_EQ(frame.top(), desktop.top() + (desktop.height() - frame.height()) / 2);
}

// The side swatches' rounded corners are drawn without blended pixels: every pixel is the
// fill, the outline or the window behind; the corner itself shows the window.
TEST_F(StartUp, SideSwatchesHaveHardEdgedRoundCorners)
{
    // One picture serves both swatches. Widget positions are used directly as pixel positions,
    // which holds only at a scale of 1.
    const QImage window = Grab();
    for (auto [swatch, name] : {std::pair{form->Shape1, form->lbKleur1}, std::pair{form->Shape2, form->lbKleur2}}) {
        SCOPED_TRACE(swatch->objectName().toStdString());
        const QRgb fill = Pixel(swatch->BrushColor());
        const QRgb outline = Pixel(swatch->PenColor());
        const QRgb background = Pixel(form->Color());
        const QRect area = swatch->geometry();
        int blended = 0;
        // bottom() and right() are the last row and column inside the rectangle, hence <=. A top
        // of 10 and a height of 5 give a bottom of 14.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                if (name->geometry().contains(x, y))  // the pencil's name lies on the swatch
                    continue;
                // Alpha is forced to opaque so that only the colour decides the comparison.
                const QRgb p = window.pixel(x, y) | 0xFF000000u;
                // Adds 1 for a pixel that is none of the three colours. Counting gives one failure
                // per swatch instead of one per pixel.
                blended += p != fill && p != outline && p != background;
            }
        EXPECT_EQ(blended, 0);
        const QPoint corner = area.topLeft();
        EXPECT_EQ(window.pixel(corner) | 0xFF000000u, background);
        // Halfway along the top edge, clear of both rounded corners, the outline runs straight.
        EXPECT_EQ(window.pixel(corner + QPoint(area.width() / 2, 0)) | 0xFF000000u, outline);
    }
}

TEST_F(StartUp, BothListsHoldTheHeaderAndTheHundredTwentyPencils)
{
    for (TComboBox* list : {form->cbFaberL, form->cbFaberR}) {
        SCOPED_TRACE(list->objectName().toStdString());
        // One header row plus 120 pencils; fatal, since the rows below are read by number.
        ASSERT_EQ(list->count(), 121);
        EXPECT_EQ(list->itemText(0), "Mijn Faber Castell Lijst");
        EXPECT_EQ(list->itemText(1), "101 White");
        // A pencil's number does not give its row: 101 is in row 1, yet 143 is in row 45, not 43.
        EXPECT_EQ(list->itemText(45), "143 Cobalt blue");
        EXPECT_EQ(list->itemText(61), "159 Hooker's green");
        EXPECT_EQ(list->itemText(116), "181 Payne's grey");
        EXPECT_EQ(list->itemText(120), "252 Copper");
        // With 35 of 121 rows visible the dropped-down list has to scroll.
        EXPECT_EQ(list->maxVisibleItems(), 35);
        EXPECT_TRUE(list->isEditable());
    }
}

TEST_F(StartUp, TabVisitsTheStoredOrderAndSkipsTheUpDown)
{
    // The first control stands again at the end, so the twelfth Tab must wrap round to the start.
    const std::vector<QWidget*> order = {
        form->btLMeer,   form->edLeft, form->btLMinder, form->bt10PlusL, form->edRight, form->btRMeer, form->btRMinder,
        form->bt10PlusR, form->btZW,   form->cbFaberR,  form->cbFaberL,  form->btLot,   form->btLMeer};
    EXPECT_EQ(QApplication::focusWidget(), order.front());
    for (std::size_t i = 1; i < order.size(); ++i) {
        // The key goes to whatever has the focus now, so after one wrong step the later ones are
        // likely to fail too; the first reported step is the one to look at.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i])
            << "step " << i << ": focus on "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
    }
}

// `focus` is the object name of the control that has the focus; `typed` is entered there before
// Esc and may be empty.
struct EscCase {
    const char* focus;
    Qt::KeyboardModifiers modifiers;
    const char* typed;
};

class Escape : public WindowTest, public ::testing::WithParamInterface<EscCase> {};

TEST_P(Escape, ClosesTheWindowAndEndsTheLoopWithCodeZero)
{
    QWidget* target = form->findChild<QWidget*>(GetParam().focus);
    ASSERT_NE(target, nullptr);
    target->setFocus();
    QTest::keyClicks(target, GetParam().typed);
    // Queued before the loop starts, because RunProgramLoop() does not return until the loop ends.
    // The timer fires once events are processed, so Esc arrives while the loop is running.
    QTimer::singleShot(0, [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape, GetParam().modifiers); });
    const TLoopEnd end = RunProgramLoop();
    // The time limit is checked apart from the exit code, so a loop that was merely stopped does
    // not pass for one that Esc ended.
    EXPECT_EQ(end.exitCode, 0);
    EXPECT_FALSE(end.timedOut);
    EXPECT_FALSE(form->isVisible());
}

// Buttons, edits and a list take turns holding the focus, with no modifier, Shift, Ctrl and Alt.
// The edits already hold typed digits, which must not keep Esc from closing the window.
INSTANTIATE_TEST_SUITE_P(
    AnyFocusAnyModifier, Escape,
    ::testing::Values(EscCase{"btLMeer", Qt::NoModifier, ""}, EscCase{"edLeft", Qt::NoModifier, "14"},
                      EscCase{"edRight", Qt::ShiftModifier, "1"}, EscCase{"cbFaberL", Qt::NoModifier, ""},
                      EscCase{"btZW", Qt::ControlModifier, ""}, EscCase{"btLot", Qt::AltModifier, ""}));

// The form has KeyPreview on and sees keys before the control does; digits must still get through
// to the edit and leave the window open.
TEST_F(StartUp, OtherKeysReachTheFocusedControl)
{
    form->edLeft->setFocus();
    QTest::keyClicks(form->edLeft, "12");
    EXPECT_EQ(form->edLeft->Text(), "12");
    EXPECT_TRUE(form->isVisible());
}

}  // namespace
