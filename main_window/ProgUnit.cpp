#include "main_window/ProgUnit.h"

#include "main_window/Accessibility.h"
#include "main_window/ColourScheme.h"
#include "main_window/ContextMenus.h"
#include "main_window/StoredLayout.h"
#include "pencil_tools/PencilColours.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>

TMyForm* MyForm = nullptr;

namespace {

constexpr QSize kClientSize{414, 491};
constexpr TSizeConstraints kConstraints{.MinHeight = 507, .MaxWidth = 430, .MaxHeight = 530};

// Debian's fonts-wine ships a Tahoma in a folder of its own, outside fontconfig's.
void AddTahomaOfWine()
{
    for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
        if (QFile::exists(QString::fromLatin1(file)))
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
}

QFont WindowFont()
{
    // Tahoma, whose widths the layout's self-sizing captions assume; otherwise Liberation Sans,
    // the installed sans that comes closest (DejaVu Sans is wider and would push the captions
    // into each other).
    // Asked of the family list rather than hasFamily(), which first runs the name through
    // fontconfig's substitution rules, a cost at every start for an answer the list already has.
    if (!QFontDatabase::families().contains(QStringLiteral("Tahoma"), Qt::CaseInsensitive))
        AddTahomaOfWine();
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(11);
    return font;
}

// The start-up pencils, by list index.
constexpr int kStartLeft = 68;     // 266 Permanent green
constexpr int kStartRight = 47;    // 140 Light ultramarine
constexpr int kStartLighter = 31;  // 119 Light magenta
constexpr int kStartMiddle = 32;   // 134 Crimson
constexpr int kStartDarker = 34;   // 194 Red-violet
const QString kStartToneCaption = QStringLiteral("3 Toonwaarden Rood-Violet");

}  // namespace

TMyForm::TMyForm()
{
    SetCaption(QStringLiteral("Palvenda vs.4.0"));
    SetClientSize(kClientSize.width(), kClientSize.height());
    SetConstraints(kConstraints);
    SetPosition(poDesktopCenter);
    SetColor(clWhite);
    // The window's font is the program's: the lists' drop-downs and the help box, which are
    // windows of their own, use it too, and no second sans serif is loaded.
    const QFont font = WindowFont();
    QApplication::setFont(font);
    setFont(font);
    SetKeyPreview(true);
    BuildStoredLayout(*this);
    MakeAccessible(*this);
    WindowActions = new TWindowActions(*this);
    new TContextMenus(*this, *WindowActions);
    OnCreate = [this](TObject* sender) { FormCreate(sender); };
    OnKeyDown = [this](TObject* sender, std::uint16_t& key, TShiftState shift) { FormKeyDown(sender, key, shift); };
}

void TMyForm::FormCreate(TObject*)
{
    // The black scheme; its link colour is the one the layout already gave the web label.
    ApplyScheme(*this, kDarkScheme);
    DarkBackground = true;

    Shape1->SetBrushColor(PencilColor(kStartLeft));
    lbKleur1->SetCaption(PencilName(kStartLeft));
    Shape2->SetBrushColor(PencilColor(kStartRight));
    lbKleur2->SetCaption(PencilName(kStartRight));
    GradientPanel1->SetColorFrom(PencilColor(kStartLeft));
    GradientPanel1->SetColorTo(PencilColor(kStartRight));

    Shape3->SetBrushColor(PencilColor(kStartLighter));
    lbLicht->SetCaption(PencilName(kStartLighter));
    Shape4->SetBrushColor(PencilColor(kStartMiddle));
    lbMiddel->SetCaption(PencilName(kStartMiddle));
    Shape5->SetBrushColor(PencilColor(kStartDarker));
    lbDonker->SetCaption(PencilName(kStartDarker));
    lbLMD->SetCaption(kStartToneCaption);
    AnnouncePencils(*this);

    PickRandomPair();
}

void TMyForm::FormKeyDown(TObject*, std::uint16_t& key, TShiftState)
{
    if (key == VK_ESCAPE)
        Close();
}
