/*
 * Keeps two colours and a shape kind behind getters and setters, and overrides paintEvent to draw
 * the widget itself.
 */
#pragma once
// A filled rectangle or rounded rectangle with a one-pixel outline.

#include "platform/Colors.h"

#include <QWidget>

enum class TShapeType { stRectangle, stRoundRect };
using enum TShapeType;

class TShape : public QWidget {
public:
    // A non-null owner deletes the shape together with its other children.
    explicit TShape(QWidget* owner) : QWidget(owner) {}

    TColor BrushColor() const { return brushColor_; }
    void SetBrushColor(TColor color);
    TColor PenColor() const { return penColor_; }
    void SetPenColor(TColor color);
    TShapeType Shape() const { return shape_; }
    void SetShape(TShapeType shape);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Until a setter is called, the shape is a white rectangle with a black outline.
    TColor brushColor_ = clWhite;
    TColor penColor_ = clBlack;
    TShapeType shape_ = stRectangle;
};
