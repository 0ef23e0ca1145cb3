/*
 * Builds the main window's controls from one table, in which a row holds a control's name, form
 * field, bounds, font, properties and handlers. BuildStoredLayout walks the rows in order;
 * std::visit finds the class to create from the type of the field, and Apply sets what is
 * particular to that class. Tab stops are gathered on the way and linked afterwards by their
 * numbers. Up-downs get their edit field in a second pass, when all the controls exist. The form
 * needs its font before the call, since the controls' fonts start from it.
 */
#include "main_window/StoredLayout.h"

#include "catalogue/Data.h"

#include <QUrl>
#include <algorithm>
#include <array>
#include <vector>

namespace {

// These name only what a row changes. Where family or size is left out, FontOf keeps the window's
// own; bold and underline are set from the row in any case.
constexpr TFontProps kBold{.bold = true};
constexpr TFontProps kHelpFont{.bold = true, .family = "Times New Roman", .pixelSize = 24};
constexpr TFontProps kLink{.color = clYellow, .underline = true};
constexpr TFontProps kBlackText{.color = clBlack};

constexpr Qt::CursorShape crHandPoint = Qt::PointingHandCursor;
constexpr Qt::CursorShape crHelp = Qt::WhatsThisCursor;
constexpr Qt::CursorShape crIBeam = Qt::IBeamCursor;

constexpr TControlProps kHand{.cursor = crHandPoint};
// Without self-sizing the label keeps the bounds of its row, however long the pencil name put in
// it later.
constexpr TControlProps kToneCaption{.autoSize = false};
// Centred across the swatch: lbKleur1 and Shape1 both start at 13 and are 169 wide, and the
// label's top of 94 lies within the swatch, which runs from 58 to 152.
constexpr TControlProps kPencilName{.alignment = taCenter, .autoSize = false};
constexpr TControlProps kSideSwatch{.penColor = clSilver, .shape = stRoundRect};
constexpr TControlProps kToneSwatch{.penColor = clSilver};

constexpr TControlProps Button(int tabOrder) { return {.cursor = crHandPoint, .tabOrder = tabOrder}; }
constexpr TControlProps NumberField(int tabOrder)
{
    // Room for three digits, as in 266.
    return {.cursor = crIBeam, .tabOrder = tabOrder, .maxLength = 3, .numbersOnly = true};
}
constexpr TControlProps PencilList(int tabOrder)
{
    // Item 0 is the list's header and not a pencil, so a list starts with no pencil chosen.
    // pencilItems is what makes Apply fill the list.
    return {.tabOrder = tabOrder, .pencilItems = true, .dropDownCount = 35, .itemIndex = 0};
}

// Gives the first two values of a row from one word, so that object name and field cannot differ:
// CONTROL(btRo) becomes "btRo", &TMyForm::btRo. Row order matters as well, because Qt stacks later
// children above earlier ones: Shape1 has to stay before lbKleur1, or the swatch would cover the
// name. The array's size has to follow the number of rows; too small does not compile, and too
// large leaves rows without a field.
#define CONTROL(name) #name, &TMyForm::name

// clang-format off
const std::array<TLayoutRow, 49> kLayout{{
    // name                       left top  width height  caption or text                     font        other properties                                     event
    {CONTROL(lblurl),            {281, 467, 120, 13}, nullptr /* HomeUrlCaption() */, kLink, {.color = clYellow},                                      &TMyForm::lblurlClick},
    {CONTROL(Label1),            {185,  84,  46, 13}, u"KleurNr",                      kBlackText, {.color = clBlack, .alignment = taCenter, .autoSize = false}},
    {CONTROL(GradientPanel1),    { 13, 160, 387, 94}, nullptr,                         {},         {.colorFrom = clCream, .colorTo = clWhite, .colorCount = 255, .direction = LeftToRight}},
    {CONTROL(Label2),            { 13, 269,  97, 13}, u"Primaire Kleuren:",            kBold},
    {CONTROL(Label3),            { 13, 293,  98, 13}, u"Secundaire Kleur:",            kBold},
    {CONTROL(Label4),            { 13, 317, 129, 13}, u"Complementaire Kleur:",        kBold},
    {CONTROL(Label5),            {151, 317, 224, 13}, u"Rood + Groen / Geel + Violet / Blauw + Oranje"},
    {CONTROL(btRo),              {229, 263,  40, 22}, u"Ro",                           kBold,      kHand,                                               &TMyForm::btRoClick},
    {CONTROL(btGe),              {273, 263,  40, 22}, u"Ge",                           kBold,      kHand,                                               &TMyForm::btGeClick},
    {CONTROL(btBl),              {317, 263,  40, 22}, u"Bl",                           kBold,      kHand,                                               &TMyForm::btBlClick},
    {CONTROL(btGr),              {229, 288,  40, 22}, u"Gr",                           kBold,      kHand,                                               &TMyForm::btGrClick},
    {CONTROL(btVi),              {273, 288,  40, 22}, u"Vi",                           kBold,      kHand,                                               &TMyForm::btViClick},
    {CONTROL(btOr),              {317, 288,  40, 22}, u"Or",                           kBold,      kHand,                                               &TMyForm::btOrClick},
    {CONTROL(Label6),            { 13, 357, 101, 13}, u"Tertiaire Kleuren: ",          kBold},
    {CONTROL(btRoOr),            {117, 340,  40, 22}, u"Ro-Or",                        kBold,      kHand,                                               &TMyForm::btRoOrClick},
    {CONTROL(btBlVi),            {209, 340,  40, 22}, u"Bl-Vi",                        kBold,      kHand,                                               &TMyForm::btBlViClick},
    {CONTROL(btGeGr),            {163, 340,  40, 22}, u"Ge-Gr",                        kBold,      kHand,                                               &TMyForm::btGeGrClick},
    {CONTROL(btBlGr),            {117, 368,  40, 22}, u"Bl-Gr",                        kBold,      kHand,                                               &TMyForm::btBlGrClick},
    {CONTROL(btGeOr),            {209, 368,  40, 22}, u"Ge-Or",                        kBold,      kHand,                                               &TMyForm::btGeOrClick},
    {CONTROL(btRoVi),            {163, 368,  40, 22}, u"Ro-Vi",                        kBold,      kHand,                                               &TMyForm::btRoViClick},
    {CONTROL(Label7),            {260, 357, 113, 13}, u"Rij 2 = Compl. aan Rij 1"},
    {CONTROL(Shape1),            { 13,  58, 169, 94}, nullptr,                         {},         kSideSwatch},
    {CONTROL(lbKleur1),          { 13,  94, 169, 13}, u"Faber Castell  Polychromos",   kBold,      kPencilName},
    {CONTROL(Shape2),            {232,  58, 169, 94}, nullptr,                         {},         kSideSwatch},
    {CONTROL(lbKleur2),          {232,  94, 168, 13}, u"Tweede Kleur",                 kBold,      kPencilName},
    {CONTROL(Shape3),            { 13, 398, 130, 40}, nullptr,                         {},         kToneSwatch},
    {CONTROL(Shape4),            {142, 398, 130, 40}, nullptr,                         {},         kToneSwatch},
    {CONTROL(Shape5),            {271, 398, 130, 40}, nullptr,                         {},         kToneSwatch},
    {CONTROL(lbLicht),           { 13, 444, 125, 13}, u"Lichter",                      {},         kToneCaption},
    {CONTROL(lbMiddel),          {144, 444, 125, 13}, u"Hoofdkleur",                   {},         kToneCaption},
    {CONTROL(lbDonker),          {274, 444, 125, 13}, u"Donkerder",                    {},         kToneCaption},
    {CONTROL(lbLMD),             { 13, 467, 185, 13}, u"3 Toonwaarden ",               kBold,      kToneCaption},
    {CONTROL(btHelp),            {370, 269,  30, 30}, u"?",                            kHelpFont,  {.cursor = crHelp},                                  &TMyForm::btHelpClick},
    {CONTROL(Label8),            {118, 269,  94, 13}, u"Rood - Geel - Blauw"},
    {CONTROL(Label9),            {118, 293, 108, 13}, u"Groen - Violet - Oranje"},
    {CONTROL(btLMeer),           {142,  30,  40, 22}, u">>>",                          {},         Button(0),                                           &TMyForm::btLMeerClick},
    {CONTROL(edLeft),            {188,  61,  38, 21}, u"",                             {},         NumberField(1),                                      &TMyForm::edLeftChange, &TMyForm::edLeftKeyPress},
    {CONTROL(btLMinder),         { 13,  30,  40, 22}, u"<<<",                          {},         Button(2),                                           &TMyForm::btLMinderClick},
    {CONTROL(bt10PlusL),         { 60,  30,  75, 22}, u"+ 10",                         {},         Button(3),                                           &TMyForm::bt10PlusLClick},
    {CONTROL(edRight),           {188,  98,  38, 21}, u"",                             {},         NumberField(4),                                      &TMyForm::edRightChange, &TMyForm::edRightKeyPress},
    {CONTROL(btRMeer),           {361,  30,  40, 22}, u">>>",                          {},         Button(5),                                           &TMyForm::btRMeerClick},
    {CONTROL(UpDown1),           {188, 123,  38, 30}, nullptr,                         {},         {.cursor = crHandPoint, .tabOrder = 6, .associate = "Edit3", .min = 1, .max = 10, .position = 1}, &TMyForm::UpDown1Click},
    {CONTROL(Edit3),             {158, 123,  30, 19}, u"1",                            {},         {.tabOrder = 7, .visible = false}},
    {CONTROL(btRMinder),         {232,  30,  40, 22}, u"<<<",                          {},         Button(8),                                           &TMyForm::btRMinderClick},
    {CONTROL(bt10PlusR),         {280,  30,  75, 22}, u"+ 10",                         {},         Button(9),                                           &TMyForm::bt10PlusRClick},
    {CONTROL(btZW),              {188,   5,  38, 22}, u"Z/W",                          {},         Button(10),                                          &TMyForm::btZWClick},
    {CONTROL(cbFaberR),          {232,   5, 169, 21}, u"Mijn Faber Castell Lijst",     {},         PencilList(11),                                      &TMyForm::cbFaberRChange},
    {CONTROL(cbFaberL),          { 13,   5, 169, 21}, u"Mijn Faber Castell Lijst",     {},         PencilList(12),                                      &TMyForm::cbFaberLChange},
    {CONTROL(btLot),             {188,  30,  38, 22}, u"Rnd",                          {},         Button(13),                                          &TMyForm::btLotClick},
}};
// clang-format on

#undef CONTROL

// A null text gives a null string, so rows without a caption can be passed as they are.
QString Text(const char16_t* text) { return text ? QString::fromUtf16(text) : QString(); }

QFont FontOf(const QWidget& owner, const TFontProps& props)
{
    // Starts from the owner's font, so a row without font properties looks like the rest of the
    // window. The colour in the properties is no part of a QFont; Apply sets it on labels.
    QFont font = owner.font();
    // The two serif families stand in when the named one is not installed.
    if (props.family)
        font.setFamilies(
            {QString::fromLatin1(props.family), QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    if (props.pixelSize)
        font.setPixelSize(props.pixelSize);
    font.setBold(props.bold);
    font.setUnderline(props.underline);
    return font;
}

QStringList PencilListItems()
{
    QStringList items;
    // Runs up to and including kPencilCount, one item more than there are pencils, because entry 0
    // is the header. An item's place in the list is thus its table index, which the form's
    // LeftIndex and RightIndex rely on.
    for (int i = 0; i <= kPencilCount; ++i) {
        const std::string_view text = ListText(i);
        // A string_view need not end in a zero, so the length is passed along.
        items << QString::fromLatin1(text.data(), qsizetype(text.size()));
    }
    return items;
}

// What each class takes from its row, after the common part (bounds, font, cursor).
struct Apply {
    // Both are references, which is enough because an Apply lives only for the statement that
    // calls it. The call operator is chosen by the control's class, so a class in the table that
    // no overload accepts does not compile.
    TMyForm& form;
    const TLayoutRow& row;

    // Makes a plain callable of a form's member function. The closure holds the form by reference
    // and the handler by value, and nothing of this Apply or its row, so it can stay in a control
    // for as long as the form lives. Args are spelled out by the caller: with char16_t& among them
    // the key is passed on by reference, and a handler can change it.
    template <class Handler, class... Args>
    auto Bind(Handler handler) const
    {
        return [&f = form, handler](Args... args) { (f.*handler)(args...); };
    }
    TNotifyEvent Notify() const
    {
        // The event is a variant. A row that holds another kind of handler, or none, yields an
        // empty event here.
        const auto* h = std::get_if<TNotifyHandler>(&row.event);
        return h ? Bind<TNotifyHandler, TObject*>(*h) : TNotifyEvent{};
    }

    void operator()(TLabel& c) const
    {
        c.SetColor(row.props.color);
        c.SetFontColor(row.font.color);
        c.SetAlignment(row.props.alignment);
        c.SetAutoSize(row.props.autoSize);
        // A null caption marks the label of the web link, whose text is made from the address. A
        // label meant to be blank needs u"" instead.
        c.SetCaption(row.caption ? Text(row.caption) : HomeUrlCaption());
        c.SetOnClick(Notify());
    }
    void operator()(TGradientPanel& c) const
    {
        // Starting values: FormCreate replaces both end colours with those of the start-up
        // pencils, while count and direction stay as set here.
        c.SetColorFrom(row.props.colorFrom);
        c.SetColorTo(row.props.colorTo);
        c.SetColorCount(row.props.colorCount);
        c.SetDirection(row.props.direction);
    }
    void operator()(TShape& c) const
    {
        // Only edge and form are set here; the fill comes from SetBrushColor when a pencil is
        // shown.
        c.SetPenColor(row.props.penColor);
        c.SetShape(row.props.shape);
    }
    void operator()(TSpeedButton& c) const
    {
        c.SetCaption(Text(row.caption));
        c.OnClick = Notify();
    }
    void operator()(TButton& c) const
    {
        c.SetCaption(Text(row.caption));
        c.OnClick = Notify();
    }
    void operator()(TEdit& c) const
    {
        // A row without a length gets 32767, QLineEdit's own default. Passing on 0 would leave a
        // field that can hold no text.
        c.setMaxLength(row.props.maxLength > 0 ? row.props.maxLength : 32767);
        c.SetNumbersOnly(row.props.numbersOnly);
        c.SetText(Text(row.caption));
        // Connected after SetText, so that filling in the stored text does not call a handler
        // while controls from later rows are still null.
        c.OnChange = Notify();
        if (row.keyPress)
            c.OnKeyPress = Bind<TKeyPressHandler, TObject*, char16_t&>(row.keyPress);
    }
    void operator()(TUpDown& c) const
    {
        // Held at its stored size, whatever the style would make of it.
        c.setFixedSize(row.bounds.size());
        // The range comes before the position, so that the position is set within the row's own
        // limits, such as 1 in 1 to 10. The handler follows last and does not hear of either.
        c.SetRange(row.props.min, row.props.max);
        c.SetPosition(row.props.position);
        // An up-down's click also passes which button was used, so it has a handler type of its
        // own and cannot go through Notify.
        if (const auto* h = std::get_if<TUDClickHandler>(&row.event))
            c.OnClick = Bind<TUDClickHandler, TObject*, TUDBtnType>(*h);
    }
    void operator()(TComboBox& c) const
    {
        // The items have to be there before SetItemIndex can select one. OnChange comes last, so
        // that this first selection is not taken for a choice by the user.
        if (row.props.pencilItems)
            c.addItems(PencilListItems());
        c.SetDropDownCount(row.props.dropDownCount);
        c.SetItemIndex(row.props.itemIndex);
        c.OnChange = Notify();
    }
};

void SetTabOrder(std::vector<std::pair<int, QWidget*>> stops)
{
    // Takes its own copy of the stops and sorts it, so the table may list controls in another
    // order than the one Tab follows.
    std::sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Qt links two widgets at a time. Stops a, b and c give the calls (a, b) and (b, c); starting
    // each pair where the last one ended is what makes a single chain. With fewer than two stops
    // there is nothing to link.
    for (std::size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1].second, stops[i].second);
}

}  // namespace

// QStringLiteral needs a literal, so the macro has to expand to a quoted string.
QString HomeUrl() { return QStringLiteral(PALVENDA_HOME_URL); }

QString HomeUrlCaption()
{
    // Taking off the scheme leaves the two slashes before the host, and mid(2) removes those. This
    // counts on an address with a host; without one, two characters of the text itself would go.
    const QUrl url(HomeUrl());
    return url.toString(QUrl::RemoveScheme | QUrl::StripTrailingSlash).mid(2);  // drop the "//"
}

void BuildStoredLayout(TMyForm& form)
{
    std::vector<std::pair<int, QWidget*>> tabStops;
    for (const TLayoutRow& row : kLayout) {
        // The variant holds one kind of member pointer for each control class. For a TLabel field,
        // form.*field has the type TLabel*&, and stripping reference and pointer gives TLabel, the
        // class to create.
        std::visit(
            [&](auto field) {
                using Control = std::remove_pointer_t<std::remove_reference_t<decltype(form.*field)>>;
                // The form is the parent and so deletes the control; the field only points to it.
                auto* control = new Control(&form);
                form.*field = control;
                // The second pass below finds up-downs and their edit fields by this name.
                control->setObjectName(QString::fromLatin1(row.name));
                control->setGeometry(row.bounds);
                control->setFont(FontOf(form, row.font));
                // An arrow means that the row asks for nothing special, and the control keeps the
                // cursor it has by itself.
                if (row.props.cursor != Qt::ArrowCursor)
                    control->setCursor(row.props.cursor);
                // A child hidden explicitly stays hidden when the form is shown, which is how
                // Edit3 can hold a value out of sight.
                control->setVisible(row.props.visible);
                // Comes after the common part, so a class can still overrule it, as the up-down
                // does with its fixed size.
                Apply{form, row}(*control);
                // A negative number keeps a control out of the chain that is linked below.
                if (row.props.tabOrder >= 0)
                    tabStops.emplace_back(row.props.tabOrder, control);
            },
            row.field);
    }
    SetTabOrder(std::move(tabStops));
    // An up-down's edit field comes after it in the layout, so it is bound once all exist.
    for (const TLayoutRow& row : kLayout)
        if (row.props.associate)
            form.findChild<TUpDown*>(QString::fromLatin1(row.name))
                ->SetAssociate(form.findChild<TEdit*>(QString::fromLatin1(row.props.associate)));
}
