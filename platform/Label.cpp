/*
 * Wraps a plain-text label whose box is refitted when the caption or the auto-size switch changes.
 * Mouse events pass through it until SetOnClick binds a handler, and binding an empty one makes it
 * transparent again.
 */
#include "platform/Label.h"

#include <QMouseEvent>

TLabel::TLabel(QWidget* owner) : QLabel(owner)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignTop | Qt::AlignLeft);
    setWordWrap(false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TLabel::SetOnClick(TNotifyEvent handler)
{
    onClick_ = std::move(handler);
    setAttribute(Qt::WA_TransparentForMouseEvents, !onClick_);
}

void TLabel::SetCaption(const QString& caption)
{
    setText(caption);
    FitToCaption();
}

void TLabel::SetFontColor(TColor color)
{
    fontColor_ = color;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, ColorToQColor(color));
    setPalette(p);
}

void TLabel::SetAlignment(TAlignment alignment)
{
    setAlignment(Qt::AlignTop | (alignment == taCenter ? Qt::AlignHCenter : Qt::AlignLeft));
}

void TLabel::SetAutoSize(bool on)
{
    autoSize_ = on;
    FitToCaption();
}

void TLabel::FitToCaption()
{
    if (autoSize_)
        resize(sizeHint());
}

void TLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // The release must land inside the box, so pressing on the label and dragging off before
    // letting go fires nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Fire(onClick_, this);
}
