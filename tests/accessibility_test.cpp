// What assistive technology reads from the window, through Qt's accessibility interfaces.

#include "WindowFixture.h"
#include "WindowProbe.h"

#include <QAccessible>
#include <QToolButton>

namespace {

QString AccessibleName(QWidget* w)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

class Accessibility : public WindowTest {};

TEST_F(Accessibility, EveryControlHasAName)
{
    for (QObject* child : form->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow())
            continue;
        EXPECT_FALSE(AccessibleName(w).trimmed().isEmpty()) << w->objectName().toStdString();
    }
    EXPECT_EQ(AccessibleName(form->btLMinder), "Links terug");
    EXPECT_EQ(AccessibleName(form->btRo), "Rood");
    EXPECT_EQ(AccessibleName(form->UpDown1->UpButton()), "Volgende vorm");
    EXPECT_EQ(AccessibleName(form->Label2), "Primaire Kleuren:");
}

TEST_F(Accessibility, SwatchesAndGradientAnnounceTheirPencils)
{
    TypeInto(form->edLeft, "143");
    Click(form->btGr);  // 112 Leaf green on the right, tones 171, 112, 165
    EXPECT_EQ(AccessibleName(form->Shape1), "143 Cobalt blue");
    EXPECT_EQ(AccessibleName(form->Shape2), "112 Leaf green");
    EXPECT_EQ(AccessibleName(form->Shape3), "171 Light green");
    EXPECT_EQ(AccessibleName(form->Shape4), "112 Leaf green");
    EXPECT_EQ(AccessibleName(form->Shape5), "165 Juniper green");
    EXPECT_EQ(AccessibleName(form->GradientPanel1), "Kleurverloop van 143 Cobalt blue naar 112 Leaf green");

    Click(form->btLot);
    EXPECT_EQ(AccessibleName(form->Shape1), form->lbKleur1->Caption());
    EXPECT_EQ(AccessibleName(form->GradientPanel1),
              "Kleurverloop van " + form->lbKleur1->Caption() + " naar " + form->lbKleur2->Caption());
}

TEST_F(Accessibility, StartUpTonesAreAnnounced)
{
    EXPECT_EQ(AccessibleName(form->Shape3), "119 Light magenta");
    EXPECT_EQ(AccessibleName(form->Shape5), "194 Red-violet");
}

}  // namespace
