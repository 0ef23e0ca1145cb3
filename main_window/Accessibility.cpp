#include "main_window/Accessibility.h"

#include "catalogue/Data.h"
#include "main_window/ProgUnit.h"
#include "main_window/Sides.h"
#include "platform/FocusStyle.h"

#include <QAccessible>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Captions that are symbols or abbreviations, spelled out; the rest keep their caption.
void NameControls(TMyForm& f)
{
    const std::pair<QWidget*, const char16_t*> names[] = {
        {f.btLMinder, u"Links terug"},
        {f.btLMeer, u"Links verder"},
        {f.bt10PlusL, u"Links tien verder"},
        {f.btRMinder, u"Rechts terug"},
        {f.btRMeer, u"Rechts verder"},
        {f.bt10PlusR, u"Rechts tien verder"},
        {f.btLot, u"Willekeurig paar"},
        {f.btZW, u"Zwarte of witte achtergrond"},
        {f.btHelp, u"Help"},
        {f.cbFaberL, u"Potlood links"},
        {f.cbFaberR, u"Potlood rechts"},
        {f.edLeft, u"Kleurnummer links"},
        {f.edRight, u"Kleurnummer rechts"},
        {f.UpDown1, u"Vorm van het kleurverloop"},
        {f.Edit3, u"Vorm van het kleurverloop"},
        {f.btRo, u"Rood"},
        {f.btGe, u"Geel"},
        {f.btBl, u"Blauw"},
        {f.btGr, u"Groen"},
        {f.btVi, u"Violet"},
        {f.btOr, u"Oranje"},
        {f.btRoOr, u"Rood-Oranje"},
        {f.btGeGr, u"Geel-Groen"},
        {f.btBlVi, u"Blauw-Violet"},
        {f.btBlGr, u"Blauw-Groen"},
        {f.btRoVi, u"Rood-Violet"},
        {f.btGeOr, u"Geel-Oranje"},
        {f.UpDown1->UpButton(), u"Volgende vorm"},
        {f.UpDown1->DownButton(), u"Vorige vorm"},
    };
    for (const auto& [control, name] : names)
        control->setAccessibleName(QString::fromUtf16(name));
    f.lblurl->setAccessibleDescription(QStringLiteral("Website van de maker"));
}

// "FOUT!" stands in Label1 after a typed number finds no pencil. Each such number raises the
// alert, also a second one in a row, which leaves the label's text as it was. Connected after the
// field's change handler, so the lookup has run.
void AlertNumberNotFound(TMyForm& f)
{
    for (TEdit* number : {f.edLeft, f.edRight})
        QObject::connect(number, &QLineEdit::textChanged, f.Label1, [&f](const QString& text) {
            if (text.size() != kPencilNumberLength || f.Label1->Caption() != kNotFoundLabel)
                return;
            QAccessibleEvent event(f.Label1, QAccessible::Alert);
            QAccessible::updateAccessibility(&event);
        });
}

void Rename(QWidget* control, const QString& name)
{
    // Setting a name announces it; one that stayed the same is not said again.
    if (control->accessibleName() != name)
        control->setAccessibleName(name);
}

}  // namespace

void MakeAccessible(TMyForm& f)
{
    NameControls(f);
    AnnouncePencils(f);
    AlertNumberNotFound(f);
    GiveFocusRing(f);
}

void AnnouncePencils(TMyForm& f)
{
    const std::pair<TShape*, TLabel*> swatches[] = {
        {f.Shape1, f.lbKleur1}, {f.Shape2, f.lbKleur2}, {f.Shape3, f.lbLicht},
        {f.Shape4, f.lbMiddel}, {f.Shape5, f.lbDonker},
    };
    for (const auto& [swatch, caption] : swatches)
        Rename(swatch, caption->Caption());
    Rename(f.GradientPanel1,
           QStringLiteral("Kleurverloop van %1 naar %2").arg(f.lbKleur1->Caption(), f.lbKleur2->Caption()));
}
