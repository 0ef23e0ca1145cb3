// "Dichtstbijzijnde potlood" from a big swatch's context menu: the five nearest pencils to a
// typed, pasted or picked colour, a choice that puts the pencil on the side exactly as that
// side's list does, and a code that is no colour, which changes nothing.

#include "colour/Lab.h"
#include "colour/PencilLab.h"
#include "main_window/ContextMenus.h"
#include "pencil_tools/NearestPencilDialog.h"
#include "tests/support/TablePencils.h"
#include "tests/support/WindowFixture.h"
#include "tests/support/WindowProbe.h"

#include <QApplication>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>

namespace {

QString Decimal(double d) { return QString::number(d, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')); }

struct Match {
    int entry;
    double deltaE;
};

// Every pencil against the colour with the library's CIEDE2000, sorted here: nearest first, the
// lower entry first among equals.
std::vector<Match> FiveNearest(TColor colour)
{
    const TLab lab = LabOf(colour);
    std::vector<Match> all;
    for (int entry = 1; entry <= kPencilCount; ++entry)
        all.push_back({entry, DeltaE2000(lab, PencilLabs()[std::size_t(entry - 1)])});
    std::stable_sort(all.begin(), all.end(), [](const Match& a, const Match& b) { return a.deltaE < b.deltaE; });
    all.resize(5);
    return all;
}

std::vector<std::pair<QString, QString>> Expected(TColor colour)
{
    std::vector<std::pair<QString, QString>> rows;
    for (const Match& m : FiveNearest(colour))
        rows.emplace_back(NameOf(m.entry), QStringLiteral("ΔE ") + Decimal(m.deltaE));
    return rows;
}

class NearestPencilDialog : public WindowTest {
protected:
    TComboBox* List(TSide side) const { return side == TSide::Left ? form->cbFaberL : form->cbFaberR; }
    TEdit* Number(TSide side) const { return side == TSide::Left ? form->edLeft : form->edRight; }
    TLabel* Caption(TSide side) const { return side == TSide::Left ? form->lbKleur1 : form->lbKleur2; }

    // A right click on the side's caption, which lies on the swatch and lets the mouse through,
    // then the menu's action.
    TNearestPencilDialog* Open(TSide side)
    {
        const QPoint inWindow = Caption(side)->mapTo(form, Caption(side)->rect().center());
        QWidget* target = form->childAt(inWindow);
        EXPECT_EQ(target, side == TSide::Left ? static_cast<QWidget*>(form->Shape1) : form->Shape2);
        const QPoint at = target->mapFrom(form, inWindow);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || menu->actions().isEmpty())
            return nullptr;
        QAction* action = form->WindowActions->NearestPencilAction(side);
        EXPECT_TRUE(menu->actions().contains(action));
        EXPECT_EQ(action->text(), "Dichtstbijzijnde potlood...");
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        auto* dialog = OpenDialog();
        if (dialog) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        }
        return dialog;
    }

    // The dialog on screen; a closed one is gone once the deferred deletes are done.
    TNearestPencilDialog* OpenDialog() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return form->findChild<TNearestPencilDialog*>();
    }

    static std::vector<std::pair<QString, QString>> Rows(const TNearestPencilDialog& dialog)
    {
        std::vector<std::pair<QString, QString>> rows;
        for (int i = 0; i < dialog.List()->topLevelItemCount(); ++i)
            rows.emplace_back(dialog.List()->topLevelItem(i)->text(0), dialog.List()->topLevelItem(i)->text(1));
        return rows;
    }

    static void Retype(TNearestPencilDialog& dialog, const QString& code)
    {
        dialog.Code()->selectAll();
        QTest::keyClick(dialog.Code(), Qt::Key_Delete);
        TypeInto(dialog.Code(), code);
    }

