/*
 * Holds the expected layout as one constant table, with a lookup by control name. Small helpers
 * build the rows, each asking only for what varies within its sort of control and filling in the
 * rest. They fill ControlLayout by position, so a field added to or moved within that struct has
 * to be followed in each helper. The table's size is fixed by kControlCount, and its rows keep the
 * stored order.
 */
#include "tests/support/WindowLayout.h"

#include <stdexcept>
#include <string>

namespace {

using enum ControlKind;

// Takes every default of FontLayout: Tahoma at 11 pixels, neither bold nor underlined.
constexpr FontLayout kRegular{};
// Names only the field that differs, so family and size follow the defaults if those change.
constexpr FontLayout kBold{.bold = true};
constexpr FontLayout kLink{.underline = true};
// The one font here with its own family and size, for the question mark on btHelp. Designated
// fields must come in the order in which FontLayout declares them.
constexpr FontLayout kHelp{.family = "Times New Roman", .pixelSize = 24, .bold = true};

// Labels and shapes get this cursor from their helpers, while the gradient panel and the combo
// boxes name it in their rows.
constexpr Qt::CursorShape kArrow = Qt::ArrowCursor;
// For the push buttons, the up-down and the speed buttons other than btHelp.
constexpr Qt::CursorShape kHand = Qt::PointingHandCursor;
constexpr Qt::CursorShape kHelpCursor = Qt::WhatsThisCursor;
// Also the edit field's own default, which the hidden Edit3 keeps.
constexpr Qt::CursorShape kIBeam = Qt::IBeamCursor;

// A label that sizes itself to its caption.
constexpr ControlLayout AutoLabel(const char* name, QRect bounds, const char16_t* caption, FontLayout font)
{
    // The closing true is autoSize. Alignment is left at its default, as a box that fits its text
    // has no spare width to align in. The row still records the designed size, such as 97 by 13
    // for Label2.
    return {name, Label, bounds, caption, font, kArrow, true};
}
// A label that keeps its box; a null caption is one that start-up replaces.
constexpr ControlLayout BoxLabel(const char* name, QRect bounds, const char16_t* caption, FontLayout font,
                                 TAlignment alignment)
{
    // Here the alignment matters, because the box stays put while its caption changes: lbKleur1
    // keeps x 13 and width 169, so any caption is centred on about x 97. The false for autoSize
    // has to be written out, since alignment comes after it in the struct.
    return {name, Label, bounds, caption, font, kArrow, false, alignment};
}
constexpr ControlLayout ShapeOf(const char* name, QRect bounds, TShapeType shape)
{
    // Shape is the last field, so each one before it needs a value. The null caption, regular font
    // and left alignment only fill those places, as a shape shows no text.
    return {name, Shape, bounds, nullptr, kRegular, kArrow, false, taLeftJustify, shape};
}
constexpr ControlLayout Control(ControlKind kind, const char* name, QRect bounds, const char16_t* caption,
                                FontLayout font, Qt::CursorShape cursor)
{
    // The kind comes first among the parameters but second in the struct, so the two change places
    // here. The last three fields keep their defaults, which concern only labels and shapes.
    return {name, kind, bounds, caption, font, cursor};
}

}  // namespace

