#pragma once
// The gradient panel's tooltip: which band lies under the pointer, its colour and the pencil
// nearest to it.

#include "colour/PencilSet.h"
#include "controls/BandFinder.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

class TGradientPanel;

struct TBandSpot {
    int band = 0;  // 0-based
    QRect area;    // logical pixels around the point that all lie in that band
};

struct TGradientTipText {
    QString text;
    QRect area;  // the tip goes once the pointer leaves it, so that the next band gets its own
};

class TGradientTip {
public:
    // The band painted at a point of the panel (logical pixels), or none where the panel paints
    // no band there.
    std::optional<TBandSpot> BandAt(const TGradientPanel& panel, QPoint point);
    // "Band 12 van 255: #A1B2C3" and on a second line the nearest pencil of among and its ΔE;
    // empty text where there is no band.
    TGradientTipText At(const TGradientPanel& panel, QPoint point, const TPencilSet& among = AllPencils());

private:
    gradient::TBandFinder finder_;
};