    // The same start before either way of choosing: a pencil on each side, two digits in the
    // side's number field, "FOUT!" from the other side's.
    void Prepare(TSide side)
    {
        ChooseWithMouse(form->cbFaberL, 10);
        ChooseWithMouse(form->cbFaberR, 20);
        TypeInto(Number(side), "14");
        TEdit* other = Number(side == TSide::Left ? TSide::Right : TSide::Left);
        TypeInto(other, "100");
        ASSERT_EQ(form->Label1->Caption(), "FOUT!");
    }
};

TEST_F(NearestPencilDialog, StartsFromTheSidesOwnColour)
{
    ChooseWithMouse(form->cbFaberL, 45);
    ChooseWithMouse(form->cbFaberR, 61);
    for (const auto& [side, entry] : {std::pair{TSide::Left, 45}, std::pair{TSide::Right, 61}}) {
        SCOPED_TRACE(entry);
        TNearestPencilDialog* dialog = Open(side);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(),
                  side == TSide::Left ? "Dichtstbijzijnde potlood (links)" : "Dichtstbijzijnde potlood (rechts)");
        const TColor colour = ColourOf(entry);
        EXPECT_EQ(dialog->Code()->text(),
                  QStringLiteral("#%1").arg(Pixel(colour) & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper());
        const auto rows = Rows(*dialog);
        EXPECT_EQ(rows, Expected(colour));
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.front(), std::pair(NameOf(entry), QStringLiteral("ΔE 0,0")));
        // The chosen row's swatch keeps the pencil's colour: no selection tint over it.
        const QTreeWidgetItem* first = dialog->List()->topLevelItem(0);
        ASSERT_TRUE(first->isSelected());
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Selected}) {
            const QImage swatch = first->icon(0).pixmap(QSize(16, 16), 1.0, mode).toImage();
            EXPECT_EQ(swatch.pixel(8, 8) | 0xFF000000u, Pixel(colour)) << "icon mode " << int(mode);
        }
        dialog->reject();
    }
}

