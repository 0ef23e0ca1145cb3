/*
 * Shows only its text and passes each Qt click to OnClick.
 */
#include "platform/SpeedButton.h"

TSpeedButton::TSpeedButton(QWidget* owner) : QToolButton(owner)
{
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(this, &QToolButton::clicked, this, [this] { Fire(OnClick, this); });
}
