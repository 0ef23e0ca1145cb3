// The black/white toggle, the help box and the web link, in the real window.

#include "WindowFixture.h"
#include "WindowProbe.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

struct SchemeExpectation {
    TColor background, captions, outline, tones, link;
};
constexpr SchemeExpectation kDark{clBlack, clWhite, clSilver, clWhite, 0x00FFFF};
constexpr SchemeExpectation kLight{clWhite, clBlack, clSilver, clBlack, 0xA35CA0};

class Scheme : public WindowTest {
protected:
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
    Click(form->btBl);   // a dark pencil on the left: white name
    Click(form->btGeOr); // a light pencil on the right: black name
    const WindowState pencils = ReadWindow(*form);
    const TColor tone3Outline = form->Shape3->PenColor();
    ExpectScheme(kDark);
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
    EXPECT_EQ(form->lbKleur1->FontColor(), clWhite);
    EXPECT_EQ(form->lbKleur2->FontColor(), clBlack);
}

// Reads the box that is open, then closes it with its own button.
struct OpenBox {
    bool found = false;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::Information;
    QList<QAbstractButton*> buttons;
    QStringList buttonTexts;
    Qt::WindowModality modality = Qt::NonModal;
    bool mainWindowBlocked = false;
};

class Help : public WindowTest {};

TEST_F(Help, ShowsTheTwentyLineTextInAModalBoxWithOneOkButton)
{
    OpenBox seen;
    QTimer::singleShot(50, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.found = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = box->buttons();
        for (QAbstractButton* b : seen.buttons)
            seen.buttonTexts << b->text();
        seen.modality = box->windowModality();
        seen.mainWindowBlocked = QApplication::activeModalWidget() != form;
        QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
    });
    QTimer::singleShot(5000, [] {
        if (auto* w = QApplication::activeModalWidget())
            w->close();
    });
    Click(form->btHelp);

    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.title, "Palvenda");
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons.size(), 1);
    EXPECT_EQ(seen.modality, Qt::ApplicationModal);
    EXPECT_TRUE(seen.mainWindowBlocked);
    const QStringList lines = seen.text.split(u'\n');
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines[0], "Iets met Faber Castell kleurpotloden...");
    EXPECT_EQ(lines[2], QString::fromUtf8("De kleurnummers zijn hetzelfde als van de Albrecht D\xC3\xBCrer Aquarel."));
    EXPECT_EQ(lines[8], QString::fromUtf8("De andere 12 knopjes geven \xC3\xA9\xC3\xA9n van de 12 Hoofdkleuren te zien die"));
    EXPECT_EQ(lines[10], "Het zijn 2 x 2 rijen knopjes waarvan de onderste rij de comple-");
    EXPECT_EQ(lines[17], "RND optie: Kiest willekeurig 2 kleuren.");
    EXPECT_EQ(lines[18], " ");
    EXPECT_EQ(lines[19], "");
    EXPECT_TRUE(form->isVisible());
}

// Catches what the window hands to the desktop instead of starting a browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

class WebLink : public WindowTest {};

TEST_F(WebLink, OpensTheConfiguredAddressThroughTheDesktopsHandler)
{
    UrlCatcher catcher;
    for (const char* scheme : {"http", "https", "file", "mailto", "ftp"})
        QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    const WindowState before = ReadWindow(*form);

    Click(form->lblurl);

    for (const char* scheme : {"http", "https", "file", "mailto", "ftp"})
        QDesktopServices::unsetUrlHandler(scheme);
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened.front(), QUrl(QStringLiteral(PALVENDA_HOME_URL)));
    EXPECT_TRUE(catcher.opened.front().scheme() == "https" || catcher.opened.front().scheme() == "http");
    EXPECT_EQ(ReadWindow(*form), before);
    // The label shows the address without its scheme.
    EXPECT_TRUE(QStringLiteral(PALVENDA_HOME_URL).endsWith("://" + form->lblurl->Caption()))
        << form->lblurl->Caption().toStdString();
}

}  // namespace

#include "scheme_help_link_test.moc"
