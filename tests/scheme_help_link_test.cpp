// The black/white toggle, the help box and the web link, in the real window.

#include "main_window/HelpText.h"
#include "platform/Shell.h"
#include "tests/support/ModalWatch.h"
#include "tests/support/UrlCatcher.h"
#include "tests/support/WindowFixture.h"
#include "tests/support/WindowProbe.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QUrl>
#include <functional>

namespace {

// Drives the real window by clicks and compares what it shows with fixed expectations: the colours
// of both schemes, the help box's text and place, and the addresses that reach the desktop. The
// scheme and link tests take a snapshot of the window's state first and compare it afterwards, to
// show that nothing else changed. The help tests read the box while it is open and judge the
// copied values once it has closed. The link tests put a catcher in place of the desktop's URL
// handlers and must take it away again before it goes out of scope.
struct SchemeExpectation {
    TColor background, captions, outline, tones, link;
};
// Captions and tones swap with the background, while the outline is clSilver in both schemes.
constexpr SchemeExpectation kDark{clBlack, clWhite, clSilver, clWhite, 0x00FFFF};
constexpr SchemeExpectation kLight{clWhite, clBlack, clSilver, clBlack, 0xA35CA0};

class Scheme : public WindowTest {
protected:
    // Compares the colour properties with the expected scheme, plus one painted pixel, so a
    // background that is set but not drawn also fails. The point (5, 200) must therefore stay free
    // of controls.
    void ExpectScheme(const SchemeExpectation& e)
    {
        EXPECT_EQ(form->Color(), e.background);
        EXPECT_EQ(PixelAt(form, {5, 200}), Pixel(e.background));
        for (TLabel* l : {form->Label1, form->Label2, form->Label3, form->Label4, form->Label5, form->Label6,
                          form->Label7, form->Label8, form->Label9})
            EXPECT_EQ(l->FontColor(), e.captions) << l->objectName().toStdString();
        EXPECT_EQ(form->Shape1->PenColor(), e.outline);
        EXPECT_EQ(form->Shape2->PenColor(), e.outline);
        for (TLabel* l : {form->lbLicht, form->lbMiddel, form->lbDonker, form->lbLMD})
            EXPECT_EQ(l->FontColor(), e.tones) << l->objectName().toStdString();
        EXPECT_EQ(form->lblurl->FontColor(), e.link);
    }
};

TEST_F(Scheme, ZwTogglesBetweenLightAndDarkTwiceRound)
{
    Click(form->btBl);    // a dark pencil on the left: white name
    Click(form->btGeOr);  // a light pencil on the right: black name
    const WindowState pencils = ReadWindow(*form);
    // Kept apart because ExpectScheme looks at the outlines of Shape1 and Shape2 only; this one
    // must come through all the toggling unchanged.
    const TColor tone3Outline = form->Shape3->PenColor();
    ExpectScheme(kDark);
    // Two rounds are four clicks, so the window ends in the dark scheme it started in, and a
    // toggle that works only once is found out.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Click(form->btZW);
        EXPECT_FALSE(form->DarkBackground);
        ExpectScheme(kLight);
        EXPECT_EQ(ReadWindow(*form), pencils);  // names keep their flag's colour; nothing else moves
        Click(form->btZW);
        EXPECT_TRUE(form->DarkBackground);
        ExpectScheme(kDark);
        EXPECT_EQ(ReadWindow(*form), pencils);
    }
    EXPECT_EQ(form->Shape3->PenColor(), tone3Outline);
    // The snapshots prove only that nothing changed; these two lines pin the name colours
    // themselves.
    EXPECT_EQ(form->lbKleur1->FontColor(), clWhite);
    EXPECT_EQ(form->lbKleur2->FontColor(), clBlack);
}

