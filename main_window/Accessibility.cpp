#include "main_window/Accessibility.h"

#include "catalogue/Data.h"
#include "main_window/ProgUnit.h"
#include "main_window/Sides.h"
#include "platform/AccessibleWidgets.h"
#include "platform/FocusStyle.h"

#include <QAccessible>
#include <QLineEdit>
#include <QStringList>
#include <QTimer>
#include <QToolButton>
#include <array>
#include <tuple>
#include <utility>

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
    // The hidden field only holds the up-down's position; a reader should not offer it as a place
    // to type. Hidden, it never takes the focus anyway.
    f.Edit3->setFocusPolicy(Qt::NoFocus);
}

// The shapes as they look, each named by where the left pencil lies.
QString ShapeName(TDirection shape)
{
    constexpr std::pair<TDirection, const char16_t*> names[] = {
        {LeftToRight, u"van links naar rechts"},
        {CenterToEdges, u"rechthoek, van het midden naar de randen"},
        {EdgesToCenter, u"rechthoek, van de randen naar het midden"},
        {EllipticIn, u"ellips, van buiten naar binnen"},
        {EllipticOut, u"ellips, van binnen naar buiten"},
        {BottomToTop, u"van onder naar boven"},
        {TopToBottom, u"van boven naar onder"},
        {VCenterToEdges, u"van het midden naar links en rechts"},
        {EdgesToVCenter, u"van links en rechts naar het midden"},
    };
    for (const auto& [direction, name] : names)
        if (direction == shape)
            return QString::fromUtf16(name);
    return {};
}

// What the window says after a change, gathered until the event loop runs again: the two sides
// of a new pair are one sentence, which a reader would otherwise cut off after the first side.
class TSpokenChanges : public QObject {
public:
    enum TChange { LeftPencil, RightPencil, NotFound, Shape, Background, kChanges };

    explicit TSpokenChanges(TMyForm& form) : QObject(&form), form_(form)
    {
        timer_.setSingleShot(true);
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { Say(); });
    }

    // Nothing is said before the window shows: the pair it opens with is on the screen.
    void Add(TChange change)
    {
        if (!form_.isVisible())
            return;
        pending_[change] = true;
        timer_.start();
    }

private:
    void Say()
    {
        QStringList sentences;
        QStringList sides;
        for (const auto& [side, change, word] :
             {std::tuple(TSide::Left, LeftPencil, u"links"), std::tuple(TSide::Right, RightPencil, u"rechts")})
            if (pending_[change])
                sides << QString::fromUtf16(word) + u' ' + SideOf(form_, side).name->Caption();
        if (!sides.isEmpty())
            sentences << sides.join(QStringLiteral(", "));
        if (pending_[NotFound])
            sentences << kNotFoundLabel;
        if (pending_[Shape])
            sentences << QStringLiteral("vorm: ") + ShapeName(form_.GradientPanel1->Direction());
        if (pending_[Background])
            sentences << (form_.DarkBackground ? QStringLiteral("donkere achtergrond")
                                               : QStringLiteral("lichte achtergrond"));
        pending_ = {};
        QString text = sentences.join(QStringLiteral(". "));
        if (!text.isEmpty())
            text[0] = text[0].toUpper();
        Announce(&form_, text);
    }

    TMyForm& form_;
    QTimer timer_;
    std::array<bool, kChanges> pending_{};
};

TSpokenChanges& SpokenChangesOf(TMyForm& f)
{
    for (QObject* child : f.children())
        if (auto* changes = dynamic_cast<TSpokenChanges*>(child))
            return *changes;
    return *new TSpokenChanges(f);
}

// The shape and the background are said whichever way they change: key, click or Space.
void SpeakShapeAndBackground(TMyForm& f)
{
    for (QToolButton* arrow : {f.UpDown1->UpButton(), f.UpDown1->DownButton()})
        QObject::connect(arrow, &QToolButton::clicked, &f, [&f] { SpokenChangesOf(f).Add(TSpokenChanges::Shape); });
    QObject::connect(f.btZW, &QPushButton::clicked, &f, [&f] { SpokenChangesOf(f).Add(TSpokenChanges::Background); });
}

// "FOUT!" stands in Label1 after a typed number finds no pencil. Each such number raises the
// alert and is said, also a second one in a row, which leaves the label's text as it was.
// Connected after the field's change handler, so the lookup has run.
void AlertNumberNotFound(TMyForm& f)
{
    for (TEdit* number : {f.edLeft, f.edRight})
        QObject::connect(number, &QLineEdit::textChanged, f.Label1, [&f](const QString& text) {
            if (text.size() != kPencilNumberLength || f.Label1->Caption() != kNotFoundLabel)
                return;
            QAccessibleEvent event(f.Label1, QAccessible::Alert);
            QAccessible::updateAccessibility(&event);
            SpokenChangesOf(f).Add(TSpokenChanges::NotFound);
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
    SpeakShapeAndBackground(f);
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

void SayPencilOnSide(TMyForm& f, TSide side)
{
    SpokenChangesOf(f).Add(side == TSide::Left ? TSpokenChanges::LeftPencil : TSpokenChanges::RightPencil);
}
