// The window as it first shows: layout, starting look, lists, keyboard.

#include "Data.h"
#include "TablePencils.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <typeinfo>
#include <vector>

namespace {

enum class Kind { Label, Gradient, Shape, Speed, Button, Edit, UpDown, Combo };

struct Expected {
    const char* name;
    Kind kind;
    QRect bounds;  // labels that size themselves to their caption: width and height not compared
    bool autoSize = false;
};

// The stored layout, in stored order.
const std::vector<Expected> kLayout = {
    {"lblurl", Kind::Label, {281, 467, 0, 0}, true},
    {"Label1", Kind::Label, {185, 84, 46, 13}},
    {"GradientPanel1", Kind::Gradient, {13, 160, 387, 94}},
    {"Label2", Kind::Label, {13, 269, 0, 0}, true},
    {"Label3", Kind::Label, {13, 293, 0, 0}, true},
    {"Label4", Kind::Label, {13, 317, 0, 0}, true},
    {"Label5", Kind::Label, {151, 317, 0, 0}, true},
    {"btRo", Kind::Speed, {229, 263, 40, 22}},
    {"btGe", Kind::Speed, {273, 263, 40, 22}},
    {"btBl", Kind::Speed, {317, 263, 40, 22}},
    {"btGr", Kind::Speed, {229, 288, 40, 22}},
    {"btVi", Kind::Speed, {273, 288, 40, 22}},
    {"btOr", Kind::Speed, {317, 288, 40, 22}},
    {"Label6", Kind::Label, {13, 357, 0, 0}, true},
    {"btRoOr", Kind::Speed, {117, 340, 40, 22}},
    {"btBlVi", Kind::Speed, {209, 340, 40, 22}},
    {"btGeGr", Kind::Speed, {163, 340, 40, 22}},
    {"btBlGr", Kind::Speed, {117, 368, 40, 22}},
    {"btGeOr", Kind::Speed, {209, 368, 40, 22}},
    {"btRoVi", Kind::Speed, {163, 368, 40, 22}},
    {"Label7", Kind::Label, {260, 357, 0, 0}, true},
    {"Shape1", Kind::Shape, {13, 58, 169, 94}},
    {"lbKleur1", Kind::Label, {13, 94, 169, 13}},
    {"Shape2", Kind::Shape, {232, 58, 169, 94}},
    {"lbKleur2", Kind::Label, {232, 94, 168, 13}},
    {"Shape3", Kind::Shape, {13, 398, 130, 40}},
    {"Shape4", Kind::Shape, {142, 398, 130, 40}},
    {"Shape5", Kind::Shape, {271, 398, 130, 40}},
    {"lbLicht", Kind::Label, {13, 444, 125, 13}},
    {"lbMiddel", Kind::Label, {144, 444, 125, 13}},
    {"lbDonker", Kind::Label, {274, 444, 125, 13}},
    {"lbLMD", Kind::Label, {13, 467, 185, 13}},
    {"btHelp", Kind::Speed, {370, 269, 30, 30}},
    {"Label8", Kind::Label, {118, 269, 0, 0}, true},
    {"Label9", Kind::Label, {118, 293, 0, 0}, true},
    {"btLMeer", Kind::Button, {142, 30, 40, 22}},
    {"edLeft", Kind::Edit, {188, 61, 38, 21}},
    {"btLMinder", Kind::Button, {13, 30, 40, 22}},
    {"bt10PlusL", Kind::Button, {60, 30, 75, 22}},
    {"edRight", Kind::Edit, {188, 98, 38, 21}},
    {"btRMeer", Kind::Button, {361, 30, 40, 22}},
    {"UpDown1", Kind::UpDown, {188, 123, 38, 30}},
    {"Edit3", Kind::Edit, {158, 123, 30, 19}},
    {"btRMinder", Kind::Button, {232, 30, 40, 22}},
    {"bt10PlusR", Kind::Button, {280, 30, 75, 22}},
    {"btZW", Kind::Button, {188, 5, 38, 22}},
    {"cbFaberR", Kind::Combo, {232, 5, 169, 21}},
    {"cbFaberL", Kind::Combo, {13, 5, 169, 21}},
    {"btLot", Kind::Button, {188, 30, 38, 22}},
};

bool IsKind(QObject* o, Kind kind)
{
    switch (kind) {
    case Kind::Label: return dynamic_cast<TLabel*>(o);
    case Kind::Gradient: return dynamic_cast<TGradientPanel*>(o);
    case Kind::Shape: return dynamic_cast<TShape*>(o);
    case Kind::Speed: return dynamic_cast<TSpeedButton*>(o);
    case Kind::Button: return dynamic_cast<TButton*>(o);
    case Kind::Edit: return dynamic_cast<TEdit*>(o);
    case Kind::UpDown: return dynamic_cast<TUpDown*>(o);
    case Kind::Combo: return dynamic_cast<TComboBox*>(o);
    }
    return false;
}


class StartUp : public WindowTest {};

TEST_F(StartUp, CreatesTheStoredLayoutInOrder)
{
    EXPECT_EQ(form->Caption(), "Palvenda vs.4.0");
    EXPECT_EQ(form->windowTitle(), "Palvenda vs.4.0");
    EXPECT_EQ(Application->Title(), "Palvenda");
    EXPECT_EQ(form->size(), QSize(414, 491));

    const QObjectList children = form->children();
    std::vector<QWidget*> controls;
    for (QObject* c : children)
        if (auto* w = qobject_cast<QWidget*>(c); w && !w->isWindow())
            controls.push_back(w);
    ASSERT_EQ(controls.size(), kLayout.size());
    for (std::size_t i = 0; i < kLayout.size(); ++i) {
        const Expected& e = kLayout[i];
        SCOPED_TRACE(e.name);
        QWidget* w = controls[i];
        EXPECT_EQ(w->objectName(), e.name);
        EXPECT_TRUE(IsKind(w, e.kind));
        EXPECT_EQ(w->pos(), e.bounds.topLeft());
        if (!e.autoSize) {
            EXPECT_EQ(w->size(), e.bounds.size());
        }
    }
    EXPECT_FALSE(form->Edit3->isVisible());
    EXPECT_TRUE(form->KeyPreview());
    EXPECT_EQ(form->maximumSize(), QSize(414, 491));
    EXPECT_EQ(form->minimumHeight(), 468);
}

TEST_F(StartUp, ShowsTheBlackSchemeTheTonesAndAConsistentPair)
{
    EXPECT_EQ(form->Color(), clBlack);
    EXPECT_TRUE(form->DarkBackground);
    for (TLabel* l : {form->Label1, form->Label2, form->Label3, form->Label4, form->Label5, form->Label6, form->Label7,
                      form->Label8, form->Label9, form->lbLicht, form->lbMiddel, form->lbDonker, form->lbLMD})
        EXPECT_EQ(l->FontColor(), clWhite) << l->objectName().toStdString();
    EXPECT_EQ(form->lblurl->FontColor(), clYellow);
    EXPECT_TRUE(form->lblurl->font().underline());
    EXPECT_EQ(form->Shape1->PenColor(), clSilver);
    EXPECT_EQ(form->Shape2->PenColor(), clSilver);
    EXPECT_EQ(form->Shape1->Shape(), stRoundRect);
    EXPECT_EQ(form->Shape3->Shape(), stRectangle);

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
    EXPECT_EQ(form->UpDown1->Position(), 1);
    EXPECT_EQ(form->Edit3->Text(), "1");
    EXPECT_EQ(form->GradientPanel1->Direction(), LeftToRight);
    EXPECT_EQ(form->GradientPanel1->ColorCount(), 255);

    // The pair on the sides is the one the indices and the lists name.
    for (auto [index, list, swatch, caption, end] :
         {std::tuple{form->LeftIndex, form->cbFaberL, form->Shape1, form->lbKleur1, form->GradientPanel1->ColorFrom()},
          std::tuple{form->RightIndex, form->cbFaberR, form->Shape2, form->lbKleur2, form->GradientPanel1->ColorTo()}}) {
        ASSERT_GE(index, 1);
        ASSERT_LE(index, PencilCount);
        EXPECT_EQ(list->ItemIndex(), index);
        EXPECT_EQ(caption->Caption(), NameOf(index));
        EXPECT_EQ(caption->FontColor(), PencilTable[index].DarkFlag == "1" ? clWhite : clBlack);
        EXPECT_EQ(swatch->BrushColor(), end);
    }
    EXPECT_NE(form->LeftIndex, form->RightIndex);
}

TEST_F(StartUp, WindowPixelsShowTheSchemeSwatchesAndGradient)
{
    const QRgb black = Pixel(clBlack);
    EXPECT_EQ(PixelAt(form, {5, 200}), black);            // window background left of the panel
    EXPECT_EQ(PixelAt(form->Shape1, {20, 80}), Pixel(form->Shape1->BrushColor()));
    EXPECT_EQ(PixelAt(form->Shape2, {150, 20}), Pixel(form->Shape2->BrushColor()));
    EXPECT_EQ(PixelAt(form->Shape4, {65, 20}), Pixel(0xCA87E4));
    EXPECT_EQ(PixelAt(form->Shape3, {0, 20}), Pixel(clSilver));  // outline
    // Gradient: column 0 is band 1, close to the left colour; column 385 the right colour;
    // column 386 and row 93 are never painted and show the black window.
    EXPECT_EQ(PixelAt(form->GradientPanel1, {385, 40}), Pixel(form->GradientPanel1->ColorTo()));
    EXPECT_EQ(PixelAt(form->GradientPanel1, {386, 40}), black);
    EXPECT_EQ(PixelAt(form->GradientPanel1, {100, 93}), black);
    const QRgb first = PixelAt(form->GradientPanel1, {0, 40});
    const QRgb from = Pixel(form->GradientPanel1->ColorFrom());
    EXPECT_LE(std::abs(qRed(first) - qRed(from)), 2);
    EXPECT_LE(std::abs(qGreen(first) - qGreen(from)), 2);
    EXPECT_LE(std::abs(qBlue(first) - qBlue(from)), 2);
}

TEST_F(StartUp, BothListsHoldTheHeaderAndTheHundredTwentyPencils)
{
    for (TComboBox* list : {form->cbFaberL, form->cbFaberR}) {
        SCOPED_TRACE(list->objectName().toStdString());
        ASSERT_EQ(list->count(), 121);
        EXPECT_EQ(list->itemText(0), "Mijn Faber Castell Lijst");
        EXPECT_EQ(list->itemText(1), "101 White");
        EXPECT_EQ(list->itemText(45), "143 Cobalt blue");
        EXPECT_EQ(list->itemText(61), "159 Hooker's green");
        EXPECT_EQ(list->itemText(116), "181 Payne's grey");
        EXPECT_EQ(list->itemText(120), "252 Copper");
        EXPECT_EQ(list->maxVisibleItems(), 35);
        EXPECT_TRUE(list->isEditable());
    }
}

TEST_F(StartUp, TabVisitsTheStoredOrderAndSkipsTheUpDown)
{
    const std::vector<QWidget*> order = {form->btLMeer,   form->edLeft,    form->btLMinder, form->bt10PlusL, form->edRight,
                                         form->btRMeer,   form->btRMinder, form->bt10PlusR, form->btZW,      form->cbFaberR,
                                         form->cbFaberL,  form->btLot,     form->btLMeer};
    EXPECT_EQ(QApplication::focusWidget(), order.front());
    for (std::size_t i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << "step " << i << ": focus on "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
    }
}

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
    QTimer::singleShot(0, [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape, GetParam().modifiers); });
    bool timedOut = false;
    QTimer::singleShot(5000, [&] { timedOut = true; QApplication::exit(); });  // a missed Esc must not hang
    EXPECT_EQ(Application->Run(), 0);
    EXPECT_FALSE(timedOut);
    EXPECT_FALSE(form->isVisible());
}

INSTANTIATE_TEST_SUITE_P(AnyFocusAnyModifier, Escape,
                         ::testing::Values(EscCase{"btLMeer", Qt::NoModifier, ""},
                                           EscCase{"edLeft", Qt::NoModifier, "14"},
                                           EscCase{"edRight", Qt::ShiftModifier, "1"},
                                           EscCase{"cbFaberL", Qt::NoModifier, ""},
                                           EscCase{"btZW", Qt::ControlModifier, ""},
                                           EscCase{"btLot", Qt::AltModifier, ""}));

TEST_F(StartUp, OtherKeysReachTheFocusedControl)
{
    form->edLeft->setFocus();
    QTest::keyClicks(form->edLeft, "12");
    EXPECT_EQ(form->edLeft->Text(), "12");
    EXPECT_TRUE(form->isVisible());
}

}  // namespace
