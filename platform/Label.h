#pragma once
// A text on the window: draws only its text, at the top of its box, never a background.

#include "platform/Colors.h"
#include "platform/Events.h"

#include <QLabel>

enum class TAlignment { taLeftJustify, taCenter };
using enum TAlignment;

class TLabel : public QLabel {
public:
    explicit TLabel(QWidget* owner);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);

    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor color);

    // Stored for the layout's sake; a transparent label never shows it.
    TColor Color() const { return color_; }
    void SetColor(TColor color) { color_ = color; }

    void SetAlignment(TAlignment alignment);
    // On: the box follows the caption. Off: the box stays and clips the text.
    void SetAutoSize(bool on);

    // A label without a click handler is transparent to the mouse, so that a caption wider than
    // its stored box never takes the clicks of the control beside it.
    void SetOnClick(TNotifyEvent handler);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void FitToCaption();

    TNotifyEvent onClick_;
    TColor fontColor_ = clWindowText;
    TColor color_ = clWhite;
    bool autoSize_ = true;
};
