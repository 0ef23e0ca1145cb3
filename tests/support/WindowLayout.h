#pragma once
// The window's layout as designed, control by control in stored order: what the layout test
// holds the live widgets against. Written from the design's layout table, not from the program.

#include "platform/Label.h"
#include "platform/Shape.h"

#include <QRect>
#include <array>

enum class ControlKind { Label, Gradient, Shape, SpeedButton, Button, Edit, UpDown, ComboBox };

struct FontSpec {
    const char* family = "Tahoma";  // the family asked for, whatever the machine falls back to
    int pixelSize = 11;
    bool bold = false;
    bool underline = false;
};

struct ControlSpec {
    const char* name;
    ControlKind kind;
    QRect bounds;                       // a label that sizes itself keeps only its position
    const char16_t* caption = nullptr;  // caption or text; null: none, or set at start-up
    FontSpec font = {};
    Qt::CursorShape cursor = Qt::ArrowCursor;
    bool autoSize = false;                 // labels only
    TAlignment alignment = taLeftJustify;  // labels only
    TShapeType shape = stRectangle;        // shapes only
};

inline constexpr int kControlCount = 49;
extern const std::array<ControlSpec, kControlCount> kLayoutSpec;
