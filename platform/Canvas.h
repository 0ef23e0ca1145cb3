#pragma once
// The drawing surface of a graphic control: solid fills with the clear pen, on an image in
// device pixels. Coordinates outside the image are clipped away.

#include "platform/Colors.h"

#include <QImage>

enum class TPenStyle { psSolid, psClear };
using enum TPenStyle;

struct TPen {
    TPenStyle Style = psSolid;
    TColor Color = clBlack;
};

struct TBrush {
    TColor Color = clWhite;
};

// One row's filled columns [Left, Right) of an ellipse; empty when Left >= Right.
struct TSpan {
    int left = 0;
    int right = 0;
};

// The columns of row y that Ellipse(x1, y1, x2, y2) fills. The canvas and every fast painter
// use this one function, so their ellipses agree pixel for pixel.
TSpan EllipseRowSpan(int x1, int y1, int x2, int y2, int y);

class TCanvas {
public:
    explicit TCanvas(QImage& surface) : surface_(surface) {}

    TPen Pen;
    TBrush Brush;

    // With the clear pen: fills min(X1,X2) <= x < max(X1,X2) - 1, likewise in y.
    void Rectangle(int x1, int y1, int x2, int y2);
    // Fills the ellipse inscribed in the rectangle, row by row with EllipseRowSpan.
    void Ellipse(int x1, int y1, int x2, int y2);

    QImage& Surface() { return surface_; }

private:
    QImage& surface_;
};
