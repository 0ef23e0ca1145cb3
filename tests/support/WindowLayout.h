#pragma once
// The window's layout as designed, control by control in stored order: what the layout test
// holds the live widgets against. Written from the design's layout table, not from the program.

#include "platform/Label.h"
#include "platform/Shape.h"

#include <QRect>
#include <QSize>
#include <array>
#include <string_view>

enum class ControlKind { Label, Gradient, Shape, SpeedButton, Button, Edit, UpDown, ComboBox };

struct FontLayout {
    const char* family = "Tahoma";  // the family asked for, whatever the machine falls back to
    int pixelSize = 11;
    bool bold = false;
    bool underline = false;
};

struct ControlLayout {
    const char* name;
    ControlKind kind;
    QRect bounds;                       // a label that sizes itself keeps only its position
    const char16_t* caption = nullptr;  // caption or text; null: none, or set at start-up
    FontLayout font = {};
    Qt::CursorShape cursor = Qt::ArrowCursor;
    bool autoSize = false;                 // labels only
    TAlignment alignment = taLeftJustify;  // labels only
    TShapeType shape = stRectangle;        // shapes only
};

inline constexpr int kControlCount = 49;
extern const std::array<ControlLayout, kControlCount> kWindowLayout;

// The control of that name; every test names one of the layout's.
const ControlLayout& LayoutOf(std::string_view name);

// The client area as stored, which is also the largest it grows; it narrows freely, but keeps
// this height at least (the stored outer limits less the frame).
inline constexpr QSize kClientSize{414, 491};
inline constexpr int kMinClientHeight = 468;

// The gradient panel's bands, which no control of the window changes.
inline constexpr int kGradientBands = 255;
