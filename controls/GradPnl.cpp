/*
 * Holds the gradient's four properties and repaints when one changes. Each setter goes through
 * Write, and Paint passes the current values to the painter, which lives as long as the panel.
 */
#include "controls/GradPnl.h"

#include "controls/GradientPainter.h"

namespace {
constexpr TColor kDefaultColorFrom = clBlue;
constexpr TColor kDefaultColorTo = clBlack;
constexpr TCountOfColor kDefaultCount = 64;
constexpr int kDefaultSize = 100;  // layout pixels
}  // namespace

TGradientPanel::TGradientPanel(QWidget* owner)
    : TGraphicControl(owner), painter_(std::make_unique<gradient::TGradientPainter>())
{
    // Assigned directly rather than through the setters, so construction emits no Changed.
    FColorFrom = kDefaultColorFrom;
    FColorTo = kDefaultColorTo;
    FCount = kDefaultCount;
    FDirection = TopToBottom;
    resize(width(), kDefaultSize);   // Height first,
    resize(kDefaultSize, height());  // then Width
    Invalidate();
}

TGradientPanel::~TGradientPanel() = default;

template <typename T>
void TGradientPanel::Write(T& field, T value)
{
    if (field == value)
        return;
    // Stored before Repaint because Paint reads the fields through Gradient(); the other order
    // would paint the old value.
    field = value;
    Repaint();
    emit Changed();
}

void TGradientPanel::SetColorFrom(TColor value) { Write(FColorFrom, value); }
void TGradientPanel::SetColorTo(TColor value) { Write(FColorTo, value); }
void TGradientPanel::SetColorCount(TCountOfColor value) { Write(FCount, value); }
void TGradientPanel::SetDirection(TDirection value) { Write(FDirection, value); }

// The base class hands a clear surface of Width() x Height() device pixels.
void TGradientPanel::Paint() { painter_->Paint(Canvas()->Surface(), Gradient()); }
