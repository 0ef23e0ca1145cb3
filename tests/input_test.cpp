// Keys and clicks as the window receives them from X11: typing over a list's selected text,
// the editing keys in the number fields with the texts the X server sends, Esc with a list
// dropped down, and clicks that a caption wider than its box must let through.

#include "tests/support/WindowFixture.h"
#include "tests/support/WindowProbe.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

class Input : public WindowTest {
protected:
    TComboBox* List(TSide side) const { return side == TSide::Left ? form->cbFaberL : form->cbFaberR; }
    TEdit* Number(TSide side) const { return side == TSide::Left ? form->edLeft : form->edRight; }
    TButton* Forward(TSide side) const { return side == TSide::Left ? form->btLMeer : form->btRMeer; }

    // Tab from the control before the list in the tab order, as a user arrives there.
    void TabInto(TSide side)
    {
        QWidget* before = side == TSide::Left ? static_cast<QWidget*>(form->cbFaberR) : form->btZW;
        before->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), List(side));
    }
};

// The key as X11 reports it: the key code and the text the server sends with it.
struct X11Key {
    const char* name;
    Qt::Key key;
    const char16_t* text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

void Send(QWidget* target, const X11Key& k)
{
    QTest::sendKeyEvent(QTest::Click, target, k.key, QString::fromUtf16(k.text), k.modifiers);
}

struct CompletionCase {
    const char16_t* typed;
    const char* completesTo;
    int item;   // the list item completed to; 0 is the header
    int shows;  // the entry the side then shows: the header leaves the side as it was
};

constexpr int kBefore = 60;  // the entry chosen before the list is tabbed into

TEST_F(Input, TheFirstCharacterTypedOverAListsSelectedTextCompletes)
{
    const CompletionCase cases[] = {
        {u"2", "205 Cadmium yellow lemon", 5, 5},
        {u"1", "101 White", 1, 1},
        {u"M", "Mijn Faber Castell Lijst", 0, kBefore},
    };
    for (TSide side : {TSide::Left, TSide::Right})
        for (const CompletionCase& c : cases) {
            SCOPED_TRACE(std::string(side == TSide::Left ? "left" : "right") + " list, typed " +
                         QString::fromUtf16(c.typed).toStdString());
            ChooseWithMouse(List(side), kBefore);
            TabInto(side);
            ASSERT_EQ(List(side)->lineEdit()->selectedText(), List(side)->Text());
            Send(QApplication::focusWidget(), {"typed", Qt::Key_unknown, c.typed});
            EXPECT_EQ(List(side)->Text(), c.completesTo);
            EXPECT_EQ(List(side)->ItemIndex(), c.item);
            EXPECT_EQ(ReadSide(*form, side).index, c.item);
            EXPECT_TRUE(SideShows(*form, side, c.shows));
            // The side is on the list, so the arrows act.
            Click(Forward(side));
            EXPECT_EQ(ReadSide(*form, side).index, c.item + 1);
        }
}

struct EditingCase {
    const char* start;
    int cursor;
    std::vector<X11Key> keys;
    const char* result;
};

TEST_F(Input, EditingKeysWithTheirX11TextsEditTheNumberFields)
{
    const X11Key del{"Delete", Qt::Key_Delete, u"\u007f"};
    const X11Key backspace{"Backspace", Qt::Key_Backspace, u"\b"};
    const X11Key left{"Left", Qt::Key_Left, u""};
    const X11Key home{"Home", Qt::Key_Home, u""};
    const X11Key end{"End", Qt::Key_End, u""};
    const X11Key cut{"Shift+Delete", Qt::Key_Delete, u"\u007f", Qt::ShiftModifier};
    const X11Key three{"3", Qt::Key_3, u"3"};
    const X11Key one{"1", Qt::Key_1, u"1"};
    const EditingCase cases[] = {
        {"149", 2, {del}, "14"},        {"149", 2, {del, three}, "143"}, {"149", 0, {del, del}, "9"},
        {"143", 3, {backspace}, "14"},  {"14", 2, {left, three}, "134"}, {"43", 2, {home, one}, "143"},
        {"14", 0, {end, three}, "143"}, {"149", -1, {cut}, ""},
    };
    for (TSide side : {TSide::Left, TSide::Right})
        for (const EditingCase& c : cases) {
            std::string keys;
            for (const X11Key& k : c.keys)
                keys += std::string(" ") + k.name;
            SCOPED_TRACE(std::string(side == TSide::Left ? "edLeft" : "edRight") + " '" + c.start + "'," + keys);
            TEdit* field = Number(side);
            field->setFocus();
            field->setText(QString::fromLatin1(c.start));
            if (c.cursor < 0)
                field->selectAll();
            else
                field->setCursorPosition(c.cursor);
            for (const X11Key& k : c.keys)
                Send(field, k);
            EXPECT_EQ(field->Text(), c.result);
        }
}

TEST_F(Input, DeleteThenADigitShowsTheNewNumbersPencil)
{
    form->edLeft->setFocus();
    form->edLeft->setText("149");
    form->edLeft->setCursorPosition(2);
    Send(form->edLeft, {"Delete", Qt::Key_Delete, u"\u007f"});
    Send(form->edLeft, {"3", Qt::Key_3, u"3"});
    EXPECT_EQ(form->edLeft->Text(), "143");
    EXPECT_TRUE(SideShows(*form, TSide::Left, 45));  // 143 Cobalt blue
    EXPECT_EQ(form->cbFaberL->ItemIndex(), 45);
}

class EscWithListDown : public Input, public ::testing::WithParamInterface<TSide> {};

TEST_P(EscWithListDown, ClosesTheWindowAtOnceAndEndsTheLoopWithCodeZero)
{
    TComboBox* list = List(GetParam());
    list->setFocus();
    QTest::keyClick(list, Qt::Key_F4);
    ASSERT_TRUE(list->view()->isVisible());
    QTimer::singleShot(0, [] {
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, Qt::Key_Escape);
    });
    const TLoopEnd end = RunProgramLoop();
    EXPECT_EQ(end.exitCode, 0);
    EXPECT_FALSE(end.timedOut);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(list->view()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(BothLists, EscWithListDown, ::testing::Values(TSide::Left, TSide::Right));

TEST_F(Input, ACaptionWiderThanItsBoxLetsTheButtonBesideItTakeTheClick)
{
    // As a wider font makes it: "Groen - Violet - Oranje" running over the left of "Gr".
    form->Label9->resize(200, form->Label9->height());
    ASSERT_TRUE(form->Label9->geometry().intersects(form->btGr->geometry()));
    const WindowState before = ReadWindow(*form);
    ClickAt(form->btGr, QPoint(5, form->btGr->height() / 2));
    EXPECT_NE(ReadWindow(*form).toneNames[1], before.toneNames[1]);
    EXPECT_NE(form->RightMainNr, 0);
}

}  // namespace