// The help text as written for the user: twenty lines, the last two a blank and an empty one.
QStringList ExpectedHelpText()
{
    // Twenty entries give nineteen separators when joined. The last two entries make the text end
    // in a separator, a space and one more separator, so neither may be dropped as empty.
    return {
        QStringLiteral("Iets met Faber Castell kleurpotloden..."),
        QStringLiteral("Als basis heb ik mijn kleurenkaart van de FC Polychromos gebruikt."),
        QStringLiteral("De kleurnummers zijn hetzelfde als van de Albrecht Dürer Aquarel."),
        QStringLiteral("De kleuren heb ik vanaf deze kleurenkaart gedigitaliseerd zodat ze het"),
        QStringLiteral("meest op de echte kleuren lijken die ik opnieuw gerangschikt heb."),
        QStringLiteral("Je kunt in de 2 middelste vakjes een kleurnummer invullen voor het"),
        QStringLiteral("linker en rechter kleurvlak, leuk om de kleurverlopen te bekijken."),
        QStringLiteral("De manier van het kleurverloop kun je wijzigen met de pijlknopjes."),
        QStringLiteral("De andere 12 knopjes geven één van de 12 Hoofdkleuren te zien die"),
        QStringLiteral("een vast nummer hebben (Bron: Internet - Dorien K.Vaals)."),
        QStringLiteral("Het zijn 2 x 2 rijen knopjes waarvan de onderste rij de comple-"),
        QStringLiteral("mentaire kleur toont van de bovenste rij."),
        QStringLiteral("De kleur van een knop in de bovenste rij komt in het linkervak en"),
        QStringLiteral("de kleur van een knop daaronder komt in het rechtervak."),
        QStringLiteral("Tegelijk worden in de onderste kleurvlakken een lichtere en donker-"),
        QStringLiteral("der mengkleur voor de Hoofdkleur getoond: vlgs. Dorien K.Vaals"),
        QStringLiteral("Z/W optie: Kleuren op een donkere achtergrond komen anders over."),
        QStringLiteral("RND optie: Kiest willekeurig 2 kleuren."),
        QStringLiteral(" "),
        QString(),
    };
}

class Help : public WindowTest {
protected:
    // Opens the help box and hands it to `read` while it is open, then closes it.
    void WithHelpBox(const std::function<void(QMessageBox&)>& read)
    {
        // Stays false when no box appears or when the modal window is of another kind, which the
        // check at the end turns into a failure.
        bool found = false;
        WhileModal([&] { Click(form->btHelp); },
                   [&](QWidget& modal) {
                       auto* box = qobject_cast<QMessageBox*>(&modal);
                       if (!box)
                           return;
                       found = true;
                       // Read before the click below, which closes the box.
                       read(*box);
                       QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
                   });
        // This ASSERT leaves only the helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_TRUE(found);
    }
};