TEST_F(NearestPencilDialog, ListsTheFiveNearestToATypedOrPastedCode)
{
    TNearestPencilDialog* dialog = Open(TSide::Left);
    ASSERT_NE(dialog, nullptr);
    struct Case {
        const char* code;
        bool paste;
        TColor colour;
    };
    const Case cases[] = {
        {"#3F79D9", false, RGB(0x3F, 0x79, 0xD9)},
        {"3f79d9", false, RGB(0x3F, 0x79, 0xD9)},
        {" #FFFFFF ", true, clWhite},
        {"#000000", true, clBlack},
        {"#808080", false, RGB(0x80, 0x80, 0x80)},
        {"#E4A11B", true, RGB(0xE4, 0xA1, 0x1B)},
        // As "Kopieer kleur" and other colour tools copy a colour.
        {"143 Cobalt blue #3F79D9", true, RGB(0x3F, 0x79, 0xD9)},
        {"#FA0", true, RGB(0xFF, 0xAA, 0x00)},
        {"rgb(224, 169, 138)", true, RGB(224, 169, 138)},
        // Invisible format characters pasted along: a right-to-left mark, a zero-width space,
        // a byte order mark, a right-to-left override.
        {"\u200F#3F79D9", true, RGB(0x3F, 0x79, 0xD9)},
        {"\uFEFF#3F7\u200B9D9", true, RGB(0x3F, 0x79, 0xD9)},
        {"\u202E#E4A11B", true, RGB(0xE4, 0xA1, 0x1B)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        dialog->Code()->clear();
        const QString code = QString::fromUtf8(c.code);
        if (c.paste)
            PasteInto(dialog->Code(), code);
        else
            TypeInto(dialog->Code(), code);
        EXPECT_EQ(Rows(*dialog), Expected(c.colour));
        EXPECT_TRUE(dialog->Message()->text().isEmpty());
        EXPECT_FALSE(dialog->Message()->isVisible());
        EXPECT_TRUE(dialog->ChooseButton()->isEnabled());
    }
}

TEST_F(NearestPencilDialog, ChoosingAPencilPutsItOnTheSideAsTheListDoes)
{
    const TColor looked = RGB(0x3F, 0x79, 0xD9);
    const std::vector<Match> nearest = FiveNearest(looked);
    struct Way {
        const char* name;
        int row;
        std::function<void(TNearestPencilDialog&, int)> choose;
    };
    const Way ways[] = {
        {"the button", 2,
         [](TNearestPencilDialog& d, int row) {
             d.List()->setCurrentItem(d.List()->topLevelItem(row));
             QTest::mouseClick(d.ChooseButton(), Qt::LeftButton);
         }},
        {"a double click", 4,
         [](TNearestPencilDialog& d, int row) {
             QTreeWidget* list = d.List();
             const QPoint at = list->visualItemRect(list->topLevelItem(row)).center();
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
             QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
         }},
        {"Down in the code, then Enter", 3,
         [](TNearestPencilDialog& d, int row) {
             for (int i = 0; i < row + 2; ++i)  // past the last row, which stays chosen
                 QTest::keyClick(d.Code(), Qt::Key_Down);
             QTest::keyClick(d.Code(), Qt::Key_Up);
             QTest::keyClick(d.Code(), Qt::Key_Return);
         }},
    };
    for (const TSide side : {TSide::Left, TSide::Right})
        for (const Way& way : ways) {
            SCOPED_TRACE(testing::Message() << (side == TSide::Left ? "left, " : "right, ") << way.name);
            const int entry = nearest[std::size_t(way.row)].entry;
            Prepare(side);
            TNearestPencilDialog* dialog = Open(side);
            ASSERT_NE(dialog, nullptr);
            Retype(*dialog, QStringLiteral("#3F79D9"));
            way.choose(*dialog, way.row);
            EXPECT_EQ(OpenDialog(), nullptr) << "the dialog closes";
            const WindowState chosen = ReadWindow(*form);

            Number(side)->clear();
            Number(side == TSide::Left ? TSide::Right : TSide::Left)->clear();
            Prepare(side);
            ChooseWithMouse(List(side), entry);
            EXPECT_EQ(chosen, ReadWindow(*form));
            EXPECT_TRUE(SideShows(*form, side, entry));
            EXPECT_EQ(chosen.label1, "KleurNr");
            EXPECT_TRUE((side == TSide::Left ? chosen.left : chosen.right).number.isEmpty());
            Number(TSide::Left)->clear();
            Number(TSide::Right)->clear();
        }
}

TEST_F(NearestPencilDialog, ACodeThatIsNoColourGetsAMessageAndChangesNothing)
{
    ChooseWithMouse(form->cbFaberL, 33);
    const WindowState before = ReadWindow(*form);
    TNearestPencilDialog* dialog = Open(TSide::Left);
    ASSERT_NE(dialog, nullptr);
    const char16_t* codes[] = {u"#12345G", u"rood", u"#12345", u"#1234567",        u"##123456",         u"＃123456",
                               u"#١٢٣٤٥٦", u"",     u"\u200B", u"#3F79D9 #000000", u"#FFF rgb(0, 0, 0)"};
    for (const char16_t* code : codes) {
        const QString text = QString::fromUtf16(code);
        SCOPED_TRACE(text.toStdString());
        dialog->Code()->clear();
        PasteInto(dialog->Code(), text);
        EXPECT_EQ(dialog->List()->topLevelItemCount(), 0);
        EXPECT_FALSE(dialog->ChooseButton()->isEnabled());
        const QString message = dialog->Message()->text();
        EXPECT_TRUE(message.contains(QStringLiteral("Typ een kleurcode als #RRGGBB"))) << message.toStdString();
        // The text quoted in bidi isolates, so that it cannot turn the Dutch around it.
        if (!text.isEmpty() && text != QStringLiteral("\u200B")) {
            EXPECT_TRUE(message.contains(QStringLiteral("„\u2068") + text + QStringLiteral("\u2069” is geen kleur")))
                << message.toStdString();
        }
        EXPECT_TRUE(dialog->Message()->isVisible());
        QTest::keyClick(dialog->Code(), Qt::Key_Return);
        QTest::mouseClick(dialog->ChooseButton(), Qt::LeftButton);
        EXPECT_TRUE(dialog->isVisible()) << "the dialog stays, to mend the code";
        EXPECT_EQ(ReadWindow(*form), before);
    }
    // A good code clears the message.
    dialog->Code()->clear();
    TypeInto(dialog->Code(), QStringLiteral("#3F79D9"));
    EXPECT_TRUE(dialog->Message()->text().isEmpty());
    EXPECT_EQ(dialog->List()->topLevelItemCount(), 5);

    // Esc closes the dialog and nothing else.
    QTest::keyClick(dialog->Code(), Qt::Key_Escape);
    EXPECT_EQ(OpenDialog(), nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(ReadWindow(*form), before);
}

TEST_F(NearestPencilDialog, QuotesALongTextShortAndKeepsItsSize)
{
    TNearestPencilDialog* dialog = Open(TSide::Left);
    ASSERT_NE(dialog, nullptr);
    const QSize size = dialog->size();
    const QScreen* screen = dialog->screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->availableGeometry().contains(dialog->frameGeometry()));
    struct Case {
        QString text;
        QString quoteStart;  // the quote as it must begin
    };
    const QString rightToLeft = QChar(0x202E) + QStringLiteral("abc def");
    const Case cases[] = {
        {QString(50, QLatin1Char('x')), QString(20, QLatin1Char('x'))},
        {QStringLiteral("lang ").repeated(50), QStringLiteral("lang lang lang")},
        {QString(10000, QLatin1Char('w')), QString(20, QLatin1Char('w'))},
        {QString(1000000, QLatin1Char('m')), QString(20, QLatin1Char('m'))},
        {rightToLeft, QStringLiteral("abc def")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        dialog->Code()->clear();
        PasteInto(dialog->Code(), c.text);
        QCoreApplication::processEvents();
        EXPECT_LE(dialog->Code()->text().size(), 1000) << "the field holds a line, not a page";
        const QString message = dialog->Message()->text();
        EXPECT_TRUE(message.startsWith(QStringLiteral("„\u2068") + c.quoteStart)) << message.toStdString();
        EXPECT_LE(message.size(), 200) << message.toStdString();
        EXPECT_FALSE(message.contains(QChar(0x202E))) << "no direction override reaches the message";
        EXPECT_TRUE(message.contains(QStringLiteral("\u2069” is geen kleur. Typ een kleurcode als #RRGGBB")));
        EXPECT_EQ(dialog->size(), size);
        dialog->Code()->setText(QStringLiteral("#3F79D9"));
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog->size(), size) << "the same size after a good code";
        EXPECT_EQ(dialog->List()->topLevelItemCount(), 5);
    }
    // Its title whole in the title bar, which sets it in the bold of the window's font, beside
    // the window manager's icon and buttons.
    QFont bold = dialog->font();
    bold.setBold(true);
    EXPECT_GE(dialog->width(), QFontMetrics(bold).horizontalAdvance(dialog->windowTitle()) + 120);
}

TEST_F(NearestPencilDialog, TakesAColourFromTheColourDialog)
{
    TNearestPencilDialog* dialog = Open(TSide::Right);
    ASSERT_NE(dialog, nullptr);
    const QString before = dialog->Code()->text();
    struct Pick {
        bool accept;
        QString shows;
    };
    for (const Pick& pick : {Pick{false, before}, Pick{true, QStringLiteral("#E4A11B")}}) {
        SCOPED_TRACE(pick.accept ? "accepted" : "cancelled");
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* colours = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            seen = colours != nullptr;
            if (!colours)
                return;
            colours->setCurrentColor(QColor(0xE4, 0xA1, 0x1B));
            pick.accept ? colours->accept() : colours->reject();
        });
        QTest::mouseClick(dialog->PickButton(), Qt::LeftButton);
        EXPECT_TRUE(seen) << "the colour dialog opened";
        EXPECT_EQ(dialog->Code()->text(), pick.shows);
    }
    EXPECT_EQ(Rows(*dialog), Expected(RGB(0xE4, 0xA1, 0x1B)));
}

}  // namespace
