#pragma once
// A card of the pencil pair to save or print: both pencils, the gradient as the panel paints it,
// the three tones and the layering plan. Laid out once in card units (the window's logical
// pixels: the gradient is the panel's 387 x 94) and painted either as pixels or as shapes.

#include "controls/GradientTypes.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <array>
#include <vector>

class QPainter;

struct TCardPencil {
    QString name;
    TColor color = 0;
};

// A step of the plan between the pair, with its bands and differences as the window writes them.
struct TCardRun {
    TCardPencil pencil;
    QString bands;
    QString deltaE;
};

struct TCardContent {
    TCardPencil left;
    TCardPencil right;
    TGradient gradient;
    QImage panel;  // the panel as painted: device pixels, device pixel ratio set
    std::array<TCardPencil, 3> tones;
    QString toneCaption;
    QString betweenTitle;  // above the rows: what they are, in a few words
    std::vector<TCardRun> between;
};

// Where each part of the card lies, in card units.
struct TCardLayout {
    QSizeF size;
    QRectF leftSwatch;
    QRectF rightSwatch;
    QRectF gradient;
    std::array<QRectF, 3> tones;
    QRectF betweenList;  // its first row starts at the top
    double rowHeight = 0;
};

TCardLayout LayoutCard(const TCardContent& content);

enum class TCardGradient {
    Pixels,  // the panel's own image, one card pixel a device pixel at the panel's ratio
    Shapes,  // each band as filled rectangles, sharp at any size
};

// Paints the card in card units onto a painter whose transform maps them to the device.
void PaintCard(QPainter& painter, const TCardContent& content, TCardGradient gradient);
