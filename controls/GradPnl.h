#pragma once
// The gradient panel: a windowless control painting ColorCount solid bands from ColorFrom to
// ColorTo in one of sixteen shapes. A property write that changes a value repaints at once,
// then says so (Changed), so that what follows the gradient need not watch its paints.

#include "controls/GradientTypes.h"
#include "platform/GraphicControl.h"

#include <memory>

namespace gradient {
class TGradientPainter;
}  // namespace gradient

class TGradientPanel : public TGraphicControl {
    Q_OBJECT

public:
    explicit TGradientPanel(QWidget* owner);
    ~TGradientPanel() override;  // where the painter is a complete type

    TColor ColorFrom() const { return FColorFrom; }
    void SetColorFrom(TColor value);
    TColor ColorTo() const { return FColorTo; }
    void SetColorTo(TColor value);
    TCountOfColor ColorCount() const { return FCount; }
    void SetColorCount(TCountOfColor value);
    TDirection Direction() const { return FDirection; }
    void SetDirection(TDirection value);
    // The four properties together, as the painter and the pencil tools read them.
    TGradient Gradient() const { return {FColorFrom, FColorTo, FCount, FDirection}; }

signals:
    // After a property write that changed a value, once the new gradient is painted.
    void Changed();

protected:
    void Paint() override;

private:
    // Compare, store, then paint before returning; an equal value does nothing.
    template <typename T>
    void Write(T& field, T value);

    // Set by the constructor.
    TColor FColorFrom;
    TColor FColorTo;
    TCountOfColor FCount;
    TDirection FDirection;

    // Keeps the shape between colour changes. Held by pointer so that the painter's internals
    // stay private to the controls.
    std::unique_ptr<gradient::TGradientPainter> painter_;
};