// clang-format off
const std::array<ControlLayout, kControlCount> kWindowLayout{{
    AutoLabel("lblurl",                   {281, 467, 120, 13}, nullptr /* the build's address */, kLink),
    BoxLabel("Label1",                    {185,  84,  46, 13}, u"KleurNr", kRegular, taCenter),
    Control(Gradient, "GradientPanel1",   { 13, 160, 387, 94}, nullptr, kRegular, kArrow),
    AutoLabel("Label2",                   { 13, 269,  97, 13}, u"Primaire Kleuren:", kBold),
    AutoLabel("Label3",                   { 13, 293,  98, 13}, u"Secundaire Kleur:", kBold),
    AutoLabel("Label4",                   { 13, 317, 129, 13}, u"Complementaire Kleur:", kBold),
    AutoLabel("Label5",                   {151, 317, 224, 13}, u"Rood + Groen / Geel + Violet / Blauw + Oranje", kRegular),
    Control(SpeedButton, "btRo",          {229, 263,  40, 22}, u"Ro", kBold, kHand),
    Control(SpeedButton, "btGe",          {273, 263,  40, 22}, u"Ge", kBold, kHand),
    Control(SpeedButton, "btBl",          {317, 263,  40, 22}, u"Bl", kBold, kHand),
    Control(SpeedButton, "btGr",          {229, 288,  40, 22}, u"Gr", kBold, kHand),
    Control(SpeedButton, "btVi",          {273, 288,  40, 22}, u"Vi", kBold, kHand),
    Control(SpeedButton, "btOr",          {317, 288,  40, 22}, u"Or", kBold, kHand),
    AutoLabel("Label6",                   { 13, 357, 101, 13}, u"Tertiaire Kleuren: ", kBold),
    Control(SpeedButton, "btRoOr",        {117, 340,  40, 22}, u"Ro-Or", kBold, kHand),
    Control(SpeedButton, "btBlVi",        {209, 340,  40, 22}, u"Bl-Vi", kBold, kHand),
    Control(SpeedButton, "btGeGr",        {163, 340,  40, 22}, u"Ge-Gr", kBold, kHand),
    Control(SpeedButton, "btBlGr",        {117, 368,  40, 22}, u"Bl-Gr", kBold, kHand),
    Control(SpeedButton, "btGeOr",        {209, 368,  40, 22}, u"Ge-Or", kBold, kHand),
    Control(SpeedButton, "btRoVi",        {163, 368,  40, 22}, u"Ro-Vi", kBold, kHand),
    AutoLabel("Label7",                   {260, 357, 113, 13}, u"Rij 2 = Compl. aan Rij 1", kRegular),
    ShapeOf("Shape1",                     { 13,  58, 169, 94}, stRoundRect),
    BoxLabel("lbKleur1",                  { 13,  94, 169, 13}, nullptr, kBold, taCenter),
    ShapeOf("Shape2",                     {232,  58, 169, 94}, stRoundRect),
    BoxLabel("lbKleur2",                  {232,  94, 168, 13}, nullptr, kBold, taCenter),
    ShapeOf("Shape3",                     { 13, 398, 130, 40}, stRectangle),
    ShapeOf("Shape4",                     {142, 398, 130, 40}, stRectangle),
    ShapeOf("Shape5",                     {271, 398, 130, 40}, stRectangle),
    BoxLabel("lbLicht",                   { 13, 444, 125, 13}, nullptr, kRegular, taLeftJustify),
    BoxLabel("lbMiddel",                  {144, 444, 125, 13}, nullptr, kRegular, taLeftJustify),
    BoxLabel("lbDonker",                  {274, 444, 125, 13}, nullptr, kRegular, taLeftJustify),
    BoxLabel("lbLMD",                     { 13, 467, 185, 13}, nullptr, kBold, taLeftJustify),
    Control(SpeedButton, "btHelp",        {370, 269,  30, 30}, u"?", kHelp, kHelpCursor),
    AutoLabel("Label8",                   {118, 269,  94, 13}, u"Rood - Geel - Blauw", kRegular),
    AutoLabel("Label9",                   {118, 293, 108, 13}, u"Groen - Violet - Oranje", kRegular),
    Control(Button, "btLMeer",            {142,  30,  40, 22}, u">>>", kRegular, kHand),
    Control(Edit, "edLeft",               {188,  61,  38, 21}, u"", kRegular, kIBeam),
    Control(Button, "btLMinder",          { 13,  30,  40, 22}, u"<<<", kRegular, kHand),
    Control(Button, "bt10PlusL",          { 60,  30,  75, 22}, u"+ 10", kRegular, kHand),
    Control(Edit, "edRight",              {188,  98,  38, 21}, u"", kRegular, kIBeam),
    Control(Button, "btRMeer",            {361,  30,  40, 22}, u">>>", kRegular, kHand),
    Control(UpDown, "UpDown1",            {188, 123,  38, 30}, nullptr, kRegular, kHand),
    Control(Edit, "Edit3",                {158, 123,  30, 19}, u"1", kRegular, kIBeam),
    Control(Button, "btRMinder",          {232,  30,  40, 22}, u"<<<", kRegular, kHand),
    Control(Button, "bt10PlusR",          {280,  30,  75, 22}, u"+ 10", kRegular, kHand),
    Control(Button, "btZW",               {188,   5,  38, 22}, u"Z/W", kRegular, kHand),
    // The lists' text is the pair that start-up chooses.
    Control(ComboBox, "cbFaberR",         {232,   5, 169, 21}, nullptr, kRegular, kArrow),
    Control(ComboBox, "cbFaberL",         { 13,   5, 169, 21}, nullptr, kRegular, kArrow),
    Control(Button, "btLot",              {188,  30,  38, 22}, u"Rnd", kRegular, kHand),
}};
// clang-format on

const ControlLayout& LayoutOf(std::string_view name)
{
    // One side is a string_view, so this compares the characters and not the addresses. The match
    // is exact, including upper and lower case: "btro" does not find "btRo".
    for (const ControlLayout& control : kWindowLayout)
        if (name == control.name)
            return control;
    // There is no row to refer to for an unknown name, so a misspelt one ends the test with the
    // name in the message. The caller therefore never has to check the result.
    throw std::invalid_argument("no control " + std::string(name) + " in the layout");
}
