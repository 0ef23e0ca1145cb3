#pragma once
// The window's stored layout: every control with its place, size, caption, font, properties
// and handler, in the order of creation, painting and (where given) tab stops.

#include "main_window/ProgUnit.h"

#include <QRect>
#include <variant>

struct TFontProps {
    TColor color = clWindowText;
    bool bold = false;
    bool underline = false;
    const char* family = nullptr;  // the window's font when null
    int pixelSize = 0;             // the window's size when 0
};

struct TControlProps {
    // Labels
    TColor color = clWhite;  // stored background, never shown: labels are transparent
    TAlignment alignment = taLeftJustify;
    bool autoSize = true;
    // Shapes
    TColor penColor = clBlack;
    TShapeType shape = stRectangle;
    // Windowed controls
    Qt::CursorShape cursor = Qt::ArrowCursor;
    int tabOrder = -1;
    bool visible = true;
    // Edit fields
    int maxLength = 0;
    bool numbersOnly = false;
    // Up-down
    const char* associate = nullptr;
    int min = 0, max = 0, position = 0;
    // Pencil lists
    bool pencilItems = false;
    int dropDownCount = 0;
    int itemIndex = -1;
    // Gradient panel
    TColor colorFrom = 0, colorTo = 0;
    TCountOfColor colorCount = 1;
    TDirection direction = TopToBottom;
};

using TField =
    std::variant<TLabel * TMyForm::*, TGradientPanel * TMyForm::*, TShape * TMyForm::*, TSpeedButton * TMyForm::*,
                 TButton * TMyForm::*, TEdit * TMyForm::*, TUpDown * TMyForm::*, TComboBox * TMyForm::*>;
using TNotifyHandler = void (TMyForm::*)(TObject*);
using TKeyPressHandler = void (TMyForm::*)(TObject*, char16_t&);
using TUDClickHandler = void (TMyForm::*)(TObject*, TUDBtnType);
using THandler = std::variant<std::monostate, TNotifyHandler, TUDClickHandler>;

struct TLayoutRow {
    const char* name;
    TField field;
    QRect bounds;                       // left, top, width, height at 96 DPI
    const char16_t* caption = nullptr;  // caption or text
    TFontProps font = {};
    TControlProps props = {};
    THandler event = {};  // OnClick or OnChange
    TKeyPressHandler keyPress = nullptr;
};

// Creates every control of the layout on the form, binds its handlers and sets the tab order.
void BuildStoredLayout(TMyForm& form);

// The web address as the label shows it: without the scheme.
QString HomeUrlCaption();
QString HomeUrl();
