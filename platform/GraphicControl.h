#pragma once
// A windowless control: it paints through a canvas into an image the size of the control in
// device pixels. Every paint starts from a clean, transparent image, so whatever Paint leaves
// alone shows the window behind it.

#include "platform/Canvas.h"

#include <QImage>
#include <QWidget>

class TGraphicControl : public QWidget {
public:
    explicit TGraphicControl(QWidget* owner);

    // Size as Paint sees it: device pixels, MulDiv(logical, dpi, 96).
    int Width() const;
    int Height() const;

    // Deferred repaint through the toolkit's paint cycle.
    void Invalidate();
    // Paint now: Paint runs before this returns and the result is on screen if shown.
    void Repaint();

    // The last painted image (device pixels, device pixel ratio set); for tests and pictures.
    const QImage& Surface() const { return surface_; }

protected:
    // Valid only while Paint runs.
    TCanvas* Canvas() { return canvas_; }
    virtual void Paint() = 0;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    // At fractional scales the toolkit places a widget on whole device pixels by its logical
    // edges, which can leave the last computed column or row off screen; the widget is then
    // made just large enough to show them all.
    void CoverDevicePixels();
    QSize LayoutSize() const { return size() == coverSize_ ? layoutSize_ : size(); }

    void Render();
    bool SurfaceMatchesSize() const;

    QSize layoutSize_;  // the logical size as set, while the widget is a little larger...
    QSize coverSize_;   // ...at this size
    QImage surface_;
    TCanvas* canvas_ = nullptr;
    bool stale_ = true;
};
