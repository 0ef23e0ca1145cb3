#include "platform/FocusStyle.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kRingWidth = 2;         // layout pixels, so never less than two device pixels
constexpr double kMinContrast = 3.0;  // against the window, black or white
// Luminance 0.17: 4.4:1 against black, 4.8:1 against white.
const QColor kRingBlue(0x2F, 0x6F, 0xD6);

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double Luminance(const QColor& c)
{
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The theme's highlight where it stands out from both backgrounds; where it does not (a pale
// highlight, or a very dark one), a blue that does.
QColor RingColour(const QPalette& palette)
{
    const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
    const bool standsOut =
        Contrast(highlight, Qt::black) >= kMinContrast && Contrast(highlight, Qt::white) >= kMinContrast;
    return standsOut ? highlight : kRingBlue;
}

class TFocusStyle : public QProxyStyle {
public:
    // A base style of its own: a proxy owns its base, and the application keeps its style.
    explicit TFocusStyle(QObject* owner) : QProxyStyle(QApplication::style()->name()) { setParent(owner); }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton)
            DrawRing(*option, *painter);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element == PE_PanelLineEdit)
            DrawRing(*option, *painter);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_ComboBox)
            DrawRing(*option, *painter);
    }

private:
    static void DrawRing(const QStyleOption& option, QPainter& painter)
    {
        const bool keyboardFocus = (option.state & State_HasFocus) && (option.state & State_KeyboardFocusChange);
        if (!keyboardFocus)
            return;
        const QRect r = option.rect;
        const QColor colour = RingColour(option.palette);
        painter.fillRect(QRect(r.left(), r.top(), r.width(), kRingWidth), colour);
        painter.fillRect(QRect(r.left(), r.bottom() - kRingWidth + 1, r.width(), kRingWidth), colour);
        painter.fillRect(QRect(r.left(), r.top(), kRingWidth, r.height()), colour);
        painter.fillRect(QRect(r.right() - kRingWidth + 1, r.top(), kRingWidth, r.height()), colour);
    }
};

}  // namespace

void GiveFocusRing(QWidget& window)
{
    auto* style = new TFocusStyle(&window);
    for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control->focusPolicy() & Qt::TabFocus)
            control->setStyle(style);
}