TEST_F(Help, ShowsTheTwentyLineTextInAModalBoxWithOneOkButton)
{
    QString title, text;
    // Starts as a value the test does not expect, so NoIcon can only have been read from the box.
    QMessageBox::Icon icon = QMessageBox::Information;
    qsizetype buttons = 0;
    Qt::WindowModality modality = Qt::NonModal;
    bool mainWindowBlocked = false;
    ASSERT_NO_FATAL_FAILURE(WithHelpBox([&](QMessageBox& box) {
        title = box.windowTitle();
        text = box.text();
        icon = box.icon();
        buttons = box.buttons().size();
        modality = box.windowModality();
        mainWindowBlocked = QApplication::activeModalWidget() != form;
    }));
    EXPECT_EQ(title, "Palvenda");
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_EQ(buttons, 1);
    EXPECT_EQ(modality, Qt::ApplicationModal);
    EXPECT_TRUE(mainWindowBlocked);
    // The box breaks the lines where the text has its carriage returns.
    EXPECT_EQ(text.toStdString(), ExpectedHelpText().join(u'\n').toStdString());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(Help, TextIsTheTwentyLinesJoinedByCarriageReturns)
{
    EXPECT_EQ(HelpText().toStdString(), ExpectedHelpText().join(u'\r').toStdString());
}

// Both coordinates -1: the box's frame is centred on the screen that holds the window, on the
// screen's available area (less panels and docks), which is where the toolkit itself centres a
// dialog that has no owner window; not on the window, wherever that stands.
TEST_F(Help, BoxIsCentredOnTheScreenNotOnTheWindow)
{
    // Moved towards a corner, so that the middle of the window and the middle of the screen are
    // different places.
    form->move(20, 30);
    QRect frame, area;
    ASSERT_NO_FATAL_FAILURE(WithHelpBox([&](QMessageBox& box) {
        frame = box.frameGeometry();
        area = form->screen()->availableGeometry();
    }));
    // The formula below assumes a box no larger than the area; a larger one would give a negative
    // offset.
    ASSERT_TRUE(frame.width() <= area.width() && frame.height() <= area.height()) << "the box must fit the screen";
    // Whole-number halves: in an area 800 wide starting at 0, a frame 301 wide has its left edge
    // at 499 / 2 = 249.
    EXPECT_EQ(frame.left(), area.left() + (area.width() - frame.width()) / 2) << "box width " << frame.width();
    EXPECT_EQ(frame.top(), area.top() + (area.height() - frame.height()) / 2) << "box height " << frame.height();
}

class WebLink : public WindowTest {};

TEST_F(WebLink, OpensTheConfiguredAddressThroughTheDesktopsHandler)
{
    // Handlers for five schemes, so that an address with an unexpected one of these is caught and
    // reported instead of opening a program on the desktop.
    UrlCatcher catcher;
    for (const char* scheme : {"http", "https", "file", "mailto", "ftp"})
        QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    const WindowState before = ReadWindow(*form);

    Click(form->lblurl);

    // Unset before the first ASSERT, which could leave the test while the handlers still point at
    // the local catcher.
    for (const char* scheme : {"http", "https", "file", "mailto", "ftp"})
        QDesktopServices::unsetUrlHandler(scheme);
    // Exactly one address, and an ASSERT because front() on an empty list is not allowed.
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened.front(), QUrl(QStringLiteral(PALVENDA_HOME_URL)));
    EXPECT_EQ(catcher.opened.front().scheme(), "https");
    EXPECT_EQ(ReadWindow(*form), before);
    // The label shows the address without its scheme.
    EXPECT_TRUE(QStringLiteral(PALVENDA_HOME_URL).endsWith("://" + form->lblurl->Caption()))
        << form->lblurl->Caption().toStdString();
}

struct ShellCase {
    const char* file;
    bool opened;
};

// Only an https address reaches the desktop's handler: not plain http, not another scheme,
// not a program or a file.
TEST_F(WebLink, ShellOpensHttpsAddressesOnly)
{
    // The last entry has the right scheme but no host, so the scheme alone is not enough to be
    // opened.
    const ShellCase cases[] = {
        {"https://www.palvenda.nl/potloden", true},
        {"http://www.palvenda.nl", false},
        {"http://www.palvenda.nl/potloden", false},
        {"ftp://palvenda.nl", false},
        {"file:///etc/passwd", false},
        {"mailto:info@palvenda.nl", false},
        {"/usr/bin/xterm", false},
        {"https:///potloden", false},
    };
    UrlCatcher catcher;
    for (const char* scheme : {"http", "https", "file", "mailto", "ftp"})
        QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    for (const ShellCase& c : cases) {
        SCOPED_TRACE(c.file);
        // Emptied for each case, so that the count below is this address's own and not a running
        // total.
        catcher.opened.clear();
        const int result =
            ShellExecuteW(form, QStringLiteral("open"), QString::fromLatin1(c.file), QString(), nullptr, SW_SHOWNORMAL);
        EXPECT_EQ(catcher.opened.size(), c.opened ? 1 : 0);
        // The return value must agree with what the catcher saw: above the limit when the address
        // was opened, not above it when it was refused.
        EXPECT_EQ(result > SE_ERR_SUCCESS_ABOVE, c.opened) << result;
    }
    // The loop uses EXPECT only, so a failing case does not skip this.
    for (const char* scheme : {"http", "https", "file", "mailto", "ftp"})
        QDesktopServices::unsetUrlHandler(scheme);
}

}  // namespace
