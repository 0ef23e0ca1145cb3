/*
 * Holds the Dutch help text as fixed lines and joins them into one string on each call.
 */
#include "main_window/HelpText.h"

#include <QStringList>

QString HelpText()
{
    // Built on the first call and kept for later ones. The lines are broken by hand, and some
    // words run on into the next entry with a hyphen, as "comple-" and "mentaire" do, so a changed
    // line may need its neighbours changed too.
    static const QStringList lines{
        QStringLiteral("Iets met Faber Castell kleurpotloden..."),
        QStringLiteral("Als basis heb ik mijn kleurenkaart van de FC Polychromos gebruikt."),
        QStringLiteral("De kleurnummers zijn hetzelfde als van de Albrecht D\u00fcrer Aquarel."),
        QStringLiteral("De kleuren heb ik vanaf deze kleurenkaart gedigitaliseerd zodat ze het"),
        QStringLiteral("meest op de echte kleuren lijken die ik opnieuw gerangschikt heb."),
        QStringLiteral("Je kunt in de 2 middelste vakjes een kleurnummer invullen voor het"),
        QStringLiteral("linker en rechter kleurvlak, leuk om de kleurverlopen te bekijken."),
        QStringLiteral("De manier van het kleurverloop kun je wijzigen met de pijlknopjes."),
        QStringLiteral("De andere 12 knopjes geven \u00e9\u00e9n van de 12 Hoofdkleuren te zien die"),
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
        QStringLiteral(""),
    };
    // The separator goes between entries only, so twenty entries give nineteen carriage returns.
    // There is no line feed, so code that splits the text has to look for the carriage return.
    return lines.join(u'\r');
}
